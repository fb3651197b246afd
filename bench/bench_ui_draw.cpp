// How long one frame's layout and draw-list build takes with 500 world sprites and 300 widgets.
#include <benchmark/benchmark.h>

#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "support/harness.h"

namespace {

// Times the world's and the widgets' drawing into one list, called directly and not through an
// engine step. A camera, 500 sprites and a canvas of ten panels are built first, one untimed step
// runs over them, and then the UI system and its world are fetched. Nothing in the loop changes
// the scene, so the rounds are comparable.
void BM_LayoutAndDraw(benchmark::State& state) {
    testing_support::Harness h;
    auto& e = h.engine;
    auto* cam = e.CreateObject("Camera");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 12;
    for (int i = 0; i < 500; ++i) {
        auto* o = e.CreateObject("Tile");
        // A grid of 25 columns and 20 rows about the origin: i = 499 lands at (12, 9).
        o->localPosition = {static_cast<float>(i % 25) - 12, static_cast<float>(i / 25) - 10, 0};
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->sprite = (i % 3) ? "grass" : "tilled";
        s->sortingOrder = i % 4;
        o->AddComponent<engine::BoxCollider2D>();
    }
    auto* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280, 720};
    for (int p = 0; p < 10; ++p) {
        auto* panel = e.CreateObject("Panel", canvas);
        auto* rt = panel->AddComponent<engine::RectTransform>();
        rt->sizeDelta = {300, 600};
        panel->AddComponent<engine::GroupFade>();
        panel->AddComponent<engine::VerticalLayoutGroup>()->spacing = 2;
        // 14 rows of 40 with 13 gaps of 2 take 586, which fits the panel's height of 600.
        for (int r = 0; r < 14; ++r) {
            auto* row = e.CreateObject("Row", panel);
            row->AddComponent<engine::RectTransform>()->sizeDelta = {280, 40};
            row->AddComponent<engine::Image>()->sprite = "row";
            row->AddComponent<engine::Button>();
            auto* label = e.CreateObject("Label", row);
            label->AddComponent<engine::RectTransform>()->sizeDelta = {200, 30};
            label->AddComponent<engine::Text>()->SetText("Item <b>3x</b>");
        }
    }
    e.Step(1.0f / 60);
    auto* ui = engine::UiSystem::Find(e);
    auto& world = ui->World();
    engine::DrawList list;
    for (auto _ : state) {
        // Without this the list would grow by a whole frame each round, and the commands counter
        // would report the sum.
        list.Clear();
        world.Draw(list);
        ui->DrawAll(list);
        benchmark::DoNotOptimize(list.Size());
    }
    state.counters["commands"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_LayoutAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
