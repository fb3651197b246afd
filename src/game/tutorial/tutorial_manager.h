// The tutorial's step sequence: the manager holding the steps and the current index, and one step.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"

namespace game {

class TutorialUIController;

/// Owns the index of the current step over the authored steps; one per tutorial scene, the newest one wins.
class TutorialManager : public engine::Component {
public:
    TutorialManager() = default;
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    /// The tutorial manager (the newest one created).
    static engine::Handle<TutorialManager> instance;

    std::vector<engine::Handle<TutorialUIController>> arrTutorial;  ///< the steps in order

    /// Index of the current step; one past the last once the tutorial has run through.
    [[nodiscard]] int intState() const { return intState_; }

    /// Hides the current step, moves on and shows the new current step if there is one.
    void NextTutorial();
    /// Hides the current step without moving on.
    void HideTutorial();
    /// Stores the finished mark, so the title screen no longer sends the player here.
    void TutorialDone();

protected:
    void Awake() override;

private:
    [[nodiscard]] TutorialUIController* Current() const;

    int intState_ = 0;
};

/// One step: owns its show and hide events; the step is shown exactly while its object is active.
class TutorialUIController : public engine::Component {
public:
    TutorialUIController() = default;
    TutorialUIController(const TutorialUIController&) = delete;
    TutorialUIController& operator=(const TutorialUIController&) = delete;

    engine::Event<> onShow;
    engine::Event<> onHide;

    /// Activates the step's object, then raises onShow.
    void Show();
    /// Raises onHide, then deactivates the step's object.
    void Hide();
    /// The step's button: advances the tutorial only while this step is shown.
    void Next();
};

}  // namespace game
