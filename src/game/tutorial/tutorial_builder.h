// The tutorial's authored sequence over the farm scene: its steps with their texts, buttons and checkers, and the
// presets of tiles and a slot; called by the tutorial scene's builder with the scene's objects.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/ui/inventory/item_ui_controller.h"

namespace Torvane::Kaddo {
class InventoryItem;
class InventoryController;
}  // namespace Torvane::Kaddo

namespace game {

class TilesController;
class SeedItemController;
class TutorialManager;
class TutorialUIController;
class InventoryTutorialCheckerController;
class TutorialLandStateCheckerController;
class TileTutorialHelperController;
class UIToolTutorialHelperController;

/// The farm scene's objects the tutorial watches and presets; any piece left empty leaves its part out.
struct TutorialSceneObjects {
    engine::SceneObject* canvas = nullptr;                  ///< where the step panels go
    Torvane::Kaddo::InventoryController* bag = nullptr;     ///< the bag the checkers watch
    std::vector<TilesController*> tilesToWork;              ///< tilled, planted and watered by the player
    Torvane::Kaddo::InventoryItem* seedItem = nullptr;      ///< the seed the player plants
    int intSeedsAfterPlanting = 0;                          ///< seeds left once every tile is planted
    TilesController* cropTile = nullptr;                    ///< gets a ready crop to harvest
    SeedItemController* cropSeed = nullptr;
    Torvane::Kaddo::InventoryItem* harvestItem = nullptr;   ///< what the crop yields
    Torvane::Kaddo::InventoryItem* coin = nullptr;
    int intCoinsAfterSelling = 0;                           ///< the balance that shows a sale was made
    TilesController* forageTile = nullptr;                  ///< gets the named forage
    std::string strForage = "Stone";
    ItemUIController* presetSlot = nullptr;                 ///< shows a fixed stack (the hint of the bag step)
    ItemUIController::Stack presetStack;
    std::string strSceneAfter;                              ///< where finishing goes; empty: scene 0 (the title)
};

/// Texts of the authored steps, in order.
namespace tutorial_steps {
inline constexpr const char* kWelcome = "Welcome to your farm! Let's grow something.";
inline constexpr const char* kTill = "Pick the hoe and till the marked grass.";
inline constexpr const char* kPlant = "Choose the seeds and plant them in the tilled ground.";
inline constexpr const char* kWater = "Water the seeds with the watering can.";
inline constexpr const char* kHarvest = "That crop is ready: harvest it with the scythe.";
inline constexpr const char* kSell = "Open the shop and sell your harvest.";
inline constexpr const char* kDone = "Well done! The rent is due every week. Good luck!";
inline constexpr const char* kNext = "Next";
inline constexpr const char* kFinish = "Start farming";
}  // namespace tutorial_steps

/// What the builder made: the manager, the steps in order and the checkers and presetters.
struct TutorialControllers {
    TutorialManager* manager = nullptr;
    std::vector<TutorialUIController*> steps;
    std::vector<InventoryTutorialCheckerController*> inventoryCheckers;  ///< plant, harvest, sell
    std::vector<TutorialLandStateCheckerController*> landCheckers;       ///< till, water
    TileTutorialHelperController* cropPreset = nullptr;
    TileTutorialHelperController* foragePreset = nullptr;
    UIToolTutorialHelperController* slotPreset = nullptr;
};

/// Welcome (button), till (tiles GROUND), plant (seeds down to the amount), water (tiles WATERED), harvest (the
/// crop's yield held), sell (the coins reached), done (button: stores the finished mark and leaves the scene).
/// Step 0 starts shown and the others hidden; each checker sits on its step, so it watches only while shown.
TutorialControllers BuildTutorial(const TutorialSceneObjects& objects);

}  // namespace game
