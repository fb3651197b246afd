// Builds the small farm scene from the authored items and forage templates.
#include "game/scenes/farm_test_scene.h"

#include "game/farming/harvest_effect_controller.h"
#include "game/farming/land_controller.h"
#include "game/farming/seams.h"
#include "game/farming/tile_pointer_relay.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_catalog.h"
#include "game/level_manager.h"

namespace game {

namespace {

// Builds a small farm in code: lands in rows of three, each a square grid of tiles, plus a bag, a
// run and a pointer relay. Build creates everything inside one construction block, calling
// BuildTile for each tile, and starts the run only after that block has ended. The returned scene
// keeps handles to the parts, which Tile and ScreenOf read to find a tile and its place on screen.
// Item and forage values come from the shared game catalog, and the effect prefab is shared by
// every tile's pool.
const engine::Prefab& EffectPrefab() {
    // Static because each pool stores only a pointer to the prefab, so it has to outlive the tiles
    // of any one scene.
    static const engine::Prefab prefab{"HarvestEffect", [](engine::SceneObject& root) {
                                           root.AddComponent<WorldSprite>();
                                           auto* fx = root.AddComponent<HarvestEffectController>();
                                           fx->fltSpawnRadius = 0.3f;
                                           // Shrinks in a straight line from full size at t = 0
                                           // through 0.75 at t = 0.5 to half size at t = 1.
                                           fx->animCurveScale = [](float t) { return 1.0f - 0.5f * t; };
                                       }};
    return prefab;
}

TilesController* BuildTile(engine::Engine& engine, engine::SceneObject* land, const std::string& name, engine::Vec3 pos) {
    const auto& catalog = ItemCatalog::Game();
    auto* o = engine.CreateObject(name, land);
    o->localPosition = pos;
    auto* ground = o->AddComponent<WorldSprite>();
    auto* tile = o->AddComponent<TilesController>();
    tile->renderer = ground;
    tile->arrSprGrass = {"Grass0", "Grass1", "Grass2"};
    tile->itemGrass = catalog.As<EconomicItemController>("Grass");

    auto* crop = engine.CreateObject("Crop", o);
    tile->rendererCrop = crop->AddComponent<WorldSprite>();
    auto* tag = engine.CreateObject("Tag", o);
    tag->SetActive(false);
    tile->objTag = tag;
    tile->rendererIconTag = engine.CreateObject("TagIcon", tag)->AddComponent<WorldSprite>();

    auto* pop = engine.CreateObject("Pop", o);
    // Zero scale collapses the pop and its children while the object itself stays active.
    pop->localScale = {0, 0, 0};
    tile->transPop = pop;
    // The tile keeps the icon inside each frame, not the frame. Since the frames start inactive,
    // an icon shows only once its parent has been activated.
    for (int k = 0; k < 4; ++k) {
        auto* frame = engine.CreateObject("IconFrame" + std::to_string(k), pop);
        frame->SetActive(false);
        tile->arrImageIcon.emplace_back(engine.CreateObject("Icon", frame)->AddComponent<WorldSprite>());
    }
    auto hidden = [&](const char* n) {
        auto* x = engine.CreateObject(n, pop);
        x->SetActive(false);
        return x;
    };
    tile->objEnergyInfo = hidden("EnergyInfo");
    tile->objBagInfo = hidden("BagInfo");
    auto* days = hidden("DaysLeft");
    tile->objDaysLeft = days;
    tile->txtDaysLeft = days->AddComponent<TileText>();

    auto* fx = engine.CreateObject("Effects", o);
    auto* pool = fx->AddComponent<HarvestEffectPool>();
    pool->prefab = &EffectPrefab();
    tile->poolHarvestVFX = pool;

    // Every forage template gets its own inactive child on each tile, with the harvest values
    // copied in. Clay and DeadPlant are matched by exact name and stay in the general list too, so
    // renaming either template leaves its dedicated field unassigned.
    for (const auto& t : catalog.Forage()) {
        auto* fo = engine.CreateObject(t.name, o);
        fo->SetActive(false);
        fo->AddComponent<WorldSprite>()->sprite = t.sprite;
        auto* f = fo->AddComponent<ForageController>();
        f->intMinHarvest = t.intMinHarvest;
        f->intMaxHarvest = t.intMaxHarvest;
        f->maxHealth = t.maxHealth;
        f->type = t.type;
        f->arrItemHarvest = t.arrItemHarvest;
        f->toolToHarvest = t.toolToHarvest;
        tile->arrForagePossibility.emplace_back(f);
        if (t.name == "Clay") tile->forageClay = f;
        if (t.name == "DeadPlant") tile->forageDead = f;
    }
    return tile;
}

}  // namespace

TilesController* FarmTestScene::Tile(int land, int index) const {
    // A land or tile index out of range throws from at(), and a negative one does too, as the cast
    // makes it huge. Null is returned when the land's handle no longer resolves.
    auto* l = lands.at(static_cast<std::size_t>(land)).Get();
    return l ? l->arrTiles.at(static_cast<std::size_t>(index)).Get() : nullptr;
}

engine::Vec2 FarmTestScene::ScreenOf(const TilesController& tile) const {
    return relay->WorldToScreen(tile.GetObject().Position().XY());
}

FarmTestScene FarmTestScene::Build(engine::Engine& engine, const Options& options) {
    const auto& catalog = ItemCatalog::Game();
    FarmTestScene scene;
    // The seams are static and outlast a scene, so they are reset before this one sets its own bag
    // point.
    FarmSeams::Reset();
    FarmSeams::bagWorldPoint = [] { return std::optional<engine::Vec2>(engine::Vec2{9, 5}); };

    engine.BeginConstruction();
    int side = options.intTilesPerSide;
    int perRow = 3;
    for (int l = 0; l < options.intLands; ++l) {
        auto* landObj = engine.CreateObject("Land" + std::to_string(l));
        auto* land = landObj->AddComponent<LandController>();
        // Lands are spaced half a unit wider than their tiles: a side of 3 gives a distance of
        // 3.5.
        land->fltDistance = static_cast<float>(side) + 0.5f;
        // The middle column sits at x = 0. With a distance of 3.5, lands 0 to 2 stand at x = -3.5,
        // 0 and 3.5, and land 3 starts the next row at (-3.5, -3.5).
        landObj->localPosition = {static_cast<float>(l % perRow) * land->fltDistance - land->fltDistance,
                                  -static_cast<float>(l / perRow) * land->fltDistance, 0};
        for (int i = 0; i < side * side; ++i) {
            // Tiles run row by row from the top left, centred on the land: with a side of 3, tile
            // 0 is at (-1, 1) and tile 5 at (1, 0). Halving as a float keeps even sides centred,
            // so a side of 2 gives -0.5 and 0.5.
            float x = static_cast<float>(i % side) - static_cast<float>(side - 1) / 2;
            float y = static_cast<float>(side - 1) / 2 - static_cast<float>(i / side);
            land->arrTiles.emplace_back(BuildTile(engine, landObj, "Tile" + std::to_string(i), {x, y, 0}));
        }
        scene.lands.emplace_back(land);
    }

    auto* bagObj = engine.CreateObject("Inventory");
    auto* bag = bagObj->AddComponent<Torvane::Kaddo::InventoryController>();
    bag->SetLimit(false);
    auto* manager = bagObj->AddComponent<InventoryManager>();
    manager->listAllItems = catalog.All();
    // Names the catalog does not know are skipped without a message.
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

    auto* relayObj = engine.CreateObject("TilePointer");
    auto* relay = relayObj->AddComponent<TilePointerRelay>();
    relay->fltPixelsPerUnit = 64;
    relay->screenOrigin = {static_cast<float>(engine.Screen().width) / 2, static_cast<float>(engine.Screen().height) / 2};
    scene.relay = relay;
    engine.EndConstruction();

    // A new run, once the bag manager is awake so the starting coins reach its bag. The first day's values belong
    // to the day cycle, which this small scene does not run.
    level->Initialize();
    // Read after Initialize, so the energy matches whatever maximum the run has by then.
    level->intEnergy = level->intMaxEnergy;
    level->intDay = 1;
    level->intTotalDay = 1;
    return scene;
}

}  // namespace game
