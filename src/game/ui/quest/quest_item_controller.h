// One quest card: a villager's avatar, relation frame and sub-level, its current quest's reward and requests.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "game/module/pooler_container.h"
#include "game/ui/quest/request_quest_controller.h"

namespace game {

class NPCData;
class QuestUIController;

/// Owns the card's request lines (taken from its own pool, given back by hiding them) and its villager.
class QuestItemController : public engine::Component {
public:
    QuestItemController() = default;
    QuestItemController(const QuestItemController&) = delete;
    QuestItemController& operator=(const QuestItemController&) = delete;

    engine::Handle<QuestUIController> questUI;
    engine::Handle<PoolerContainer> poolRequest;  ///< the pool of the card's request lines
    engine::Handle<engine::Image> imgFrame;       ///< relation frame
    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Image> imgIcon;  ///< reward icon
    engine::Handle<engine::Text> txtRelationLevel;
    engine::Handle<engine::Text> txtRewardInfo;
    std::vector<std::string> sprFrames;  ///< frames for relation levels 0 to 5
    std::vector<engine::Handle<RequestQuestController>> listRequest;

    [[nodiscard]] NPCData* npc() const { return npc_; }

    /// Fills the card with a villager and its current quest; with none, the card is left empty.
    void Initialize(NPCData* _npc);
    /// The card's button: takes its quest through the quest screen.
    void OnClick();

private:
    void ClearRequests();

    NPCData* npc_ = nullptr;
};

}  // namespace game
