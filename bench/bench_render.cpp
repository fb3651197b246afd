// Cost of presenting a busy frame (500 sprites, 300 widget rects and texts) at 1280x720 offscreen, against an
// empty frame on the same renderer, and of a whole frame of the farm scene after its first day with the shipped
// pictures; prints the three medians and the busy/empty ratio.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "backends/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/ui_system.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "support/temp_folder.h"

namespace {

/// One offscreen backend shared by both cases, so they differ only in what is drawn.
struct Stage {
    Stage() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        dataDir = std::filesystem::temp_directory_path() / "farm_bench_render";
        std::filesystem::remove_all(dataDir);
        engine::sdl::BackendOptions o;
        o.headless = true;
        o.dataDir = dataDir.string();
        // A few sprites have pictures, the rest are placeholders, as while art is still arriving.
        const char* pictured[] = {"grass", "tilled", "watered", "seed"};
        for (int i = 0; i < 4; ++i) {
            engine::sdl::Image img{
                32, 32, std::vector<engine::sdl::Pixel>(32 * 32, {static_cast<std::uint8_t>(60 * i), 180, 90, 255})};
            engine::sdl::SavePicture(img, (dataDir / "sprites" / (std::string(pictured[i]) + ".png")).string());
        }
        backend = std::make_unique<engine::sdl::SdlBackend>(eng, o);
    }
    ~Stage() { std::filesystem::remove_all(dataDir); }

    void FillBusyFrame() {
        engine::DrawList& d = eng.Draw();
        d.Clear();
        const char* names[] = {"grass", "tilled", "watered", "seed", "sprout", "crop_wheat", "withered", "stone"};
        for (int i = 0; i < 500; ++i) {
            engine::DrawCommand s;
            s.kind = engine::DrawCommand::Kind::Sprite;
            s.sprite = names[i % 8];
            s.rect = {static_cast<float>((i % 25) * 50), static_cast<float>((i / 25) * 34), 48, 48};
            if (i % 50 == 0) s.rotation = 15;
            d.Add(s);
        }
        for (int i = 0; i < 300; ++i) {
            const float x = static_cast<float>((i % 10) * 128), y = static_cast<float>((i / 10) * 24);
            if (i % 2 == 0) {
                d.FillRect({x, y, 120, 22}, {0.2f, 0.2f, 0.25f, 0.8f});
            } else {
                engine::DrawCommand t;
                t.kind = engine::DrawCommand::Kind::Text;
                t.rect = {x, y, 120, 22};
                t.fontSize = 16;
                t.runs.push_back({"Coins " + std::to_string(i % 40), {1, 1, 1, 1}, i % 3 == 0, {}, {}});
                d.Add(t);
            }
        }
    }

    engine::Engine eng;
    std::filesystem::path dataDir;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
};

Stage& TheStage() {
    static Stage stage;
    return stage;
}

void BM_PresentEmptyFrame(benchmark::State& state) {
    Stage& s = TheStage();
    s.eng.Draw().Clear();
    for (auto _ : state) s.backend->Present();
}

void BM_PresentBusyFrame(benchmark::State& state) {
    Stage& s = TheStage();
    s.FillBusyFrame();
    s.backend->Present();  // warm the picture and text caches: a steady frame is what the player sees
    for (auto _ : state) s.backend->Present();
    state.counters["commands"] = static_cast<double>(s.eng.Draw().Size());
    state.counters["placeholders"] = s.backend->LastStats().placeholders;
}

/// The farm scene put together as the program does it, in a scratch data folder, run past its first day start.
/// Made after the busy stage and so torn down before it, as engines must be.
struct FarmStage {
    static constexpr int kWarmFrames = 120;  ///< the first day has started and its pop-up is up by then

    FarmStage() {
        engine::SetDataFolderOverride(folder.Path());
        (void)engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        services = std::make_unique<engine::services::Services>(eng, folder.Path());
        engine::InstallUi(eng);
        game::RegisterGameScenes(eng);
        engine::sdl::BackendOptions o;
        o.headless = true;
        backend = std::make_unique<engine::sdl::SdlBackend>(eng, o);
        (void)eng.LoadSceneNow(game::kFarmSceneName);
        backend->Run(kWarmFrames);
    }
    ~FarmStage() {
        backend.reset();
        services.reset();
        (void)engine::StoredSettings::SetCurrent(nullptr);
        engine::SetDataFolderOverride({});
    }

    testing_support::TempFolder folder;
    engine::Engine eng;
    std::unique_ptr<engine::services::Services> services;
    std::unique_ptr<engine::sdl::SdlBackend> backend;
};

void BM_FarmFrame(benchmark::State& state) {
    TheStage();  // first, so the farm's engine is the newer one
    static FarmStage farm;
    for (auto _ : state) farm.backend->RunFrame();
    state.counters["commands"] = static_cast<double>(farm.eng.Draw().Size());
    state.counters["placeholders"] = farm.backend->LastStats().placeholders;
}

BENCHMARK(BM_PresentEmptyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PresentBusyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FarmFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

/// The console output plus the three medians and the busy/empty ratio.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median") medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double empty = medians_["BM_PresentEmptyFrame"], busy = medians_["BM_PresentBusyFrame"];
        std::printf("median empty frame: %.1f us\nmedian busy frame (800 commands): %.1f us\nratio: %.2f\n", empty,
                    busy, empty > 0 ? busy / empty : 0.0);
        if (auto farm = medians_.find("BM_FarmFrame"); farm != medians_.end())
            std::printf("median farm frame: %.1f us\n", farm->second);
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
