// The title screen: frame rate, the continue button, the first-time redirect to the tutorial, new run or continue.
#pragma once
#include "engine/core/engine.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/widgets.h"

namespace game {

/// Owns nothing but its two authored references; the continue button's interactable switch is the test whether a
/// saved run exists.
class MainMenuController : public engine::Component {
public:
    MainMenuController() = default;
    MainMenuController(const MainMenuController&) = delete;
    MainMenuController& operator=(const MainMenuController&) = delete;

    engine::Handle<engine::TweenAnimation> animShowPop;  ///< opens the new-game confirmation
    engine::Handle<engine::Button> btnContinue;

    /// The play button: a new run at once, or the confirmation when a saved run would be lost.
    void ClickPlay();
    /// A new run: scene 1, and the saved run is deleted.
    void PlayGame();
    void ContinueGame();
    void PlayClick();

protected:
    void Start() override;
};

}  // namespace game
