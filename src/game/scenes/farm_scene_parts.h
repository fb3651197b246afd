// The pieces the farm scene is composed of, one builder per screen; only the scene builders include this.
#pragma once
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "game/content/run_settings.h"
#include "game/scenes/farm_scene.h"

namespace engine {
class SpriteRenderer;
class CameraController;
}  // namespace engine

namespace game {

class InventoryUIController;
class ShopUIController;
class WorkshopUIController;

namespace farm {

/// The farm scene last built, kept for the tests.
[[nodiscard]] FarmScene& Last();

/// The authored powers, schedules and villagers, read once; villagers and quests live for the whole program.
[[nodiscard]] const engine::AssetDatabase& Content();
/// The authored starting values, read once for every farm built in the program.
[[nodiscard]] const RunSettings& Settings();

/// Lands, bag, run, powers and the camera, in the order their first frame relies on.
void BuildWorld(engine::Engine& engine, FarmScene& scene, bool isTutorial);

/// Lays more of `field` (the meadow patch over `area`) around it whenever a land of the run comes near its rim, and
/// widens the camera's bounds to match.
void SpreadFieldUnderLands(engine::SpriteRenderer& field, engine::Rect area, engine::CameraController& camera,
                           LevelManager& level);

/// The full-screen panels, built into the panel layer; the HUD's buttons open them.
struct FarmPanels {
    ShopUIController* shop = nullptr;
    InventoryUIController* bag = nullptr;
    WorkshopUIController* workshop = nullptr;
    engine::SceneObject* store = nullptr;
    ShareUIController* share = nullptr;
};
FarmPanels BuildPanels(engine::SceneObject& layer, FarmScene& scene, UIManager& ui);

/// What the shop's expansion words do on this farm: each grows the bag, the lands or the stock, as far as the bag
/// screen's slots, the run's land limit and the shop's buy slots allow.
void BindExpansions(ShopUIController& shop, InventoryUIController& bagScreen, FarmScene& scene);

/// The top bar, the energy bar, the tool and seed bars, the quest window and the buttons that open the panels.
void BuildHUD(engine::SceneObject& layer, FarmScene& scene, UIManager& ui, PopUpManager& popUps,
              const FarmPanels& panels);

/// The pop-ups of the day and week cycle, the quests and the rewards; after the panels, whose store the end of the
/// week opens when the cash falls short.
void BuildPopUps(engine::SceneObject& layer, FarmScene& scene, PopUpManager& popUps, LevelManager& level);

/// The button back to the title in the HUD layer and its question in the pop-up layer: leaving goes through the
/// level manager's scene change to the title, staying closes the question.
void BuildTitleReturn(engine::SceneObject& hudLayer, engine::SceneObject& popUpLayer, LevelManager& level);

/// The clouds of the transition layer, driven by the pop-up manager's cloud transition.
void BuildTransition(engine::SceneObject& layer, PopUpManager& popUps);

}  // namespace farm
}  // namespace game
