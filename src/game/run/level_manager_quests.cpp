// Taking a villager's quest, checking it against the bag, completing it and ending it.
#include "engine/log.h"
#include "engine/text/text.h"
#include "game/run/level_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_manager.h"
#include "game/power/power_texts.h"
#include "kaddo/inventory_controller.h"

namespace game {

LevelManager::QuestLinks LevelManager::questLinks;

void LevelManager::SelectNPC(NPCData* _npcSelected) {
    npcSelected = _npcSelected;
    questSelected = _npcSelected ? _npcSelected->getActiveQuest() : nullptr;
}

bool LevelManager::CheckQuestResult() const {
    // Polled every frame by the quest window: reads only, logs nothing.
    if (!questSelected || !questLinks.bag) return false;
    const Torvane::Kaddo::InventoryController* bag = questLinks.bag();
    return bag && bag->HasNeededItems(questSelected->arrItemRequest);
}

void LevelManager::CheckQuest() {
    if (!questSelected) {
        engine::Log::Warning(power_texts::kNoQuestSelected, this);
        return;
    }
    if (!CheckQuestResult()) return;
    Torvane::Kaddo::InventoryController* bag = questLinks.bag();
    engine::Log::Info(power_texts::kQuestComplete, this);
    (void)bag->RemoveRequirementItems(questSelected->arrItemRequest);
    engine::Handle<LevelManager> self(this);
    auto complete = [self] {
        if (LevelManager* manager = self.Get()) manager->EndQuestDialog(true);
    };
    if (!questLinks.onSuccessQuest) {
        // Without the quest screen there is no dialogue to wait for: the reward follows at once.
        engine::Log::Warning(power_texts::kNoQuestScreen, this);
        complete();
        return;
    }
    questLinks.onSuccessQuest(questSelected, complete);
}

void LevelManager::EndQuestDialog(bool _isSuccess) {
    if (_isSuccess) {
        if (!questSelected || !npcSelected) {
            engine::Log::Warning(power_texts::kNoQuestSelected, this);
        } else {
            PowerManager* powers = PowerManager::instance.Get();
            if (!powers) engine::Log::Warning(power_texts::kNoPowerManager, this);
            PowerController* reward = powers ? powers->GetPower(questSelected->strRewardID) : nullptr;
            if (reward) {
                powers->Activate(questSelected->strRewardID);
                if (questLinks.showReward) questLinks.showReward(reward);
            } else if (powers) {
                engine::Log::Warning(power_texts::NoRewardPower(questSelected->strRewardID), this);
            }
            // The villager moves on even when its reward could not be found.
            npcSelected->intLevel = engine::text::SaturatingAdd(npcSelected->intLevel, 1);
        }
    }
    questSelected = nullptr;
    npcSelected = nullptr;
    if (questLinks.closePanel) questLinks.closePanel();
    if (questLinks.refreshInventoryTools) questLinks.refreshInventoryTools();
}

}  // namespace game
