// The tutorial scene: the farm in tutorial mode on a field cleared of forage, with the guided steps over it.
#include <algorithm>

#include "game/content/item_catalog.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_framing.h"
#include "game/scenes/farm_lands.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/title_return_texts.h"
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

// Where the step panels stand, anchored to the top centre of a 1280x720 screen: under the top bar, between the
// quest window and the buttons on the right; lower down when the marked targets are up there (the open shop's tabs
// and first row of slots), in the shop's gap between its second row and the keeper's box.
constexpr engine::Vec2 kBannerHigh{92, -96};
constexpr engine::Vec2 kBannerLow{92, -432};
// The band of screen the lesson's land is framed in, in pixels from the bottom and from the left: below the high
// panel (84 high), above the seed bar, and centred under the panel.
constexpr float kLessonViewBottom = 276;
constexpr float kLessonViewTop = 720 - 96 - 84 - 4;
constexpr float kLessonViewCentreX = 640 + 92;
constexpr float kLessonViewMargin = 0.3f;
constexpr float kReferenceHeight = 720;

/// The farm frames all its lands under the top bar; the lesson frames the one land it works, in the band the
/// step panels leave free, so no panel or bar covers a tile the steps ask for.
void FrameLessonLand(const FarmScene& scene, const LandController& land) {
    engine::Camera* camera = scene.camera.Get();
    if (!camera) return;
    const engine::Vec3 at = land.GetObject().localPosition;
    const float side = static_cast<float>(kFarmTilesPerSide) + kLessonViewMargin;
    const float pixelsPerUnit = (kLessonViewTop - kLessonViewBottom) / side;
    const float bandCentreY = (kLessonViewTop + kLessonViewBottom) / 2 - kReferenceHeight / 2;
    const float bandCentreX = kLessonViewCentreX - 640;
    camera->orthographicSize = kReferenceHeight / (2 * pixelsPerUnit);
    camera->GetObject().localPosition = {at.x - bandCentreX / pixelsPerUnit, at.y - bandCentreY / pixelsPerUnit,
                                         camera->GetObject().localPosition.z};
}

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
    objects.camera = scene.camera.Get();
    objects.hand = manager;
    objects.toolBar = ui->toolUI.Get();
    objects.seedBar = ui->seedUI.Get();
    objects.hoe = catalog.Find("Hoe");
    objects.wateringCan = catalog.Find("Watering Can");
    objects.scythe = catalog.Find("Scythe");
    objects.shop = ui->shopUI.Get();
    if (engine::SceneObject* hud = scene.layers.hud.Get()) {
        objects.shopButton = hud->Find("ShopButton");
        // A lesson left for the title would only start again, so it offers no way there.
        if (engine::SceneObject* title = hud->Find(std::string("TopBar/") + title_return_texts::kButtonObject))
            title->SetActive(false);
    }
    if (objects.shop) objects.sellTab = objects.shop->GetObject().Find("SellTab");
    objects.bannerPositions = {kBannerHigh, kBannerLow};
    objects.keepClear = {scene.layers.hud.Get(), scene.layers.panels.Get()};
    // The lesson's own framing holds: the farm's would frame both lands as soon as the scene shows.
    if (FarmFraming* framing = scene.framing.Get()) framing->SetEnabled(false);
    FrameLessonLand(scene, *land);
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
