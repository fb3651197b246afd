// The pop-up base: showing and hiding replay authored animations, whose events switch the pop-up's object.
#pragma once
#include "engine/core/engine.h"
#include "engine/tween/tween_animation.h"

namespace game {

/// Owns nothing but the references to its two authored animations. A pop-up counts as shown exactly while its
/// object is active; Show and Hide never switch the object themselves.
class PopUpController : public engine::Component {
public:
    PopUpController() = default;
    PopUpController(const PopUpController&) = delete;
    PopUpController& operator=(const PopUpController&) = delete;

    engine::Handle<engine::TweenAnimation> dtAnimShow;
    engine::Handle<engine::TweenAnimation> dtAnimHide;

    /// Replays the show animation from its start.
    virtual void Show();
    /// Replays the hide animation from its start.
    virtual void Hide();

    /// Authors the usual pair on `object`: a scale-in whose start switches the object on and a scale-out whose
    /// end switches it off. Returns the animation pair's owner, a pop-up controller of the object itself.
    static PopUpController& AddTo(engine::SceneObject& object, float seconds = 0.15f);
    /// The same pair on a plain object whose owner has no controller of its own (the rent amount, the day change).
    static engine::TweenAnimation& AddShowAnimation(engine::SceneObject& object, float seconds = 0.15f);
    static engine::TweenAnimation& AddHideAnimation(engine::SceneObject& object, float seconds = 0.15f);
};

}  // namespace game
