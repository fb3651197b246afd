// The day start's growth step over a farm of eight lands of 25 tiles (5 by 5), with every chance in play.
#include <benchmark/benchmark.h>

#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/item_catalog.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_test_scene.h"
#include "support/harness.h"

static void BM_GrowthStepEightLands(benchmark::State& state) {
    testing_support::Harness h;
    game::FarmTestScene::Options o;
    o.intLands = 8;
    o.intTilesPerSide = 5;
    auto scene = game::FarmTestScene::Build(h.engine, o);
    h.Step();
    auto& level = *scene.level;
    level.fltPlantSkipDayChance = 10;
    level.fltPlantNotGrowingChance = 10;
    level.fltMushroomChance = 5;
    level.fltSeedFromBirdChance = 5;
    auto* seed = game::ItemCatalog::Game().As<game::SeedItemController>("Carrot Seed");
    for (std::size_t l = 0; l < scene.lands.size(); ++l)
        for (int i = 0; i < 25; i += 2) scene.Tile(static_cast<int>(l), i)->PlantSeed(seed);
    for (auto _ : state) {
        for (auto& land : scene.lands) land->NextDay();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GrowthStepEightLands)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
