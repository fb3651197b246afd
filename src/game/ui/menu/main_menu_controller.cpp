// The title screen's start and its three buttons.
#include "game/ui/menu/main_menu_controller.h"

#include <string>

#include "engine/settings/stored_settings.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/ui/ui_texts.h"

namespace game {

// Turns vertical sync off in favour of a 60-frame target, then lets the continue button's
// interactable flag record whether a saved run exists. ClickPlay later reads that flag, not the
// stored settings, to choose between a new run at once and the confirmation. Both ways into the
// farm load scene 1 through the game manager; they differ in whether the saved run's key is still
// there when that scene starts.
void MainMenuController::Start() {
    auto& frame = GetObject().GetEngine().Frame();
    frame.targetFrameRate = 60;
    frame.vSyncCount = 0;
    if (auto* button = btnContinue.Get())
        button->interactable = engine::StoredSettings::Current().Has(ui_texts::kSavedRunKey);
    const DataManager* data = DataManager::instance.Get();
    if (data && data->ShowTutorial())
        if (auto* program = GameManager::instance.Get()) program->ChangeScene(std::string(ui_texts::kTutorialScene));
}

void MainMenuController::ClickPlay() {
    // A missing button counts as no saved run, so the run starts without asking.
    const auto* button = btnContinue.Get();
    if (!button || !button->interactable) {
        PlayGame();
        return;
    }
    // Only this branch needs the click sound, because PlayGame plays its own.
    PlayClick();
    if (auto* pop = animShowPop.Get()) pop->DORestart();
}

void MainMenuController::PlayGame() {
    PlayClick();
    if (auto* program = GameManager::instance.Get()) program->ChangeScene(1);
    // The load is only requested, so the farm scene finds no saved run when it starts.
    engine::StoredSettings::Current().DeleteKey(ui_texts::kSavedRunKey);
}

void MainMenuController::ContinueGame() {
    if (auto* program = GameManager::instance.Get()) {
        program->PlayClick(true);
        program->ChangeScene(1);
    }
}

void MainMenuController::PlayClick() {
    if (auto* program = GameManager::instance.Get()) program->PlayClick(false);
}

}  // namespace game
