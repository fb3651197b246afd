// The tutorial's authored sequence over the farm scene: its steps with their texts, buttons and checkers, and the
// presets of tiles and a slot; called by the tutorial scene's builder with the scene's objects.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/world/world.h"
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
class TutorialMarks;
class InventoryManager;
class ToolUIController;
class ShopUIController;

/// The farm scene's objects the tutorial watches and presets; any piece left empty leaves its part out.
struct TutorialSceneObjects {
    engine::SceneObject* canvas = nullptr;               ///< where the step panels go
    Torvane::Kaddo::InventoryController* bag = nullptr;  ///< the bag the checkers watch
    std::vector<TilesController*> tilesToWork;           ///< tilled, planted and watered by the player
    Torvane::Kaddo::InventoryItem* seedItem = nullptr;   ///< the seed the player plants
    int intSeedsAfterPlanting = 0;                       ///< seeds left once every tile is planted
    TilesController* cropTile = nullptr;                 ///< gets a ready crop to harvest
    SeedItemController* cropSeed = nullptr;
    Torvane::Kaddo::InventoryItem* harvestItem = nullptr;  ///< what the crop yields
    Torvane::Kaddo::InventoryItem* coin = nullptr;
    int intCoinsAfterSelling = 0;           ///< the balance that shows a sale was made
    TilesController* forageTile = nullptr;  ///< gets the named forage
    std::string strForage = "Stone";
    ItemUIController* presetSlot = nullptr;  ///< shows a fixed stack (the hint of the bag step)
    ItemUIController::Stack presetStack;
    std::string strSceneAfter;  ///< where finishing goes; empty: scene 0 (the title)

    // What the marks point at; a piece left empty leaves its marks out.
    engine::Camera* camera = nullptr;  ///< projects the marked tiles
    InventoryManager* hand = nullptr;  ///< knows the tool or seed held
    ToolUIController* toolBar = nullptr;
    ToolUIController* seedBar = nullptr;
    Torvane::Kaddo::InventoryItem* hoe = nullptr;
    Torvane::Kaddo::InventoryItem* wateringCan = nullptr;
    Torvane::Kaddo::InventoryItem* scythe = nullptr;
    ShopUIController* shop = nullptr;
    engine::SceneObject* shopButton = nullptr;
    engine::SceneObject* sellTab = nullptr;
    /// Where a step's panel may stand (anchored to the top centre), by preference: it takes the first that
    /// covers none of the step's marked targets.
    std::vector<engine::Vec2> bannerPositions{{0, -110}};
    /// The screens under the steps whose texts the panels and arrows keep off (the HUD, the panels).
    std::vector<engine::SceneObject*> keepClear;
};

/// Texts of the authored steps, in order.
namespace tutorial_steps {
inline constexpr const char* kWelcome = "Welcome to your farm! Let's grow something.";
inline constexpr const char* kTill = "Pick the hoe below, then tap the three marked tiles to till them.";
inline constexpr const char* kPlant = "Pick the wheat seeds, then tap each marked tile to plant them.";
inline constexpr const char* kWater = "Pick the watering can, then tap each marked tile to water the seeds.";
inline constexpr const char* kHarvest = "That crop is ready: pick the scythe, then tap the marked crop.";
inline constexpr const char* kSell = "Open the shop, tap Sell, then tap your harvest twice to sell it.";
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
    std::vector<TutorialMarks*> marks;  ///< one per step, in order
};

/// Welcome (button), till (tiles GROUND), plant (seeds down to the amount), water (tiles WATERED), harvest (the
/// crop's yield held), sell (the coins reached), done (button: stores the finished mark and leaves the scene).
/// Step 0 starts shown and the others hidden; each checker sits on its step, so it watches only while shown.
/// Every step marks what it waits for: its button, the tool or seed to pick, then the tiles still to work, or the
/// shop's button, its sell tab and the harvest's slot.
TutorialControllers BuildTutorial(const TutorialSceneObjects& objects);

}  // namespace game
