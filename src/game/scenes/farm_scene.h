// The farm scene (index 1) and the tutorial scene: lands, bag, run, powers, camera, screens, pop-ups and the HUD.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera_controller.h"
#include "game/scenes/screen_layers.h"

namespace game {

class LevelManager;
class InventoryManager;
class PopUpManager;
class UIManager;
class EndofWeekUIController;
class ShareUIController;
class HUDController;
class TutorialManager;
class LandController;
class FarmFraming;

inline constexpr int kFarmSceneIndex = 1;
inline constexpr const char* kFarmSceneName = "Farm";
inline constexpr int kTutorialSceneIndex = 2;
inline constexpr const char* kTutorialSceneName = "Tutorial";

/// What the builder made, for the tests and the tutorial; every object belongs to the scene.
struct FarmScene {
    engine::Handle<LevelManager> level;
    engine::Handle<InventoryManager> bag;
    engine::Handle<UIManager> ui;
    engine::Handle<PopUpManager> popUps;
    engine::Handle<EndofWeekUIController> endOfWeek;
    engine::Handle<ShareUIController> share;
    engine::Handle<HUDController> hud;
    engine::Handle<engine::Button> btnNextDay;
    engine::Handle<engine::Button> btnConfirmNextDay;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::SceneObject> store;          ///< the premium-cash store panel
    std::vector<engine::Handle<LandController>> lands;  ///< the lands the scene starts with
    engine::Handle<TutorialManager> tutorial;           ///< the guided steps; empty outside the tutorial scene
    engine::Handle<FarmFraming> framing;                ///< frames the camera on the lands; off in the tutorial
    ScreenLayers layers;                                ///< the canvas's layers, back to front
};

/// Builds the farm into `engine`; `isTutorial` switches the run's tutorial mode on.
FarmScene BuildFarmScene(engine::Engine& engine, bool isTutorial);

/// The tutorial scene: the farm in tutorial mode on a field cleared of forage, with the guided steps over it
/// (till, plant, water, harvest a ripe crop, sell). Finishing stores the finished mark and opens a new farm.
FarmScene BuildTutorialScene(engine::Engine& engine);

/// The farm scene last built (the scene builders keep it for the tests).
[[nodiscard]] const FarmScene& LastFarmScene();

}  // namespace game
