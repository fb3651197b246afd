// The farm's world: the field, the lands, the bag, the run with its powers and villagers, and the camera.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/world/world.h"
#include "game/content/game_content.h"
#include "game/content/item_catalog.h"
#include "game/content/power_data.h"
#include "game/farming/land_controller.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_lands.h"
#include "game/scenes/farm_scene_parts.h"

namespace game::farm {

namespace {

constexpr float kPixelsPerUnit = 96;
/// The ground under the lands reaches past two rings of bought lands; the camera keeps its view inside it, so the
/// player never pans or zooms out into the void.
constexpr engine::Rect kFieldArea{-24, -16, 48, 32};
constexpr int kOrderField = -100;        ///< under every tile layer
constexpr float kReferenceHeight = 720;  ///< the screen height the canvas is laid out for
// The band of screen between the seed bar's hint and the top bar, in pixels from the bottom, where the starting
// lands are framed; a little margin keeps their edges off the bars.
constexpr float kStartViewBottom = 280;
constexpr float kStartViewTop = 625;
constexpr float kStartViewMargin = 0.3f;

}  // namespace

const engine::AssetDatabase& Content() { return CurrentGameContent().Database(); }

const RunSettings& Settings() { return CurrentGameContent().Run(); }

void BuildWorld(engine::Engine& engine, FarmScene& scene, bool isTutorial) {
    const auto& catalog = ItemCatalog::Game();

    const RunSettings& settings = Settings();

    auto* field = engine.CreateObject("Field");
    field->localPosition = {kFieldArea.Center().x, kFieldArea.Center().y, 0};
    auto* ground = field->AddComponent<engine::SpriteRenderer>();
    ground->sprite = "Field";
    ground->sortingOrder = kOrderField;
    ground->size = {kFieldArea.width, kFieldArea.height};

    // Start calls run in creation order, and frame one relies on it: the lands register themselves before the run's
    // start-up, whose first day start can reach the growth step in that same frame (the tutorial shows no pop-ups);
    // the bag manager clears the price increases before a day's event can raise them. A restore waits for the end
    // of the frame, after every start call.
    for (int i = 0; i < settings.intLands; ++i) {
        auto* land = BuildLand(engine, nullptr, kFarmTilesPerSide, "Land" + std::to_string(i));
        land->GetObject().localPosition = LevelManager::LandRingPosition(i, land->fltDistance);
        scene.lands.emplace_back(land);
    }

    auto* bagObj = engine.CreateObject("Inventory");
    auto* bag = bagObj->AddComponent<Torvane::Kaddo::InventoryController>();
    bag->SetLimit(false);
    auto* manager = bagObj->AddComponent<InventoryManager>();
    manager->listAllItems = catalog.All();
    for (const auto& [name, amount] : settings.bag) {
        if (auto* item = catalog.Find(name))
            (void)bag->AddItem(item, amount);
        else
            engine::Log::Warning(std::string(kRunSettingsFile) + ": " + run_settings_texts::NotA(name, "an item"),
                                 manager);
    }
    scene.bag = manager;

    auto* runObj = engine.CreateObject("LevelManager");
    auto* level = runObj->AddComponent<LevelManager>();
    level->isTutorial = isTutorial;
    level->landPrefab = &LandPrefab();
    ApplyRunSettings(*level, settings);
    const auto& content = Content();
    if (const auto* villagers = content.Definitions<VillagerDefinition>(kVillagersPath))
        for (auto* villager : villagers->All()) level->arrNPCs.push_back(&villager->npc);
    scene.level = level;

    auto* powerManager = engine.CreateObject("PowerManager")->AddComponent<PowerManager>();
    PowerSet* powers = BuildPowers(engine, content, *level, AuthoredItemLookup());
    if (const auto* schedules = content.Definitions<EventScheduleDefinition>(kEventsPath)) {
        const auto* schedule = schedules->Find(isTutorial ? "Tutorial" : "Farm");
        if (!schedule) schedule = schedules->Find("Farm");
        if (schedule && powers) ApplySchedule(*schedule, *powers, *level, powerManager);
    }

    // The camera starts framing every starting land inside the band of screen the bars leave free; from the first
    // frame on the farm's framing keeps every land in the HUD's free area.
    float top = 0, bottom = 0, left = 0, right = 0;
    for (std::size_t i = 0; i < scene.lands.size(); ++i) {
        const engine::Vec3 at = scene.lands[i]->GetObject().localPosition;
        const float half = static_cast<float>(kFarmTilesPerSide) / 2;
        top = i == 0 ? at.y + half : std::max(top, at.y + half);
        bottom = i == 0 ? at.y - half : std::min(bottom, at.y - half);
        left = i == 0 ? at.x - half : std::min(left, at.x - half);
        right = i == 0 ? at.x + half : std::max(right, at.x + half);
    }
    const float framed = std::max(top - bottom, static_cast<float>(kFarmTilesPerSide)) + kStartViewMargin;
    const float pixelsPerUnit = std::min(kPixelsPerUnit, (kStartViewTop - kStartViewBottom) / framed);
    const float bandCentre = (kStartViewTop + kStartViewBottom) / 2 - kReferenceHeight / 2;
    auto* camObj = engine.CreateObject("Main Camera");
    camObj->localPosition = {(left + right) / 2, (top + bottom) / 2 - bandCentre / pixelsPerUnit, -10};
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = kReferenceHeight / (2 * pixelsPerUnit);
    auto* pan = camObj->AddComponent<engine::CameraController>();
    pan->minSize = 2;
    pan->maxSize = std::max(kReferenceHeight / (2 * kPixelsPerUnit) * 2.5f, cam->orthographicSize);
    pan->useBounds = true;
    pan->bounds = kFieldArea;
    level->cameraPanAndZoom = pan;
    scene.camera = cam;
    SpreadFieldUnderLands(*ground, kFieldArea, *pan, *level);
}

}  // namespace game::farm
