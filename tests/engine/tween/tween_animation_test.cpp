// Authored tween animations: restart, pause, backwards, delay, loops, ids, fade and colour targets, and drops.
#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include "engine/event/authored.h"
#include "engine/render/tintable.h"
#include "engine/tween/tween_texts.h"
#include "support/harness.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::SceneObject;
using engine::TweenAnimation;
using engine::TweenKind;
using engine::TweenRunner;
using engine::Vec3;

/// A colour and alpha holder standing in for images and group fades.
class Swatch final : public engine::Component, public engine::Tintable, public engine::Fadable {
public:
    [[nodiscard]] Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    [[nodiscard]] float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    Color color = Color::White();
    float alpha = 1;
};

/// Counts the three events of an animation.
struct EventCounts {
    int start = 0, complete = 0, rewind = 0;
    // The listeners capture this object's address, so it must stay where it is, uncopied, for as
    // long as the animation can raise events.
    void Watch(TweenAnimation& a) {
        a.onStart.AddListener([this] { ++start; });
        a.onComplete.AddListener([this] { ++complete; });
        a.onRewind.AddListener([this] { ++rewind; });
    }
};

class TweenAnimationTest : public ::testing::Test {
protected:
    /// A linear scale animation from 0 to 1 over one second, on a fresh object.
    TweenAnimation* ScaleUp(SceneObject* object = nullptr) {
        // Given an object, it adds one more animation to it, which lets a test put several on the
        // same object.
        if (!object) object = h.engine.CreateObject("Popup");
        auto* a = object->AddComponent<TweenAnimation>();
        a->kind = TweenKind::Scale;
        a->useFrom = true;
        a->fromVector = {0, 0, 0};
        a->toVector = {1, 1, 1};
        a->duration = 1;
        // With linear ease the scale equals the elapsed share of the duration, so expected values
        // can be read off the frame count.
        a->ease = Ease::Linear;
        return a;
    }
    // The expectations count on 60 frames to a second: Step(30) is half of a one-second animation.
    testing_support::Harness h;
};

TEST_F(TweenAnimationTest, RestartFiresStartAtOnceAndRunsOnAnInactiveTarget) {
    auto* a = ScaleUp();
    SceneObject& popup = a->GetObject();
    popup.SetActive(false);
    // A scale that is neither end of the animation, so the start value written by the restart can
    // be told apart from what was there.
    popup.localScale = {5, 5, 5};
    EventCounts counts;
    counts.Watch(*a);
    // Starts as true, so the check below also fails if the listener does not run at all.
    bool activeSeenByStart = true;
    a->onStart.AddListener([&] { activeSeenByStart = popup.ActiveSelf(); });

    a->DORestart();
    EXPECT_EQ(counts.start, 1);  // inside the call, before any frame
    EXPECT_FALSE(activeSeenByStart);
    EXPECT_EQ(popup.localScale, Vec3(0, 0, 0));  // the start value is written at once

    h.Step(30);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_NEAR(popup.localScale.x, 0.5f, 1e-3f);
    // 61 frames in all, one more than the 60 of the duration, so that a small error in the summed
    // frame times cannot leave the end out of reach.
    h.Step(31);
    EXPECT_EQ(popup.localScale, Vec3(1, 1, 1));
    EXPECT_EQ(counts.complete, 1);
    EXPECT_FALSE(a->IsPlaying());
    // A finished animation leaves the runner; otherwise it would be visited in each later frame.
    EXPECT_EQ(TweenRunner::For(h.engine).Count(), 0u);

    // A second restart goes back to the start and fires again.
    a->DORestart();
    EXPECT_EQ(counts.start, 2);
    EXPECT_EQ(popup.localScale, Vec3(0, 0, 0));
}

