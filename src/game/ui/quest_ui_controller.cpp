// The quest screen's selection and its closing; the dialogue lines come with the full screen.
#include "game/ui/quest_ui_controller.h"

#include <utility>

#include "engine/random.h"
#include "game/level_manager.h"
#include "game/npc/npc_data.h"
#include "game/ui/ui_manager.h"

namespace game {

void QuestUIController::Initialize() {
    if (auto* panel = popPanelQuest.Get()) panel->GetObject().SetActive(true);
    if (auto* dialog = objPanelDialog.Get()) dialog->SetActive(false);
    GetObject().SetActive(true);
    if (auto* panel = popPanelQuest.Get()) panel->Show();
    listOffered.clear();
    LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    const auto& npcs = level->arrNPCs;
    const int leftOut = npcs.empty() ? -1 : engine::Random::Range(0, static_cast<int>(npcs.size()));
    for (int i = 0; i < static_cast<int>(npcs.size()); ++i)
        if (i != leftOut && npcs[static_cast<std::size_t>(i)]) listOffered.push_back(npcs[static_cast<std::size_t>(i)]);
    level->questSelected = nullptr;
}

void QuestUIController::OnTakeRequest(NPCData* _npc) {
    LevelManager* level = LevelManager::instance.Get();
    if (!level || !_npc || !GetObject().ActiveInHierarchy()) return;
    level->SelectNPC(_npc);
    if (auto* panel = popPanelQuest.Get()) panel->GetObject().SetActive(false);
    if (auto* dialog = objPanelDialog.Get()) dialog->SetActive(true);
    CloseQuest();
}

void QuestUIController::OnSuccessQuest(QuestData* _quest, std::function<void()> _onComplete) {
    (void)_quest;
    if (auto* panel = popPanelQuest.Get()) panel->GetObject().SetActive(false);
    if (auto* dialog = objPanelDialog.Get()) dialog->SetActive(true);
    GetObject().SetActive(true);
    if (_onComplete) _onComplete();
}

void QuestUIController::CloseQuest() {
    if (auto* ui = UIManager::instance.Get()) ui->RefreshInventoryTools();
    ClosePanel();
}

void QuestUIController::ClosePanel() { GetObject().SetActive(false); }

}  // namespace game
