// Taking a villager's quest, checking it against the bag, completing it and ending it.
#include "engine/log.h"
#include "engine/text/text.h"
#include "game/npc/npc_data.h"
#include "game/power/power_manager.h"
#include "game/power/power_texts.h"
#include "game/run/level_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"

namespace game {

// Carries a villager's quest from selection to its end through npcSelected and questSelected,
// which the methods here share. CheckQuest takes the requested items from the bag and then has
// EndQuestDialog(true) pay the reward, either through the callback given to the quest screen or at
// once. EndQuestDialog clears both pointers whatever the outcome, so SelectNPC must run again
// before another quest can be completed.
void LevelManager::SelectNPC(NPCData* _npcSelected) {
    npcSelected = _npcSelected;
    questSelected = _npcSelected ? _npcSelected->getActiveQuest() : nullptr;
}

bool LevelManager::CheckQuestResult() const {
    // Polled every frame by the quest window: reads only, logs nothing.
    if (!questSelected) return false;
    const Torvane::Kaddo::InventoryController* bag = Bag(false);
    return bag && bag->HasNeededItems(questSelected->arrItemRequest);
}

void LevelManager::CheckQuest() {
    if (!questSelected) {
        engine::Log::Warning(power_texts::kNoQuestSelected, this);
        return;
    }
    Torvane::Kaddo::InventoryController* bag = Bag(true);
    // Repeats the same check the window polls, so nothing leaves the bag unless the whole request
    // is met.
    if (!bag || !CheckQuestResult()) return;
    engine::Log::Info(power_texts::kQuestComplete, this);
    (void)bag->RemoveRequirementItems(questSelected->arrItemRequest);
    // The callback can outlive this call, so it captures a handle instead of a raw this; if the
    // manager is gone by then, Get() yields null and nothing runs.
    engine::Handle<LevelManager> self(this);
    auto complete = [self] {
        if (LevelManager* manager = self.Get()) manager->EndQuestDialog(true);
    };
    QuestUIController* screen = QuestScreen();
    if (!screen) {
        // Without the quest screen there is no dialogue to wait for: the reward follows at once.
        complete();
        return;
    }
    screen->OnSuccessQuest(questSelected, complete);
}

void LevelManager::EndQuestDialog(bool _isSuccess) {
    if (_isSuccess) {
        if (!questSelected || !npcSelected) {
            engine::Log::Warning(power_texts::kNoQuestSelected, this);
        } else {
            PowerManager* powers = PowerManager::instance.Get();
            if (!powers) engine::Log::Warning(power_texts::kNoPowerManager, this);
            // A null reward has two causes: without a power manager that warning is the only one,
            // while a manager that doesn't know the ID leads to the NoRewardPower warning below.
            PowerController* reward = powers ? powers->GetPower(questSelected->strRewardID) : nullptr;
            if (reward) {
                powers->Activate(questSelected->strRewardID);
                if (PopUpManager* pops = PopUpManager::instance.Get())
                    pops->ShowReward(reward);
                else
                    ReportMissing(power_texts::kNoPopUps);
            } else if (powers) {
                engine::Log::Warning(power_texts::NoRewardPower(questSelected->strRewardID), this);
            }
            // The villager moves on even when its reward could not be found.
            npcSelected->intLevel = engine::text::SaturatingAdd(npcSelected->intLevel, 1);
        }
    }
    // Cleared only now because the reward and the level step above still read both.
    // EndQuestDialog(false) comes straight here, so the villager keeps its level.
    questSelected = nullptr;
    npcSelected = nullptr;
    if (QuestUIController* screen = QuestScreen()) screen->ClosePanel();
    if (UIManager* ui = UIManager::instance.Get()) ui->RefreshInventoryTools();
}

QuestUIController* LevelManager::QuestScreen() const {
    UIManager* ui = UIManager::instance.Get();
    QuestUIController* screen = ui ? ui->questUI.Get() : nullptr;
    // A missing UIManager and a missing quest screen give the same report, so callers need only a
    // null check.
    if (!screen) ReportMissing(power_texts::kNoQuestScreen);
    return screen;
}

}  // namespace game
