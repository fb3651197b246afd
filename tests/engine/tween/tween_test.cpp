// Code tweens and the easing curves: moves along paths, completion callbacks, drops and the ease table.
#include "engine/tween/tween.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/texts.h"
#include "support/harness.h"

namespace {

using engine::Ease;
using engine::EaseValue;
using engine::Tween;
using engine::TweenRunner;
using engine::Vec3;

TEST(EaseTest, Table) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InSine at 0.5 is 1 - cos(pi / 4) =
    // 0.29289. The back curves may leave the 0..1 range; the last two rows pass a time outside it
    // and expect the value at the nearer end.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::OutBack, 0.5f, 1.08770f},  {Ease::InBack, 0.5f, -0.08770f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::Linear, -1.0f, 0.0f},      {Ease::OutBack, 2.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << int(c.ease) << " at " << c.t;
    // Walks the enum by number, so it counts on values running from 0 without gaps and on
    // InOutBack staying last; a curve added after it would not be checked here.
    for (int e = 0; e <= int(Ease::InOutBack); ++e) {
        EXPECT_NEAR(EaseValue(Ease(e), 0), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(EaseValue(Ease(e), 1), 1.0f, 1e-6f) << e;
    }
}

class CodeTweenTest : public ::testing::Test {
protected:
    testing_support::Harness h;
};

TEST_F(CodeTweenTest, MoveToReachesTheWorldTargetAndCallsBack) {
    auto* parent = h.engine.CreateObject("Parent");
    parent->localPosition = {100, 0, 0};
    auto* effect = h.engine.CreateObject("Effect", parent);
    int done = 0;
    Tween::MoveTo(*effect, {0, 10, 0}, 0.5f)->OnComplete([&] { ++done; });
    // Fifteen steps cover 0.25 s, half the duration. The start in world space is x = 100 through
    // the parent, so halfway to (0, 10, 0) is (50, 5).
    h.Step(15);
    EXPECT_NEAR(effect->Position().x, 50.0f, 0.1f);
    EXPECT_NEAR(effect->Position().y, 5.0f, 0.01f);
    // One step more than the fifteen still due, so rounding in the summed frame times cannot leave
    // the tween just short of its end.
    h.Step(16);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(effect->Position(), Vec3(0, 10, 0));
    EXPECT_EQ(TweenRunner::For(h.engine).Count(), 0u);  // the runner lets go of finished code tweens
}

TEST_F(CodeTweenTest, MoveAlongKeepsAnEvenSpeedOverThePath) {
    auto* o = h.engine.CreateObject("Effect");
    // Legs of 3 and 1: a quarter of the time is three quarters along the first leg.
    Tween::MoveAlong(*o, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 1.0f);
    // The path is 4 units long and takes 1 s: 15 steps cover 1 unit, 30 more bring it to 3, the
    // corner, and the last 20 run past the end.
    h.Step(15);
    EXPECT_NEAR(o->Position().x, 1.0f, 0.01f);
    h.Step(30);
    EXPECT_NEAR(o->Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(o->Position().y, 0.0f, 0.01f);
    h.Step(20);
    EXPECT_EQ(o->Position(), Vec3(3, 1, 0));
}

TEST_F(CodeTweenTest, TweenOfADestroyedObjectIsDroppedUnheard) {
    auto* o = h.engine.CreateObject("Effect");
    int done = 0;
    std::shared_ptr<Tween> kept = Tween::ScaleTo(*o, {2, 2, 2}, 1);
    kept->OnComplete([&] { ++done; });
    h.Step(5);
    h.engine.Destroy(o);
    // Long enough to pass the 1 s duration, so a callback still pending would have fired by now.
    h.Step(100);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(kept->IsAlive());
    kept->Restart();  // a handle kept past its object does nothing
    kept->Complete();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(TweenRunner::For(h.engine).Count(), 0u);
}

TEST_F(CodeTweenTest, AThrowingTweenIsLoggedAndTheOthersRun) {
    auto* o = h.engine.CreateObject("Effect");
    auto bad = Tween::Custom(h.engine, o, 1, [](float) { throw std::runtime_error("boom"); });
    auto good = Tween::ScaleTo(*o, {0, 0, 0}, 0.1f);
    h.Step(10);
    EXPECT_EQ(o->localScale, Vec3(0, 0, 0));
    // One message for ten steps: the tween is killed at its first throw and not run again. The
    // name in the text is that of the object passed to Custom.
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{engine::texts::ExceptionIn("tween", "Effect", "boom")});
    EXPECT_TRUE(bad->IsKilled());
}

TEST_F(CodeTweenTest, ScaledAndUnscaledTime) {
    auto* a = h.engine.CreateObject("A");
    auto* b = h.engine.CreateObject("B");
    Tween::LocalMoveTo(*a, {1, 0, 0}, 1);
    Tween::LocalMoveTo(*b, {1, 0, 0}, 1)->SetUnscaled(true);
    // Stops scaled time after both tweens exist. Thirty steps then give A nothing and B half of
    // its 1 s.
    h.engine.Time().timeScale = 0;
    h.Step(30);
    EXPECT_EQ(a->localPosition.x, 0.0f);
    EXPECT_NEAR(b->localPosition.x, 0.5f, 1e-3f);
}

}  // namespace