TEST_F(TweenAnimationTest, PopupShownAndHiddenThroughItsEvents) {
    // The pattern every pop-up uses: the show animation's start switches it on, its way back switches it off.
    auto* a = ScaleUp();
    SceneObject& popup = a->GetObject();
    popup.SetActive(false);
    a->onStart.AddListener([&] { popup.SetActive(true); });
    a->onRewind.AddListener([&] { popup.SetActive(false); });

    a->DORestart();
    EXPECT_TRUE(popup.ActiveInHierarchy());
    h.Step(20);
    a->DOPlayBackwards();  // from where it stands
    // 20 frames were played forward, so 19 back stop just short of the start and the pop-up must
    // still be on. The next two go past it, raise the rewind event and switch it off.
    h.Step(19);
    EXPECT_TRUE(popup.ActiveInHierarchy());
    h.Step(2);
    EXPECT_FALSE(popup.ActiveInHierarchy());
    EXPECT_EQ(popup.localScale, Vec3(0, 0, 0));
}

TEST_F(TweenAnimationTest, BackwardsReachesTheStartAndRaisesRewindOnce) {
    auto* a = ScaleUp();
    EventCounts counts;
    counts.Watch(*a);

    a->DOPlayBackwards();  // never played: already at the start, nothing to do
    h.Step(5);
    EXPECT_EQ(counts.rewind, 0);
    EXPECT_FALSE(a->IsPlaying());

    a->DORestart();
    // Ten frames more than needed: the animation has completed and rests at its end value, from
    // which it can be sent back.
    h.Step(70);
    ASSERT_EQ(counts.complete, 1);
    a->DOPlayBackwards();
    EXPECT_TRUE(a->IsBackwards());
    h.Step(30);
    EXPECT_NEAR(a->GetObject().localScale.x, 0.5f, 1e-3f);
    EXPECT_EQ(counts.rewind, 0);
    // 70 frames backwards in all against the 60 needed; the surplus must not raise the event a
    // second time.
    h.Step(40);
    EXPECT_EQ(counts.rewind, 1);
    EXPECT_EQ(a->GetObject().localScale, Vec3(0, 0, 0));
    EXPECT_FALSE(a->IsPlaying());
    // The way back raises neither the start nor the complete event; both counts are still those of
    // the forward run.
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.complete, 1);

    // Forward again from the start counts as a new start.
    a->DOPlayForward();
    EXPECT_EQ(counts.start, 2);
}

TEST_F(TweenAnimationTest, PauseHoldsAndPlayResumes) {
    auto* a = ScaleUp();
    EventCounts counts;
    counts.Watch(*a);
    a->DORestart();
    h.Step(15);
    a->DOPause();
    float held = a->GetObject().localScale.x;
    // Twice the duration passes while paused. The exact comparison below holds just if nothing is
    // written during the pause, and the runner no longer counts the animation.
    h.Step(120);
    EXPECT_EQ(a->GetObject().localScale.x, held);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_EQ(TweenRunner::For(h.engine).Count(), 0u);

    a->DOPlay();
    EXPECT_EQ(counts.start, 1);  // a resume is no new start
    // The 15 frames before the pause count: 15 + 44 = 59 is still short of 60, and two more bring
    // the end.
    h.Step(44);
    EXPECT_EQ(counts.complete, 0);
    h.Step(2);
    EXPECT_EQ(counts.complete, 1);
    EXPECT_EQ(a->GetObject().localScale, Vec3(1, 1, 1));
}

TEST_F(TweenAnimationTest, DelayHoldsTheStartValue) {
    auto* a = ScaleUp();
    a->delay = 0.5f;
    EventCounts counts;
    counts.Watch(*a);
    a->DORestart();
    // The start event comes with the call, not after the delay has run out.
    EXPECT_EQ(counts.start, 1);
    // 29 frames are just under the delay of 30, so the start value must still stand.
    h.Step(29);
    EXPECT_EQ(a->GetObject().localScale, Vec3(0, 0, 0));
    h.Step(31);  // 1 s in: half a second of play
    EXPECT_NEAR(a->GetObject().localScale.x, 0.5f, 1e-3f);
    // 91 frames in all, just past the 30 of delay and the 60 of play.
    h.Step(31);
    EXPECT_EQ(counts.complete, 1);

    // A restart waits out the delay again.
    a->DORestart();
    h.Step(20);
    EXPECT_EQ(a->GetObject().localScale, Vec3(0, 0, 0));
}

