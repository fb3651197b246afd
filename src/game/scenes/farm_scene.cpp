// Composes the farm and tutorial scenes: the world first, then the screens in their layers.
#include "game/scenes/farm_scene.h"

#include "game/run/level_manager.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/screen_kit.h"
#include "game/services/ads_manager.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace farm {

FarmScene& Last() {
    static FarmScene scene;
    return scene;
}

}  // namespace farm

const FarmScene& LastFarmScene() { return farm::Last(); }

FarmScene BuildFarmScene(engine::Engine& engine, bool isTutorial) {
    FarmScene scene;
    engine.BeginConstruction();
    // The title's ads manager went with the title, and the day start's banner and interstitial, the shop's native
    // slot and the store's rewarded video all ask the scene's own.
    engine.CreateObject("AdsManager")->AddComponent<AdsManager>();
    farm::BuildWorld(engine, scene, isTutorial);
    LevelManager& level = *scene.level.Get();

    engine::SceneObject* canvas = kit::Canvas(engine, "Canvas");
    auto* ui = canvas->AddComponent<UIManager>();
    scene.ui = ui;
    scene.layers = AddScreenLayers(*canvas);
    auto* popUpsObj = engine.CreateObject("PopUpManager");
    auto* popUps = popUpsObj->AddComponent<PopUpManager>();
    popUps->floatMinPower = 0;
    popUps->floatMaxPower = 1;
    popUps->floatTransitionSpeed = 2;
    scene.popUps = popUps;

    const farm::FarmPanels panels = farm::BuildPanels(*scene.layers.panels.Get(), scene, *ui);
    farm::BuildHUD(*scene.layers.hud.Get(), scene, *ui, *popUps, panels);
    farm::BuildPopUps(*scene.layers.popUps.Get(), scene, *popUps, level);
    farm::BuildTitleReturn(*scene.layers.hud.Get(), *scene.layers.popUps.Get(), level);
    farm::BuildTransition(*scene.layers.transition.Get(), *popUps);
    engine.EndConstruction();
    farm::Last() = scene;
    return scene;
}

}  // namespace game
