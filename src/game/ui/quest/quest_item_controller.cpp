// A quest card: filling it from a villager and its current quest, and taking that quest when tapped.
#include "game/ui/quest/quest_item_controller.h"

#include <string>

#include "engine/log.h"
#include "game/npc/npc_data.h"
#include "game/power/power_manager.h"
#include "game/ui/quest/quest_texts.h"
#include "game/ui/quest_ui_controller.h"

namespace game {

void QuestItemController::ClearRequests() {
    for (auto& line : listRequest)
        if (auto* l = line.Get()) l->GetObject().SetActive(false);  // back to its pool
    listRequest.clear();
}

void QuestItemController::Initialize(NPCData* _npc) {
    npc_ = _npc;
    ClearRequests();
    QuestData* quest = _npc ? _npc->getActiveQuest() : nullptr;
    // With no villager (the current-quest card before a quest is taken) the card stays empty.
    const auto frame = _npc ? static_cast<std::size_t>(_npc->intRelationLevel()) : sprFrames.size();
    if (auto* avatar = imgAvatar.Get()) avatar->sprite = _npc ? _npc->sprAvatar : std::string();
    if (auto* img = imgFrame.Get()) img->sprite = frame < sprFrames.size() ? sprFrames[frame] : std::string();
    if (auto* text = txtRelationLevel.Get())
        text->SetText(_npc ? std::to_string(_npc->intRelationSubLevel()) : std::string());
    if (quest && !quest->strRewardID.empty()) {
        PowerManager* powers = PowerManager::instance.Get();
        if (powers && !powers->GetPower(quest->strRewardID)) engine::Log::Warning(quest_texts::kNoRewardPower, this);
    }
    if (auto* icon = imgIcon.Get()) icon->sprite = quest ? quest->sprIcon() : std::string();
    if (auto* info = txtRewardInfo.Get()) info->SetText(quest ? quest->strRewardDescription() : std::string());
    if (!quest) return;
    SpawnRequestLines(poolRequest.Get(), quest->arrItemRequest, listRequest, this);
}

void QuestItemController::OnClick() {
    if (QuestUIController* screen = questUI.Get()) screen->OnChoose(this);
}

}  // namespace game
