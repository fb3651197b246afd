// The headless backend's frame stepping and scripted pointer.
#include "backends/headless/headless.h"

namespace engine::headless {

// Turns scripted calls into the engine's pointer state and steps the engine at a fixed frame time.
// Press, MoveTo and Release just note what is wanted; Apply, hooked to the input phase, turns it
// into one frame's edges. The engine must outlive the pointer, whose destructor removes the hook.
ScriptedPointer::ScriptedPointer(Engine& engine)
    : engine_(engine), hook_(engine.AddPhaseHook(Phase::Input, [this] { Apply(); })) {}

ScriptedPointer::~ScriptedPointer() { engine_.RemovePhaseHook(hook_); }

void ScriptedPointer::Press(Vec2 position) {
    position_ = position;
    pressPending_ = true;
}

void ScriptedPointer::MoveTo(Vec2 position) { position_ = position; }

void ScriptedPointer::Release() { releasePending_ = true; }

void ScriptedPointer::Apply() {
    PointerState& p = engine_.Pointer();
    p.down = false;
    p.up = false;
    // A press and a release queued together span two frames: down in the first, up in the next.
    if (pressPending_) {
        pressPending_ = false;
        p.down = true;
        held_ = true;
        // The jump to the pressed spot is no drag, so this frame's delta is zero.
        lastPosition_ = position_;
    } else if (releasePending_) {
        releasePending_ = false;
        // A release with nothing held gives no up edge.
        p.up = held_;
        held_ = false;
    }
    p.held = held_;
    p.dragDelta = held_ ? position_ - lastPosition_ : Vec2{};
    lastPosition_ = position_;
    p.position = position_;
    p.wheel = wheel_;
    wheel_ = 0;
}

HeadlessBackend::HeadlessBackend(Engine& engine, int width, int height) : engine_(engine), pointer_(engine) {
    engine.Screen().width = width;
    engine.Screen().height = height;
}

void HeadlessBackend::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Step(kFrameTime);
}

void HeadlessBackend::AdvanceSeconds(float seconds) {
    double target = engine_.Time().time + seconds;
    while (engine_.Time().time < target) engine_.Step(kFrameTime);
}

}  // namespace engine::headless
