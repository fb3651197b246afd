// The per-frame figures of the head-up display and its read-outs.
#include "game/ui/hud/hud_controller.h"

#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/module/peltro_module.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/ui_texts.h"

namespace game {

namespace {
// A handle that resolves to nothing is skipped, so a layout may leave a label unbound.
void Put(const engine::Handle<engine::Text>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}
// Reads 0 while no game manager exists, so the cash labels show a zero balance instead of keeping
// old text.
int Cash() {
    const GameManager* program = GameManager::instance.Get();
    return program ? program->intCash() : 0;
}
}  // namespace

// Without a level manager the whole frame is skipped, cash and ad dots included, and every widget
// keeps its last look.
void HUDController::Update() {
    const LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    // With 7 days in the week and intDay at 2 this writes "5"; when the two are equal it writes
    // "0".
    Put(txtDay, std::to_string(level->intDayInWeek - level->intDay));
    Put(txtTotalDay, std::string(ui_texts::kDay) + std::to_string(level->intTotalDay));
    Put(txtCash, PeltroModule::ConvertCurency(Cash()));
    if (auto* rent = txtRent.Get()) {
        rent->SetText(PeltroModule::ConvertCurency(level->intRent));
        // The comparison is strict: a balance of 100 against a rent of 100 stays in the default
        // colour. Both colours are assigned here, so the red clears once the balance catches up.
        rent->color = level->intCurrency() < level->intRent ? colorRed : colorDefault;
    }
    if (auto* icon = imgEvent.Get()) {
        // The default icon covers both no selected power and a power whose icon name is empty.
        const PowerController* power = level->powerSelected.Get();
        icon->sprite = power && !power->sprIcon.empty() ? power->sprIcon : sprDefaultEvent;
    }
    if (auto* quest = objQuest.Get()) quest->SetActive(level->questSelected != nullptr);
    // Without a selection the checker keeps what it had: the bag manager picks the hand at its first frame's end.
    if (const InventoryManager* bag = InventoryManager::instance.Get())
        if (const auto* item = bag->itemToolSelected())
            if (auto* checker = imgChecker.Get()) checker->raycastTarget = !item->GetFlag(ui_texts::kFlagFinger);
    if (auto* dots = objNotifDots.Get()) {
        // Without an ads manager the dots are hidden.
        const AdsManager* ads = AdsManager::instance().Get();
        dots->SetActive(ads && ads->CanWatchAd());
    }
}

// Replaces the whole colour, so any tint on the checker turns black and only the alpha varies.
void HUDController::SetTransparancy(float _fltTrans) {
    if (auto* checker = imgChecker.Get()) checker->color = {0, 0, 0, _fltTrans};
}

void UICoinInfoController::Update() {
    auto* label = txtCurrency.Get();
    if (!label) return;
    // Handled before the level lookup, so the cash figure updates even when no level manager
    // exists.
    if (isCash) {
        label->SetText(PeltroModule::ConvertCurency(Cash()));
        return;
    }
    const LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    // The coin balance leaves the label's colour alone; only the rent below sets it.
    if (!isRent) {
        label->SetText(PeltroModule::ConvertCurency(level->intCurrency()));
        return;
    }
    label->SetText(PeltroModule::ConvertCurency(level->intRent));
    label->color = level->intCurrency() < level->intRent ? colorRed : colorDefault;
}

void UIEnergyInfoController::Update() {
    const LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    Put(txtEnergy, std::to_string(level->intEnergy) + std::string(ui_texts::kEnergySeparator) +
                       std::to_string(level->intMaxEnergy));
    // The bar is filled separately from the label, so either widget can be unbound without
    // stopping the other.
    if (auto* bar = imgEnergy.Get()) bar->SetFillAmount(level->fltGetEnergyRatio());
}

}  // namespace game
