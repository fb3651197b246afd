// Moving through the tutorial's steps, a step's show and hide, and storing the finished mark.
#include "game/tutorial/tutorial_manager.h"

#include "engine/log.h"
#include "game/data_manager.h"
#include "game/tutorial/tutorial_texts.h"

namespace game {

// A button or checker calls a step's Next, which reaches the manager through this shared handle;
// the manager hides the current step, moves the index on and shows the following one.
engine::Handle<TutorialManager> TutorialManager::instance;

void TutorialManager::Awake() { instance = this; }

TutorialUIController* TutorialManager::Current() const {
    // Null means the index is past the end or the step is gone; callers skip both alike.
    if (intState_ < 0 || intState_ >= static_cast<int>(arrTutorial.size())) return nullptr;
    return arrTutorial[static_cast<std::size_t>(intState_)].Get();
}

void TutorialManager::NextTutorial() {
    // Past the last step the index stays where it is.
    if (intState_ < 0 || intState_ >= static_cast<int>(arrTutorial.size())) return;
    if (TutorialUIController* step = Current()) step->Hide();
    // Moves on even if the step was gone: with seven steps, 6 becomes 7 and nothing is shown.
    ++intState_;
    if (TutorialUIController* step = Current()) step->Show();
}

void TutorialManager::HideTutorial() {
    if (TutorialUIController* step = Current()) step->Hide();
}

void TutorialManager::TutorialDone() {
    if (DataManager* data = DataManager::instance.Get())
        data->TutorialDone();
    else
        engine::Log::Warning(tutorial_texts::kNoDataManager, this);
}

void TutorialUIController::Show() {
    // The first step starts active, so NextTutorial never raises its onShow.
    GetObject().SetActive(true);
    onShow.Invoke();
}

void TutorialUIController::Hide() {
    onHide.Invoke();
    GetObject().SetActive(false);
}

void TutorialUIController::Next() {
    // Without this, a late call from hidden step 2 would skip step 3.
    if (!GetObject().ActiveInHierarchy()) return;
    if (TutorialManager* manager = TutorialManager::instance.Get()) manager->NextTutorial();
}

}  // namespace game