TEST_F(TweenAnimationTest, CompleteAndRewindJumpWithTheirEvents) {
    auto* a = ScaleUp();
    EventCounts counts;
    counts.Watch(*a);
    a->DORestart();
    h.Step(10);
    // Jumps from a sixth of the way to the end at once, without waiting for a frame.
    a->DOComplete();
    EXPECT_EQ(a->GetObject().localScale, Vec3(1, 1, 1));
    EXPECT_EQ(counts.complete, 1);
    a->DOComplete();  // already there
    EXPECT_EQ(counts.complete, 1);
    a->DORewind();
    EXPECT_EQ(a->GetObject().localScale, Vec3(0, 0, 0));
    EXPECT_EQ(counts.rewind, 1);
    // Already at the start, so a second rewind raises no event, just as a second complete raised
    // none.
    a->DORewind();
    EXPECT_EQ(counts.rewind, 1);
    h.Step(10);
    EXPECT_EQ(a->GetObject().localScale, Vec3(0, 0, 0));  // a rewind stops
}

TEST_F(TweenAnimationTest, DestroyedTargetIsDroppedWithoutEvents) {
    // The animation sits on one object and moves another; either going away ends it.
    SceneObject* holder = h.engine.CreateObject("Holder");
    SceneObject* mover = h.engine.CreateObject("Mover");
    auto* a = holder->AddComponent<TweenAnimation>();
    a->target = mover;
    a->kind = TweenKind::Move;
    a->toVector = {10, 0, 0};
    EventCounts counts;
    counts.Watch(*a);
    a->DORestart();
    // The second animation covers the other case: here the object that holds it is also the one it
    // moves.
    auto* own = ScaleUp();
    own->DORestart();
    h.Step(5);
    EXPECT_EQ(TweenRunner::For(h.engine).Count(), 2u);

    h.engine.Destroy(mover);
    h.engine.Destroy(&own->GetObject());
    // Read before the step, while the object can still be reached after the request to destroy it;
    // the later check that it is above 0 proves the move was really under way.
    float x = mover->localPosition.x;
    h.Step();  // destroy requested this frame: no further writes
    EXPECT_EQ(TweenRunner::For(h.engine).Count(), 0u);
    h.Step(80);
    EXPECT_EQ(counts.complete, 0);
    EXPECT_GT(x, 0.0f);
    a->DORestart();  // its target is gone: refused quietly
    // The holder and its animation are still alive, but the refused restart raises no start event
    // and logs nothing.
    EXPECT_EQ(counts.start, 1);
    h.Step(5);
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(TweenAnimationTest, LoopsRestartOrYoyo) {
    struct Case {
        engine::LoopType type;
        int loops;
        int frames;
        float expected;
    };
    // A play lasts 60 frames. Yoyo at 75 has gone 60 up and 15 back, so it stands at 1 - 0.25 =
    // 0.75. At 150 the endless one is 30 frames into its third play, which runs upwards again, so
    // it stands at 0.5.
    const Case cases[] = {
        {engine::LoopType::Restart, 2, 90, 0.5f},  // halfway through the second play
        {engine::LoopType::Yoyo, 2, 90, 0.5f},     // halfway back
        {engine::LoopType::Yoyo, 2, 75, 0.75f},   {engine::LoopType::Restart, 3, 200, 1.0f},
        {engine::LoopType::Yoyo, 2, 200, 0.0f},   // a yoyo of two plays ends where it began
        {engine::LoopType::Yoyo, -1, 150, 0.5f},  // for ever: half of the third play
    };
    for (const auto& c : cases) {
        // A new object for each case, so animations left running by earlier cases do not write to
        // the scale under test.
        auto* a = ScaleUp();
        a->loops = c.loops;
        a->loopType = c.type;
        a->DORestart();
        h.Step(c.frames);
        EXPECT_NEAR(a->GetObject().localScale.x, c.expected, 2e-3f) << c.loops << " loops, " << c.frames << " frames";
        // Still playing while the loops are endless or the frames fall short of all plays: 90 is
        // below 2 * 60, but 200 is beyond 3 * 60.
        EXPECT_EQ(a->IsPlaying(), c.loops < 0 || c.frames < c.loops * 60);
    }
}

TEST_F(TweenAnimationTest, ByIdActsOnEveryMatchingAnimationOfTheObject) {
    SceneObject* slot = h.engine.CreateObject("Slot");
    auto* show1 = ScaleUp(slot);
    auto* show2 = ScaleUp(slot);
    auto* hide = ScaleUp(slot);
    show1->id = "show";
    show2->id = "show";
    hide->id = "hide";
    EventCounts s1, s2, hd;
    s1.Watch(*show1);
    s2.Watch(*show2);
    hd.Watch(*hide);

    // Called on the animation whose own id does not match: the caller just names the object, and
    // the id picks the animations on it.
    hide->DORestartById("show");
    EXPECT_EQ(s1.start, 1);
    EXPECT_EQ(s2.start, 1);
    EXPECT_EQ(hd.start, 0);
    EXPECT_EQ(TweenAnimation::WithId(*slot, "show").size(), 2u);
    EXPECT_EQ(TweenAnimation::FindById(*slot, "hide"), hide);
    EXPECT_EQ(TweenAnimation::FindById(*slot, "none"), nullptr);
    show1->DOPauseById("show");
    EXPECT_FALSE(show1->IsPlaying());
    EXPECT_FALSE(show2->IsPlaying());
    // Works on paused animations too, and on both of them, so the two counts add up to 2.
    show1->DOCompleteById("show");
    EXPECT_EQ(s1.complete + s2.complete, 2);
}

TEST_F(TweenAnimationTest, RelativeMoveKeepsItsFirstStartAndPlainScaleStartsFromAPreset) {
    auto* move = h.engine.CreateObject("Mover")->AddComponent<TweenAnimation>();
    // The target is an offset from here: x goes from 1 to 1 + 3 = 4 and y stays 2.
    move->GetObject().localPosition = {1, 2, 0};
    move->kind = TweenKind::Move;
    move->isRelative = true;
    move->toVector = {3, 0, 0};
    move->DORestart();
    h.Step(70);
    EXPECT_EQ(move->GetObject().localPosition, Vec3(4, 2, 0));
    // The start is remembered from the first run. Taking the current place instead would move the
    // object on to 7.
    move->DORestart();  // no drift: back to the first start
    EXPECT_EQ(move->GetObject().localPosition, Vec3(1, 2, 0));
    h.Step(70);
    EXPECT_EQ(move->GetObject().localPosition, Vec3(4, 2, 0));

    auto* scale = h.engine.CreateObject("Rent")->AddComponent<TweenAnimation>();
    scale->kind = TweenKind::Scale;
    scale->toVector = {1, 1, 1};
    scale->ease = Ease::Linear;
    // Without useFrom the first restart takes the current scale as its start, so the preset must
    // be in place before it. Halfway from 100 to 1 is 50.5.
    scale->GetObject().localScale = {100, 100, 100};  // preset before the replay
    scale->DORestart();
    h.Step(30);
    EXPECT_NEAR(scale->GetObject().localScale.x, 50.5f, 0.1f);
}

TEST_F(TweenAnimationTest, FadeAndColourDriveTheirInterfaces) {
    SceneObject* o = h.engine.CreateObject("Image");
    auto* swatch = o->AddComponent<Swatch>();
    auto* fade = o->AddComponent<TweenAnimation>();
    fade->kind = TweenKind::Fade;
    fade->useFrom = true;
    fade->fromAlpha = 0;
    fade->toAlpha = 1;
    fade->ease = Ease::Linear;
    auto* tint = o->AddComponent<TweenAnimation>();
    tint->kind = TweenKind::Color;
    // From the swatch's white to red: green falls from 1 to 0, so it is 0.5 halfway, while red
    // stays at 1 throughout.
    tint->toColor = {1, 0, 0, 1};
    tint->ease = Ease::Linear;
    fade->DORestart();
    tint->DORestart();
    EXPECT_EQ(swatch->alpha, 0.0f);
    h.Step(30);
    EXPECT_NEAR(swatch->alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(swatch->color.g, 0.5f, 1e-3f);
    EXPECT_EQ(swatch->color.r, 1.0f);
    h.Step(40);
    EXPECT_EQ(swatch->color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(h.log.Problems().empty());

    // Without a fadable component: one warning, no crash, the events still run.
    auto* bare = h.engine.CreateObject("Bare")->AddComponent<TweenAnimation>();
    bare->kind = TweenKind::Fade;
    EventCounts counts;
    counts.Watch(*bare);
    bare->DORestart();
    // The second restart must not repeat the warning. It also replaces the first run before that
    // could finish, which is why one completion is expected.
    bare->DORestart();
    h.Step(70);
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{engine::texts::TweenNoFadable("Bare")});
    EXPECT_EQ(counts.complete, 1);
}

TEST_F(TweenAnimationTest, AutoPlayStartsAtTheStartCall) {
    h.Build([&](engine::Engine&) {
        auto* a = ScaleUp();
        a->autoPlay = true;
    });
    auto* a = h.engine.FindComponent<TweenAnimation>();
    // Building the scene does not start the animation; the first frame does.
    EXPECT_FALSE(a->IsPlaying());
    h.Step();
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(TweenAnimationTest, AuthoredCallsReachTheOperationsByName) {
    engine::BindingRegistry registry;
    TweenAnimation::RegisterBindings(registry);
    auto* a = ScaleUp();
    a->id = "show";
    EventCounts counts;
    counts.Watch(*a);
    engine::AuthoredCall restart, backwards;
    // The first call is bound to the object and the second to the component itself, and both must
    // reach the animation. The argument is the id to look for.
    ASSERT_TRUE(registry.MakeCall(engine::Handle<engine::Object>(&a->GetObject()), "TweenAnimation", "DORestartById",
                                  std::string("show"), restart));
    ASSERT_TRUE(
        registry.MakeCall(engine::Handle<engine::Object>(a), "TweenAnimation", "DOPlayBackwards", {}, backwards));
    restart.Invoke();
    EXPECT_EQ(counts.start, 1);
    h.Step(10);
    backwards.Invoke();
    // Ten frames forward and eleven back, so the start is reached and the rewind event follows.
    h.Step(11);
    EXPECT_EQ(counts.rewind, 1);
}

TEST(TweenRunnerTest, EachEngineGetsItsOwnRunner) {
    // A runner must not outlive its engine: a later engine (often at the same address) starts clean.
    for (int round = 0; round < 3; ++round) {
        testing_support::Harness h;
        auto* a = h.engine.CreateObject("A")->AddComponent<TweenAnimation>();
        a->kind = TweenKind::Scale;
        a->toVector = {2, 2, 2};
        a->DORestart();
        // A runner carried over from an earlier round would still hold that round's animation, and
        // the count would be more than 1.
        EXPECT_EQ(TweenRunner::For(h.engine).Count(), 1u) << round;
        // The round ends with the animation still under way, so the engine is torn down while its
        // runner holds work.
        h.Step(3);
    }
}

}  // namespace
