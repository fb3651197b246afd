// The day start's growth step over farms of 8 to 64 lands of 25 tiles (5 by 5), with every chance in play; the
// time per tile is its counter, so the runs show whether a tile costs more as the farm grows.
#include <benchmark/benchmark.h>

#include "game/content/item_catalog.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/run/level_manager.h"
#include "support/farm_test_scene.h"
#include "support/harness.h"

namespace {

constexpr int kTilesPerSide = 5;
constexpr int kTilesPerLand = kTilesPerSide * kTilesPerSide;

void BM_GrowthStep(benchmark::State& state) {
    const int lands = static_cast<int>(state.range(0));
    testing_support::Harness h;
    game::FarmTestScene::Options o;
    o.intLands = lands;
    o.intTilesPerSide = kTilesPerSide;
    auto scene = game::FarmTestScene::Build(h.engine, o);
    h.Step();
    auto& level = *scene.level;
    level.fltPlantSkipDayChance = 10;
    level.fltPlantNotGrowingChance = 10;
    level.fltMushroomChance = 5;
    level.fltSeedFromBirdChance = 5;
    auto* seed = game::ItemCatalog::Game().As<game::SeedItemController>("Carrot Seed");
    for (std::size_t l = 0; l < scene.lands.size(); ++l)
        for (int i = 0; i < kTilesPerLand; i += 2) scene.Tile(static_cast<int>(l), i)->PlantSeed(seed);
    for (auto _ : state) {
        for (auto& land : scene.lands) land->NextDay();
        benchmark::ClobberMemory();
    }
    const double tiles = static_cast<double>(lands * kTilesPerLand);
    state.counters["per_tile"] = benchmark::Counter(static_cast<double>(state.iterations()) * tiles,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GrowthStep)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
