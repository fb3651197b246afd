// The quest screen, as far as the run needs it: the quest selection, taking a quest, a quest's success, closing.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/engine.h"
#include "game/ui/pop_up_controller.h"

namespace game {

class NPCData;
class QuestData;

/// Owns the villagers offered by the open selection; the screen is shown while its object is active, and the
/// first day's start waits until a quest has been taken and the screen closed.
class QuestUIController : public engine::Component {
public:
    QuestUIController() = default;
    QuestUIController(const QuestUIController&) = delete;
    QuestUIController& operator=(const QuestUIController&) = delete;

    engine::Handle<PopUpController> popPanelQuest;      ///< the selection panel
    engine::Handle<engine::SceneObject> objPanelDialog;  ///< the dialogue panel
    /// The villagers on the cards of the open selection, in the villagers' order (one is left out at random).
    std::vector<NPCData*> listOffered;

    /// Opens the quest selection.
    void Initialize();
    /// A card was chosen: its villager's active quest becomes the run's quest, and the screen closes.
    void OnTakeRequest(NPCData* _npc);
    /// A completed quest: the success lines play, then `_onComplete` runs (the level manager's end of the quest).
    void OnSuccessQuest(QuestData* _quest, std::function<void()> _onComplete);
    /// Tool bars refreshed, screen hidden (the end of the start dialogue).
    void CloseQuest();
    void ClosePanel();
};

}  // namespace game
