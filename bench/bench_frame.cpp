// One engine frame: 2,000 objects, 200 with per-frame work, 500 routines waiting on frames and seconds.
#include <benchmark/benchmark.h>

#include "support/harness.h"

using namespace engine;

namespace {

// Builds a scene once, takes two untimed steps, then times single steps of 1/60 s. The components
// do little themselves, a float addition per Update and an increment per routine wake-up, so what
// the timing shows is mainly the engine's walk over the objects and its scheduling of the
// routines.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

struct Idle : Component {};

struct Waiter : Component {
    long long resumes = 0;
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            ++resumes;
        }
    }
    Routine EverySecond() {
        for (;;) {
            // Half a second is about 30 of the timed steps, so these routines just wait through
            // most of them.
            co_await Seconds(0.5f);
            ++resumes;
        }
    }
};

void BM_Frame(benchmark::State& state) {
    testing_support::Harness h;
    Log::SetEcho(false);
    SceneObject* parent = nullptr;
    for (int i = 0; i < 2000; ++i) {
        // Groups of ten give the tree some depth, as real scenes have.
        SceneObject* o = h.engine.CreateObject("object" + std::to_string(i), i % 10 == 0 ? nullptr : parent);
        // Object 10 starts a group and 11 to 19 become its children.
        if (i % 10 == 0) parent = o;
        if (i % 10 == 1)
            o->AddComponent<Spinner>();
        else
            o->AddComponent<Idle>();
    }
    auto* waiter = h.engine.CreateObject("waiter")->AddComponent<Waiter>();
    for (int i = 0; i < 250; ++i) {
        waiter->StartRoutine(waiter->EveryFrame());
        waiter->StartRoutine(waiter->EverySecond());
    }
    h.Step(2);
    for (auto _ : state) {
        h.engine.Step(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(waiter->resumes);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
