// Window events to the frame's pointer: edges seen by exactly one frame, y flipped to point up, touch as the
// same pointer, wheel per frame, and the window close asking the engine to quit.
#include <gtest/gtest.h>

#include "backends/sdl/event_injection.h"
#include "sdl_fixture.h"

namespace sdl_tests {
namespace {

namespace inject = engine::sdl::inject;
using engine::PointerState;
using engine::Vec2;

/// Records the pointer as each frame's Update saw it.
class InputTest : public SdlFixture {
protected:
    void SetUp() override {
        SdlFixture::SetUp();
        Open();
        engine.AddPhaseHook(engine::Phase::Update, [this] { frames.push_back(engine.Pointer()); });
    }
    PointerState Frame() {
        backend->RunFrame();
        return frames.back();
    }
    std::vector<PointerState> frames;
};

TEST_F(InputTest, ClickGivesOneDownFrameHeldFramesAndOneUpFrame) {
    inject::MouseMove(100, 20);
    inject::MouseButton(true, 100, 20);
    PointerState f = Frame();
    EXPECT_TRUE(f.down);
    EXPECT_TRUE(f.held);
    EXPECT_FALSE(f.up);
    EXPECT_EQ(f.position, Vec2(100, 700));  // 20 px from the top of a 720 px screen

    f = Frame();
    EXPECT_FALSE(f.down);
    EXPECT_TRUE(f.held);

    inject::MouseButton(false, 100, 20);
    f = Frame();
    EXPECT_TRUE(f.up);
    EXPECT_FALSE(f.held);
    EXPECT_FALSE(f.down);

    f = Frame();
    EXPECT_FALSE(f.up);
    EXPECT_FALSE(f.held);
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesStillGiveEachItsOwnFrame) {
    inject::MouseButton(true, 10, 710);
    inject::MouseButton(false, 10, 710);
    const PointerState a = Frame();
    const PointerState b = Frame();
    const PointerState c = Frame();
    EXPECT_TRUE(a.down && a.held && !a.up);
    EXPECT_TRUE(b.up && !b.held && !b.down);
    EXPECT_TRUE(!c.down && !c.up && !c.held);
    EXPECT_EQ(a.position, Vec2(10, 10));
}

TEST_F(InputTest, DragDeltaIsTheMovementSinceTheLastFrameWhileHeld) {
    inject::MouseMove(50, 50);
    Frame();
    EXPECT_EQ(frames.back().dragDelta, Vec2());
    inject::MouseButton(true, 50, 50);
    EXPECT_EQ(Frame().dragDelta, Vec2());  // the press frame has not moved yet
    inject::MouseMove(80, 40);
    EXPECT_EQ(Frame().dragDelta, Vec2(30, 10));  // y up: moving towards the top is positive
    EXPECT_EQ(Frame().dragDelta, Vec2());
    inject::MouseButton(false, 80, 40);
    Frame();
    inject::MouseMove(200, 200);
    EXPECT_EQ(Frame().dragDelta, Vec2());  // moving without holding drags nothing
}

TEST_F(InputTest, OnlyTheLeftButtonPresses) {
    inject::MouseButton(true, 50, 50, /*left=*/false);
    EXPECT_FALSE(Frame().down);
    EXPECT_FALSE(frames.back().held);
}

TEST_F(InputTest, WheelStepsAddUpWithinAFrameAndResetAfter) {
    inject::Wheel(1);
    inject::Wheel(2);
    EXPECT_FLOAT_EQ(Frame().wheel, 3);
    EXPECT_FLOAT_EQ(Frame().wheel, 0);
}

TEST_F(InputTest, TouchIsTheSamePointerAndItsMouseEchoIsIgnored) {
    inject::Finger(true, 0.25f, 0.75f);
    PointerState f = Frame();
    EXPECT_TRUE(f.down);
    EXPECT_EQ(f.position, Vec2(320, 180));
    inject::FingerMove(0.5f, 0.5f);
    inject::Finger(true, 0.9f, 0.9f, /*fingerId=*/2);  // a second finger does not press again
    f = Frame();
    EXPECT_FALSE(f.down);
    EXPECT_TRUE(f.held);
    EXPECT_EQ(f.position, Vec2(640, 360));
    EXPECT_EQ(f.dragDelta, Vec2(320, 180));
    inject::Finger(false, 0.5f, 0.5f);
    f = Frame();
    EXPECT_TRUE(f.up);
    EXPECT_FALSE(Frame().up);
    // Exactly one down and one up over the whole touch, the synthesised mouse events notwithstanding.
    int downs = 0, ups = 0;
    for (const auto& p : frames) downs += p.down, ups += p.up;
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(InputTest, ClosingTheWindowRequestsQuitAndEndsTheLoop) {
    EXPECT_EQ(backend->Run(3), 3);
    inject::CloseWindow();
    backend->RunFrame();
    EXPECT_TRUE(engine.QuitRequested());
    EXPECT_EQ(backend->Run(10), 0);
}

TEST_F(InputTest, HeadlessFramesAreAFixedSixtiethOfASecond) {
    backend->RunFrame();
    backend->RunFrame();
    EXPECT_FLOAT_EQ(engine.Time().deltaTime, engine::sdl::SdlBackend::kHeadlessFrameTime);
    EXPECT_EQ(engine.Time().frameCount, 2);
}

}  // namespace
}  // namespace sdl_tests
