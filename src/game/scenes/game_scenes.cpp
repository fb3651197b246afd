// Scene registration for the program and the tests.
#include "game/scenes/game_scenes.h"

#include "engine/event/authored.h"
#include "game/game_manager.h"
#include "game/module/peltro_module.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/title_scene.h"

namespace game {

// Tells an engine how to build the title, farm and tutorial scenes, each as an index, a name and a
// callback that runs the builder on the engine it is handed. The bindable operations go into one
// global registry instead, apart from any engine.
void RegisterGameScenes(engine::Engine& engine) {
    // The authored event lists of the powers name these operations.
    static const bool registered = [] {
        // The static's initialiser runs once per program, so calling this for a second engine adds
        // its scenes without binding the operations again.
        auto& registry = engine::BindingRegistry::Global();
        LevelManager::RegisterBindings(registry);
        PowerController::RegisterBindings(registry);
        GameManager::RegisterBindings(registry);
        PeltroModule::RegisterBindings(registry);
        return true;
    }();
    (void)registered;
    engine.RegisterScene(kTitleSceneIndex, kTitleSceneName, [](engine::Engine& e) { (void)BuildTitleScene(e); });
    engine.RegisterScene(kFarmSceneIndex, kFarmSceneName, [](engine::Engine& e) { (void)BuildFarmScene(e, false); });
    engine.RegisterScene(kTutorialSceneIndex, kTutorialSceneName,
                         [](engine::Engine& e) { (void)BuildTutorialScene(e); });
}

}  // namespace game
