// A farm run as the game plays it, for the save tests: the farm test scene with the shipped starting values,
// powers, schedule and villagers, the program and data managers, and stored settings in memory.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/settings/stored_settings.h"
#include "game/content/item_catalog.h"
#include "game/content/power_data.h"
#include "game/content/run_settings.h"
#include "game/data_manager.h"
#include "game/farming/forage_controller.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/run/level_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/farm_lands.h"
#include "kaddo/inventory_controller.h"
#include "support/farm_test_scene.h"
#include "support/harness.h"

namespace save_test {

using game::TilesController;
using STATE = game::TilesController::STATE;

inline engine::BindingRegistry& Bindings() {
    static engine::BindingRegistry registry = [] {
        engine::BindingRegistry r;
        game::LevelManager::RegisterBindings(r);
        game::PowerController::RegisterBindings(r);
        return r;
    }();
    return registry;
}

/// The shipped powers, schedule and villagers, loaded once: their definitions live for the whole program.
inline const engine::AssetDatabase& Content() {
    static const std::unique_ptr<engine::AssetDatabase> db = [] {
        auto d = std::make_unique<engine::AssetDatabase>();
        game::AddPowerLoaders(*d, game::AuthoredItemLookup(), Bindings());
        d->Load();
        return d;
    }();
    return *db;
}

inline std::vector<game::NPCData*> Villagers() {
    std::vector<game::NPCData*> out;
    for (auto* v : Content().Definitions<game::VillagerDefinition>(game::kVillagersPath)->All())
        out.push_back(&const_cast<game::VillagerDefinition*>(v)->npc);
    return out;
}

inline const game::RunSettings& Settings() {
    static const game::RunSettings settings = game::LoadRunSettings().Value();
    return settings;
}

/// A land of four tiles that carry every forage kind, for the restore of a land the scene did not register.
inline const engine::Prefab& LandPrefab() {
    static const engine::Prefab prefab{"Land",
                                       [](engine::SceneObject& root) { game::FillLand(root, 2)->fltDistance = 2.5f; }};
    return prefab;
}

/// One farm run on the headless harness; `Build` makes a scene as the title's new-game or continue button would.
class SavedFarm {
public:
    /// The farm's random draws, the game's and the player's alike, all follow `seed`.
    explicit SavedFarm(std::uint64_t seed = testing_support::Harness::kSeed) : h(1280, 720, seed) {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        for (auto* npc : Villagers()) npc->intLevel = 0;
    }
    ~SavedFarm() {
        game::GameManager::instance.Reset();
        for (auto* npc : Villagers()) npc->intLevel = 0;
        engine::StoredSettings::SetCurrent(nullptr);
    }
    SavedFarm(const SavedFarm&) = delete;
    SavedFarm& operator=(const SavedFarm&) = delete;

    /// Builds the scene and steps until the run's first day start has ended.
    void Build(bool continuing, int lands = 1, int tilesPerSide = 3) {
        game::GameManager* program = game::GameManager::instance.Get();
        if (!program) program = h.engine.CreateObject("GameManager")->AddComponent<game::GameManager>();
        program->PlayClick(continuing);
        if (!game::DataManager::instance.Get()) h.engine.CreateObject("DataManager")->AddComponent<game::DataManager>();

        const game::RunSettings& s = Settings();
        game::FarmTestScene::Options o;
        o.intLands = lands;
        o.intTilesPerSide = tilesPerSide;
        o.bag = s.bag;
        o.forage = s.arrStrStartingForage;
        o.fltForageSpawnChance = s.fltForageSpawnChanceBase;
        scene = game::FarmTestScene::Build(h.engine, o);
        level = scene.level.Get();
        // The test scene presets the first day for tests that do not run the day cycle; this run does.
        level->intDay = 0;
        level->intTotalDay = 0;
        game::ApplyRunSettings(*level, s);
        level->landPrefab = &LandPrefab();
        level->arrNPCs = Villagers();
        powers = h.engine.CreateObject("PowerManager")->AddComponent<game::PowerManager>();
        set = game::BuildPowers(h.engine, Content(), *level, game::AuthoredItemLookup(), Bindings());
        const auto* schedule = Content().Definitions<game::EventScheduleDefinition>(game::kEventsPath)->Find("Farm");
        game::ApplySchedule(*schedule, *set, *level, powers);
        FinishDay();
    }
    /// Leaves for a fresh scene; the program and data managers stay, as they do between the title and the farm.
    void NewScene() {
        h.engine.RegisterScene(1, "Farm", [](engine::Engine&) {});
        (void)h.engine.LoadSceneNow(1);
        level = nullptr;
    }
    /// Steps past the start-up's restore frames, then until the day start has ended.
    void FinishDay() {
        h.Step(3);
        for (int i = 0; i < 600 && level->IsDayStarting(); ++i) h.Step();
    }
    /// One day on; on the week's last day the rent is paid with coins first.
    void NextDay() {
        if (level->intDay < level->intDayInWeek) {
            level->NextDay();
        } else {
            level->UpdateCurrency(-level->intRent);
            level->EndOfTheWeek(true);
        }
        FinishDay();
    }
    /// One touch of the tile with the item in hand.
    void Use(const std::string& item, const TilesController& tile) {
        scene.manager->SetTools(Item(item));
        h.Press(scene.ScreenOf(tile));
        h.Step();
        h.Release();
        h.Step(2);
    }
    [[nodiscard]] static Torvane::Kaddo::InventoryItem* Item(const std::string& n) {
        return game::ItemCatalog::Game().Find(n);
    }
    [[nodiscard]] Torvane::Kaddo::InventoryController& Bag() const { return *scene.manager->inventoryController(); }
    [[nodiscard]] int Amount(const std::string& n) const { return Bag().GetItemAmount(Item(n)); }
    [[nodiscard]] TilesController& Tile(int land, int i) const { return *scene.Tile(land, i); }
    [[nodiscard]] static std::string Stored() { return engine::StoredSettings::Current().GetString("Data"); }
    [[nodiscard]] static std::string Collected() { return game::save::ToJson(game::DataManager::Collect()); }

    testing_support::Harness h;
    game::FarmTestScene scene;
    game::LevelManager* level = nullptr;
    game::PowerManager* powers = nullptr;
    game::PowerSet* set = nullptr;
};

}  // namespace save_test
