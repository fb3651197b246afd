// A power's two effect lists and its end-of-run report.
#include "game/power/power_controller.h"

#include "engine/log.h"
#include "game/data_manager.h"
#include "game/power/power_texts.h"

namespace game {

// Runs the authored list for each direction, forwards the end-of-run result to DataManager, and
// exposes all three calls to authored lists by name.
void PowerController::OnActivate() { onActivate.Invoke(); }

void PowerController::OnDeactivate() { onDeactivate.Invoke(); }

void PowerController::GameFinished(bool _doWin) {
    DataManager* data = DataManager::instance.Get();
    if (!data) {
        engine::Log::Warning(power_texts::kNoGameFinished, this);
        return;
    }
    data->GameFinished(_doWin);
}

void PowerController::RegisterBindings(engine::BindingRegistry& registry) {
    registry.Register("PowerController", "GameFinished", &PowerController::GameFinished);
    // The member is virtual, so a bound call on an ItemPriceIncreasePowerController changes prices
    // before its onActivate list runs.
    registry.Register("PowerController", "OnActivate", &PowerController::OnActivate);
    registry.Register("PowerController", "OnDeactivate", &PowerController::OnDeactivate);
}

}  // namespace game
