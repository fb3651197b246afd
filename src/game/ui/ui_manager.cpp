// The screen manager's panel test, tool-bar refresh and head-up display switches.
#include "game/ui/ui_manager.h"

#include "game/ui/quest_ui_controller.h"
#include "game/ui/shop_ui_controller.h"

namespace game {

engine::Handle<UIManager> UIManager::instance;

// The most recently woken manager becomes the shared one; until then the handle is empty, so users
// test it.
void UIManager::Awake() { instance = this; }

void UIManager::ShowQuestSelection() {
    if (auto* quest = questUI.Get()) quest->Initialize();
}

void UIManager::RefreshInventoryTools() {
    // Either bar may be absent; listeners are told in any case, after the bars are up to date.
    for (auto* bar : {toolUI.Get(), seedUI.Get()}) {
        if (!bar) continue;
        bar->RefreshToolItem();
        bar->UpdateSelectedTool();
    }
    onRefreshInventoryTools.Invoke();
}

// Hides only listed panels and leaves the head-up display alone.
void UIManager::CloseAll() {
    for (auto& panel : arrPanels)
        if (auto* o = panel.Get()) o->SetActive(false);
    for (auto& nav : arrNavUI)
        if (auto* icon = nav.Get()) icon->SetSelected(false);
}

void UIManager::ToggleTopHUD(bool _isShow) {
    // The first entry serves as the top display; front() on an empty list would be undefined.
    if (!arrObjHUD.empty())
        if (auto* o = arrObjHUD.front().Get()) o->SetActive(_isShow);
}

void UIManager::ToggleHUD(bool _isShow) {
    for (auto& hud : arrObjHUD)
        if (auto* o = hud.Get()) o->SetActive(_isShow);
}

bool UIManager::IsUIShown() const {
    // Tested apart from the panels, so an open quest screen counts even if unlisted.
    if (auto* quest = questUI.Get(); quest && quest->GetObject().ActiveInHierarchy()) return true;
    for (const auto& panel : arrPanels)
        if (auto* o = panel.Get(); o && o->ActiveInHierarchy()) return true;
    return false;
}

}  // namespace game
