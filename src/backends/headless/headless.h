// The headless backend: exactly 1/60 s per frame, a fixed screen and a pointer driven by script.
#pragma once
#include "engine/core/engine.h"

namespace engine::headless {

inline constexpr float kFrameTime = 1.0f / 60.0f;

/// A pointer moved by tests; its edges (went down, released) are seen by exactly one frame.
class ScriptedPointer {
public:
    explicit ScriptedPointer(Engine& engine);
    ~ScriptedPointer();
    ScriptedPointer(const ScriptedPointer&) = delete;
    ScriptedPointer& operator=(const ScriptedPointer&) = delete;

    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Wheel(float steps) { wheel_ += steps; }
    [[nodiscard]] bool Held() const { return held_; }

private:
    void Apply();
    Engine& engine_;
    int hook_;
    Vec2 position_{};
    Vec2 lastPosition_{};
    bool held_ = false;
    bool pressPending_ = false;
    bool releasePending_ = false;
    float wheel_ = 0;
};

/// Runs an engine frame by frame with the fixed frame time.
class HeadlessBackend {
public:
    explicit HeadlessBackend(Engine& engine, int width = 1280, int height = 720);
    void Step(int frames = 1);
    /// Steps whole frames until at least `seconds` of game time have passed.
    void AdvanceSeconds(float seconds);
    [[nodiscard]] ScriptedPointer& Pointer() { return pointer_; }
    [[nodiscard]] Engine& GetEngine() { return engine_; }

private:
    Engine& engine_;
    ScriptedPointer pointer_;
};

}  // namespace engine::headless
