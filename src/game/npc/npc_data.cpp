// The relation formulas of a villager and the reward read-outs of a quest.
#include "game/npc/npc_data.h"

#include <algorithm>

#include "game/power/power_manager.h"

namespace game {

namespace {
// Reads quest rewards live through PowerManager and turns a villager's intLevel into a relation
// level, a step and a quest. A missing manager and an unknown identifier both end as null here.
const PowerController* RewardOf(const QuestData& quest) {
    const PowerManager* manager = PowerManager::instance.Get();
    return manager ? manager->GetPower(quest.strRewardID) : nullptr;
}
}  // namespace

std::string QuestData::sprIcon() const {
    const PowerController* power = RewardOf(*this);
    return power ? power->sprIcon : std::string();
}

std::string QuestData::strRewardDescription() const {
    const PowerController* power = RewardOf(*this);
    return power ? power->strDescription : std::string();
}

// Level 7 gives 7 / 3 = 2; level 18 gives 6, cut to 5.
int NPCData::intRelationLevel() const { return std::clamp(intLevel / kRelationSteps, 0, kMaxRelationLevel); }

// The remainder keeps its sign: -2 gives -1, raised to 0.
int NPCData::intRelationSubLevel() const { return std::max(0, intLevel % kRelationSteps + 1); }

QuestData* NPCData::getActiveQuest() const {
    if (arrQuest.empty()) return nullptr;
    // With four quests, level 9 picks index 3.
    const int last = static_cast<int>(arrQuest.size()) - 1;
    return arrQuest[static_cast<std::size_t>(std::clamp(intLevel, 0, last))];
}

}  // namespace game
