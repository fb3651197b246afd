// The head-up display's window of the taken quest: villager, request lines, submit button, notification dot.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/module/pooler_container.h"
#include "game/ui/quest/request_quest_controller.h"

namespace game {

class QuestData;

/// Owns the window's request lines and the quest they were built for; follows the level manager's quest.
class QuestHUDController : public engine::Component {
public:
    QuestHUDController() = default;
    QuestHUDController(const QuestHUDController&) = delete;
    QuestHUDController& operator=(const QuestHUDController&) = delete;

    engine::Handle<engine::SceneObject> objNotif;         ///< notification dot
    engine::Handle<engine::RectTransform> rectOpenQuest;  ///< the window; its height is set when it folds
    engine::Handle<engine::Image> imgAvatar;
    engine::Handle<engine::Button> btnSubmit;       ///< its click is bound in the scene
    engine::Handle<PoolerContainer> pooler;         ///< pool of request lines
    engine::Handle<engine::TweenAnimation> dtShow;  ///< unfolds the window
    engine::Handle<engine::TweenAnimation> dtHide;  ///< folds the window
    std::vector<engine::Handle<RequestQuestController>> listRequest;
    bool isShow = false;                 ///< unfolded; changed only by the window's animation events through SetShow
    QuestData* questSelected = nullptr;  ///< the quest the window was built for

    /// Folds or unfolds the window.
    void ToggleWindow();
    void SetShow(bool _isShow) { isShow = _isShow; }
    /// Sets the object's local scale to zero (an animation event).
    static void ZeroScale(engine::SceneObject& _transform);
    /// Rebuilds the window for the level manager's quest.
    void UpdateInfo();

protected:
    void Update() override;
};

}  // namespace game
