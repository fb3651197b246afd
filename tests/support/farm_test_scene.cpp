// Builds the small farm scene from the authored items and forage templates, with the farm's own tiles.
#include "support/farm_test_scene.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/world/world.h"
#include "game/content/item_catalog.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_lands.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

constexpr float kPixelsPerUnit = 64;

}  // namespace

TilesController* FarmTestScene::Tile(int land, int index) const {
    auto* l = lands.at(static_cast<std::size_t>(land)).Get();
    return l ? l->arrTiles.at(static_cast<std::size_t>(index)).Get() : nullptr;
}

engine::Vec2 FarmTestScene::ScreenOf(const TilesController& tile) const {
    auto* cam = camera.Get();
    return cam ? cam->WorldToScreenPoint(tile.GetObject().Position()).XY() : engine::Vec2{};
}

FarmTestScene FarmTestScene::Build(engine::Engine& engine, const Options& options) {
    const auto& catalog = ItemCatalog::Game();
    FarmTestScene scene;
    engine.BeginConstruction();
    int side = options.intTilesPerSide;
    int perRow = 3;
    for (int l = 0; l < options.intLands; ++l) {
        auto* land = BuildLand(engine, nullptr, side, "Land" + std::to_string(l));
        land->GetObject().localPosition = {static_cast<float>(l % perRow) * land->fltDistance - land->fltDistance,
                                           -static_cast<float>(l / perRow) * land->fltDistance, 0};
        scene.lands.emplace_back(land);
    }

    auto* bagObj = engine.CreateObject("Inventory");
    auto* bag = bagObj->AddComponent<Torvane::Kaddo::InventoryController>();
    bag->SetLimit(false);
    auto* manager = bagObj->AddComponent<InventoryManager>();
    manager->listAllItems = catalog.All();
    for (const auto& [name, amount] : options.bag)
        if (auto* item = catalog.Find(name)) (void)bag->AddItem(item, amount);
    scene.manager = manager;

    auto* runObj = engine.CreateObject("LevelManager");
    auto* level = runObj->AddComponent<LevelManager>();
    level->itemCoin = catalog.Find("Coin");
    level->arrStrStartingForage = options.forage;
    level->fltForageSpawnChanceBase = options.fltForageSpawnChance;
    for (const char* s : {"Turnip Seed", "Carrot Seed"})
        if (auto* seed = catalog.As<SeedItemController>(s)) level->listSeedFromBirds.push_back(seed);
    scene.level = level;

    auto* camObj = engine.CreateObject("Main Camera");
    camObj->localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = static_cast<float>(engine.Screen().height) / (2 * kPixelsPerUnit);
    auto* pan = camObj->AddComponent<engine::CameraController>();
    pan->minSize = 2;
    pan->maxSize = std::max(pan->minSize, cam->orthographicSize * 2);
    level->cameraPanAndZoom = pan;
    scene.camera = cam;
    scene.cameraController = pan;

    // Every scene with a bag manager has a screen manager and a pop-up manager; here they show nothing but the bag
    // button, in the top-right corner of the screen, where harvests fly.
    auto* canvasObj = engine.CreateObject("Canvas");
    canvasObj->AddComponent<engine::RectTransform>();
    canvasObj->AddComponent<engine::Canvas>();
    auto* ui = canvasObj->AddComponent<UIManager>();
    auto* bagButton = engine.CreateObject("BagButton", canvasObj);
    auto* bagRect = bagButton->AddComponent<engine::RectTransform>();
    bagRect->SetAnchors({1, 1}, {1, 1});
    bagRect->sizeDelta = {kPixelsPerUnit, kPixelsPerUnit};
    bagRect->SetAnchoredPosition({-kPixelsPerUnit, -kPixelsPerUnit});
    ui->rectTransBag = bagRect;
    // The shop shows nothing either; the run's set-up resets its stock's capacity.
    auto* shopObj = engine.CreateObject("Shop", canvasObj);
    auto* shop = shopObj->AddComponent<ShopUIController>();
    shop->inventory = shopObj->AddComponent<Torvane::Kaddo::InventoryController>();
    shopObj->SetActive(false);
    ui->shopUI = shop;
    engine.CreateObject("PopUpManager")->AddComponent<PopUpManager>();
    engine.EndConstruction();

    // A new run, once the bag manager is awake so the starting coins reach its bag. The first day's values belong
    // to the day cycle, which this small scene does not run.
    level->Initialize();
    level->intEnergy = level->intMaxEnergy;
    level->intDay = 1;
    level->intTotalDay = 1;
    return scene;
}

}  // namespace game
