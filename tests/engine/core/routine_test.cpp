// Routines: when they start, wait, resume and stop.
#include <memory>

#include <gtest/gtest.h>

#include "engine/texts.h"
#include "support/harness.h"

using namespace engine;
using testing_support::Harness;
using Journal = std::vector<std::string>;

namespace {

// Checks routines through the trace they leave: a routine appends words to the journal, the test
// advances whole frames with h.Step(), and the journal must then match exactly. The fixture
// supplies the engine harness, one host component that owns the routines, and Steps, a ready-made
// routine with a chosen wait and count. Some tests clear the journal after starting, so that only
// entries from later frames are compared.
struct Host : Component {};

struct RoutineTest : ::testing::Test {
    Journal journal;  // outlives the engine, which records its teardown
    Harness h;
    // Must stay below h: members are initialised in declaration order, and this one is created
    // through the engine.
    Host* host = h.engine.CreateObject("host")->AddComponent<Host>();

    // Writes one entry before each wait and "end" after the last, so count waits give count + 1
    // entries: tag "r" with count 2 gives r0, r1, rend. The parameters are taken by value because
    // the coroutine outlives the call that made it.
    Routine Steps(std::string tag, Wait wait, int count) {
        for (int i = 0; i < count; ++i) {
            journal.push_back(tag + std::to_string(i));
            // Awaits a fresh copy each time round, so the parameter stays as it was given for the
            // next pass.
            co_await Wait(wait);
        }
        journal.push_back(tag + "end");
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    host->StartRoutine(Steps("r", NextFrame(), 2));
    EXPECT_EQ(journal, (Journal{"r0"}));
    h.Step();
    EXPECT_EQ(journal, (Journal{"r0", "r1"}));
    h.Step();
    EXPECT_EQ(journal, (Journal{"r0", "r1", "rend"}));
}

TEST_F(RoutineTest, WaitsResumeInTheOrderTheyStartedWaiting) {
    host->StartRoutine(Steps("a", NextFrame(), 1));
    // This condition never holds, so "b" stays waiting between "a" and "c". It must neither hold
    // up "c" nor write its own end.
    host->StartRoutine(Steps("b", Until([] { return false; }), 1));
    host->StartRoutine(Steps("c", NextFrame(), 1));
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (Journal{"aend", "cend"}));
}

TEST_F(RoutineTest, SecondsCountGameTime) {
    host->StartRoutine(Steps("s", Seconds(1.0f), 1));
    int frames = 0;
    // The start call already wrote "s0", so the loop ends when "send" makes two entries. The limit
    // of 200 keeps a wait that never resumes from hanging the test.
    while (journal.size() < 2 && frames < 200) {
        h.Step();
        ++frames;
    }
    // One second of game time is 60 steps, so a harness step counts as a sixtieth of a second.
    EXPECT_EQ(frames, 60);
}

TEST_F(RoutineTest, AnEndOfFrameWaitIssuedAtTheEndOfAFrameIsForTheNextFramesEnd) {
    long long resumedAt[2] = {-1, -1};
    // A coroutine lambda reaches its captures through the lambda object, not through copies in its
    // own frame. The lambda is therefore a named local that lives through the steps below.
    auto body = [&]() -> Routine {
        co_await EndOfFrame();
        resumedAt[0] = h.engine.Time().frameCount;
        co_await EndOfFrame();
        resumedAt[1] = h.engine.Time().frameCount;
    };
    host->StartRoutine(body());
    h.Step(3);
    // The first wait is issued before any frame has run and ends with frame 1. The second is
    // issued during that same frame end and must not be served by it, so it ends with frame 2.
    EXPECT_EQ(resumedAt[0], 1);
    EXPECT_EQ(resumedAt[1], 2);
}

TEST_F(RoutineTest, ConditionsAlreadyMetCostNoFrame) {
    auto body = [&]() -> Routine {
        co_await Until([] { return true; });
        co_await While([] { return false; });
        journal.push_back("through");
    };
    host->StartRoutine(body());
    // No frame has been stepped yet, so both awaits went straight on inside StartRoutine.
    EXPECT_EQ(journal, (Journal{"through"}));
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesAfterTheRunningStep) {
    auto body = [&]() -> Routine {
        journal.push_back("before");
        // Called from within the routine's own step. That step still runs on to its next co_await,
        // and only then is the routine gone.
        host->GetObject().SetActive(false);
        journal.push_back("step finishes");
        co_await NextFrame();
        journal.push_back("never");
    };
    host->StartRoutine(body());
    // Activating the object again must not revive the stopped routine, even over three more
    // frames.
    host->GetObject().SetActive(true);
    h.Step(3);
    EXPECT_EQ(journal, (Journal{"before", "step finishes"}));
    EXPECT_EQ(h.engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    host->GetObject().SetActive(false);
    // Calling Steps only creates the routine. Its body first runs in StartRoutine, so a refused
    // start leaves the journal empty.
    RoutineRef ref = host->StartRoutine(Steps("x", NextFrame(), 1));
    EXPECT_FALSE(ref.IsRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{texts::RoutineOnInactive("host")}));
}

TEST_F(RoutineTest, NestedRoutinesRunInlineAndResumeTheirCaller) {
    auto child = [&](int n) -> Routine {
        journal.push_back("child" + std::to_string(n));
        // With n = 0 the child never suspends and the parent continues in the same step. With n =
        // 1 it takes one frame, and the parent resumes in the frame in which the child ends.
        if (n > 0) co_await NextFrame();
        journal.push_back("child" + std::to_string(n) + " done");
    };
    auto parent = [&]() -> Routine {
        co_await child(0);  // never waits: no frame lost
        journal.push_back("after 0");
        co_await child(1);
        journal.push_back("after 1");
    };
    host->StartRoutine(parent());
    EXPECT_EQ(journal, (Journal{"child0", "child0 done", "after 0", "child1"}));
    h.Step();
    EXPECT_EQ(journal.back(), "after 1");
}

TEST_F(RoutineTest, AwaitingAStartedRoutineWaitsForItsEnd) {
    RoutineRef inner = host->StartRoutine(Steps("in", NextFrame(), 2));
    // The reference is captured by value, and the inner routine has already written "in0" by now.
    // Its two waits end in frames 1 and 2, so "outer" can only come after "inend".
    auto outer = [&, inner]() -> Routine {
        co_await inner;
        journal.push_back("outer");
    };
    host->StartRoutine(outer());
    h.Step(3);
    EXPECT_EQ(journal, (Journal{"in0", "in1", "inend", "outer"}));
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
    auto* other = h.engine.CreateObject("other")->AddComponent<Host>();
    host->StartRoutine(Steps("a", NextFrame(), 5));
    other->StartRoutine(Steps("b", NextFrame(), 1));
    host->StopAllRoutines();
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (Journal{"bend"}));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    auto bad = [&]() -> Routine {
        // Waiting first makes the throw happen while a frame resumes routines, with "ok" still due
        // in the same frame.
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    host->StartRoutine(bad());
    host->StartRoutine(Steps("ok", NextFrame(), 2));
    h.Step(3);
    EXPECT_EQ(journal, (Journal{"ok0", "ok1", "okend"}));
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{"Exception in routine of 'host': broken"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutinesAtOnce) {
    host->StartRoutine(Steps("d", NextFrame(), 3));
    // No frame has run since the start, so a routine that outlived its owner would write "d1" in
    // the steps below.
    h.engine.Destroy(&host->GetObject());
    journal.clear();
    h.Step(2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

// Conditions and nested routines that own heap state: the shapes that must survive the compiler's coroutine lowering.
TEST_F(RoutineTest, NamedConditionsAndNestedRoutinesKeepWhatTheyOwn) {
    bool go = false;
    auto child = [&](std::string word, std::shared_ptr<int> n) -> Routine {
        co_await NextFrame();
        journal.push_back(word + std::to_string(*n));
    };
    auto parent = [&]() -> Routine {
        auto owned = std::make_shared<int>(7);
        // The condition holds its own share of the integer, which must stay valid while the wait
        // is checked over several frames.
        auto ready = [owned, &go] { return go && *owned == 7; };
        co_await Until(ready);
        co_await child(std::string("child "), owned);
        // Two owners remain here: the local pointer and the copy inside ready. The copies made for
        // the wait and for the child's parameter must be released by now, or the count would be
        // higher.
        journal.push_back("parent " + std::to_string(owned.use_count()));
    };
    host->StartRoutine(parent());
    // This frame runs with go still false, so the condition has to be kept and tested again later.
    h.Step();
    go = true;
    h.Step(3);
    EXPECT_EQ(journal, (Journal{"child 7", "parent 2"}));
}

}  // namespace
