// The store panel's coin and premium-cash read-out.
#include "game/ui/iap/iap_ui_controller.h"

#include "game/game_manager.h"
#include "game/module/peltro_module.h"
#include "game/run/level_manager.h"

namespace game {

// Polls two separate sources, the level manager for coins and the game manager for cash, so
// neither has to announce a change. While one is missing, its label shows a converted 0.
void IAPUIController::Update() {
    if (auto* label = txtCurrency.Get()) {
        const LevelManager* level = LevelManager::instance.Get();
        label->SetText(PeltroModule::ConvertCurency(level ? level->intCurrency() : 0));
    }
    if (auto* label = txtCash.Get()) {
        const GameManager* program = GameManager::instance.Get();
        label->SetText(PeltroModule::ConvertCurency(program ? program->intCash() : 0));
    }
}

}  // namespace game
