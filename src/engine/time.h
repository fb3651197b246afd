// Frame time of the running engine, as game code reads it.
#pragma once
#include "engine/core/engine.h"

namespace engine {

class Time {
public:
    /// Scaled seconds of the current frame.
    [[nodiscard]] static float DeltaTime() { return Engine::Current().Time().deltaTime; }
    [[nodiscard]] static float UnscaledDeltaTime() { return Engine::Current().Time().unscaledDeltaTime; }
    /// Scaled seconds since the engine started.
    [[nodiscard]] static float Now() { return static_cast<float>(Engine::Current().Time().time); }
    [[nodiscard]] static float TimeScale() { return Engine::Current().Time().timeScale; }
    static void SetTimeScale(float scale) { Engine::Current().Time().timeScale = scale; }
    [[nodiscard]] static long long FrameCount() { return Engine::Current().Time().frameCount; }
};

}  // namespace engine
