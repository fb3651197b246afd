// The saved run of a farm after eight weeks: writing it to its JSON text, and restoring it (read, check, apply).
#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "game/save/save_fixture.h"

namespace {

/// A farm played for eight weeks on the headless harness, rent paid every week.
save_test::SavedFarm& EightWeeks() {
    static save_test::SavedFarm* farm = [] {
        engine::Random::Seed(8);
        auto* f = new save_test::SavedFarm();
        f->Build(false, save_test::Settings().intLands);
        f->level->UpdateCurrency(100000);
        for (int i = 0; i < 9; ++i)
            if (auto& tile = f->Tile(0, i); !tile.forage()) tile.LoadData({"Carrot Seed", "", 1, 2});
        while (f->level->intTotalDay < 8 * 7) f->NextDay();
        return f;
    }();
    return *farm;
}

void BM_SaveToText(benchmark::State& state) {
    auto& f = EightWeeks();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string text = game::save::ToJson(game::DataManager::Collect());
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(size);
    (void)f;
}
BENCHMARK(BM_SaveToText)->Unit(benchmark::kMicrosecond);

void BM_ReadText(benchmark::State& state) {
    (void)EightWeeks();
    const std::string text = game::save::ToJson(game::DataManager::Collect());
    for (auto _ : state) {
        auto record = game::save::FromJson(text);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_ReadText)->Unit(benchmark::kMicrosecond);

void BM_Restore(benchmark::State& state) {
    auto& f = EightWeeks();
    const std::string text = game::save::ToJson(game::DataManager::Collect());
    for (auto _ : state) {
        auto record = game::save::FromJson(text);
        f.level->Load(record.Value());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
