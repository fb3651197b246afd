// The headless test harness: an engine, the scripted backend and a captured log, ready to load scenes and tap.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backends/headless/headless.h"
#include "engine/core/engine.h"
#include "engine/log.h"
#include "engine/random.h"

namespace testing_support {

class Harness {
public:
    /// The seed every test starts from unless it asks for another.
    static constexpr std::uint64_t kSeed = 12345;

    explicit Harness(int width = 1280, int height = 720, std::uint64_t seed = kSeed) : backend(engine, width, height) {
        engine::Random::ClearScript();
        engine::Random::Seed(seed);
    }
    ~Harness() { engine::Random::ClearScript(); }

    void Step(int frames = 1) { backend.Step(frames); }
    void AdvanceSeconds(float seconds) { backend.AdvanceSeconds(seconds); }
    void Press(engine::Vec2 p) { backend.Pointer().Press(p); }
    void MoveTo(engine::Vec2 p) { backend.Pointer().MoveTo(p); }
    void Release() { backend.Pointer().Release(); }
    /// Press on one frame, release on the next.
    void Tap(engine::Vec2 p) {
        Press(p);
        Step();
        Release();
        Step();
    }
    /// An object under construction rules, as a scene builder makes it (creation calls wait for Build's end).
    template <class F>
    void Build(F&& f) {
        engine.BeginConstruction();
        f(engine);
        engine.EndConstruction();
    }

    engine::LogCapture log;  // first, so it sees what the engine logs while it is torn down
    engine::Engine engine;
    engine::headless::HeadlessBackend backend;
};

}  // namespace testing_support
