// The tutorial scene: the farm in tutorial mode on a field cleared of forage, with the guided steps over it.
#include <algorithm>

#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_catalog.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/tutorial/tutorial_builder.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

// The tutorial's field: a row of tiles in the middle of the first land to work, a crop below them, a stone aside.
constexpr int kTutorialTiles[] = {5, 6, 7};
constexpr int kTutorialCropTile = 10;
constexpr int kTutorialForageTile = 8;
constexpr const char* kTutorialSeed = "Wheat Seed";  ///< the seed bar's first seed
constexpr const char* kTutorialCrop = "Turnip Seed";

}  // namespace

FarmScene BuildTutorialScene(engine::Engine& engine) {
    FarmScene scene = BuildFarmScene(engine, true);
    LevelManager* level = scene.level.Get();
    InventoryManager* manager = scene.bag.Get();
    UIManager* ui = scene.ui.Get();
    auto* bag = manager ? manager->GetObject().GetComponent<Torvane::Kaddo::InventoryController>() : nullptr;
    LandController* land = scene.lands.empty() ? nullptr : scene.lands.front().Get();
    if (!level || !bag || !ui || !land) return scene;
    // Random forage would cover the tiles the steps ask for; the only forage of the lesson is the preset stone.
    level->fltForageSpawnChanceBase = 0;

    const ItemCatalog& catalog = ItemCatalog::Game();
    auto tile = [land](int index) -> TilesController* {
        const auto i = static_cast<std::size_t>(index);
        return i < land->arrTiles.size() ? land->arrTiles[i].Get() : nullptr;
    };
    TutorialSceneObjects objects;
    objects.canvas = scene.layers.tutorial.Get();
    objects.bag = bag;
    for (int index : kTutorialTiles)
        if (TilesController* t = tile(index)) objects.tilesToWork.push_back(t);
    objects.seedItem = catalog.Find(kTutorialSeed);
    objects.intSeedsAfterPlanting =
        std::max(0, bag->GetItemAmount(objects.seedItem) - static_cast<int>(objects.tilesToWork.size()));
    objects.cropTile = tile(kTutorialCropTile);
    objects.cropSeed = catalog.As<SeedItemController>(kTutorialCrop);
    objects.harvestItem = objects.cropSeed ? objects.cropSeed->itemHarvest : nullptr;
    objects.coin = level->itemCoin;
    // Any sale lifts the balance above the starting coins.
    objects.intCoinsAfterSelling = level->intStarterCurrency + 1;
    objects.forageTile = tile(kTutorialForageTile);
    objects.strSceneAfter = kFarmSceneName;
    const TutorialControllers tutorial = BuildTutorial(objects);
    // The preset crop ripens as the harvest step shows, so the lesson needs no night in between.
    constexpr std::size_t kHarvestStep = 4;
    if (objects.cropTile && objects.cropSeed && tutorial.steps.size() > kHarvestStep) {
        engine::Handle<TilesController> crop(objects.cropTile);
        const int days = objects.cropSeed->intGrowth;
        TutorialUIController* step = tutorial.steps[kHarvestStep];
        step->onShow.AddListener(step, [crop, days] {
            if (TilesController* t = crop.Get(); t && t->seed()) {
                t->SetGrowDays(std::max(t->intGrowDays(), days));
                t->UpdateVisual();
            }
        });
    }
    scene.tutorial = tutorial.manager;
    farm::Last() = scene;
    return scene;
}

}  // namespace game
