// The lifecycle rows of the frame loop's contract, checked with a recording component.
#include <gtest/gtest.h>

#include "engine/core/recorder.h"
#include "support/harness.h"

using namespace engine;
using testing_support::Harness;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the engine, which records its teardown
    Harness h;
    // Creates an object holding one recorder that shares the fixture's journal. The tag serves as
    // both object name and journal prefix, so "a" logs "a.Awake".
    Recorder* Make(const std::string& tag, SceneObject* parent = nullptr) {
        auto* o = h.engine.CreateObject(tag, parent);
        return o->AddComponent<Recorder>(journal, tag);
    }
};

TEST_F(LifecycleTest, SceneLoadRunsEveryCreationAndEnableBeforeAnyStart) {
    h.engine.RegisterScene(0, "Main", [&](Engine&) {
        Make("a");
        Make("b");
    });
    // Loads at once, without a frame, so the journal here holds creation calls alone.
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    h.Step();
    // Both starts come before the first update: the frame finishes starting everything new before
    // it updates anything.
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, TemplateCopyRunsCreationBeforeTheCallerGoesOn) {
    Prefab prefab{"Slot", [&](SceneObject& root) {
                      // Adding the component does not wake it yet: "built" is recorded before
                      // "copy.Awake", so a builder can finish setting up the whole copy first.
                      root.AddComponent<Recorder>(journal, "copy");
                      journal.push_back("built");
                  }};
    SceneObject* copy = h.engine.Instantiate(prefab);
    journal.push_back("returned");
    EXPECT_EQ(copy->GetName(), "Slot(Clone)");
    EXPECT_EQ(journal, (Journal{"built", "copy.Awake", "copy.OnEnable", "returned"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForTheirFirstActivation) {
    auto* o = h.engine.CreateObject("idle");
    // Must come before the component is added; on an active object it would be woken on being
    // added.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>(journal, "idle");
    h.Step(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(o->GetComponent<Recorder>(), r);  // exists and can be called before activation
    o->SetActive(true);
    // Activation wakes and enables at once, without a step, but Start is still to come.
    EXPECT_EQ(journal, (Journal{"idle.Awake", "idle.OnEnable"}));
}

// Children follow their parent's state, while each keeps its own flag, so switching the parent
// back on restores just those that were on themselves.
TEST_F(LifecycleTest, ParentActivationDrivesEnableAndDisable) {
    Recorder* parent = Make("p");
    Recorder* child = Make("c", &parent->GetObject());
    Recorder* off = Make("off", &parent->GetObject());
    off->GetObject().SetActive(false);
    journal.clear();

    parent->GetObject().SetActive(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    // The child's own flag is still set; it is inactive only because its parent is.
    EXPECT_FALSE(child->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(child->GetObject().ActiveSelf());
    journal.clear();

    parent->GetObject().SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable", "c.OnEnable"}));  // "off" stays off and never wakes
}

TEST_F(LifecycleTest, StartComesBeforeTheFirstUpdateAndUpdatesNeedEnabledAndActive) {
    Recorder* r = Make("r");
    journal.clear();
    // Disabled before its first frame, so Start is still owed and must wait until the component is
    // enabled.
    r->SetEnabled(false);
    h.Step();
    EXPECT_EQ(journal, (Journal{"r.OnDisable"}));
    journal.clear();
    r->SetEnabled(true);
    h.Step();
    // Enabling is recorded at the call, while the held-back Start and the first Update both come
    // in the next frame.
    EXPECT_EQ(journal, (Journal{"r.OnEnable", "r.Start", "r.Update"}));
    journal.clear();
    r->GetObject().SetActive(false);
    h.Step();
    EXPECT_EQ(journal, (Journal{"r.OnDisable"}));
}

// A destroyed object exists until the end of its frame but gets no more updates, not even in the
// frame of the request.
TEST_F(LifecycleTest, DestroyIsDeferredAndNothingRunsAfterTheRequest) {
    Recorder* killer = Make("killer");
    Recorder* victim = Make("victim");
    Handle<Recorder> handle(victim);
    h.Step();
    journal.clear();
    bool existedAtFrameEnd = false;
    // The killer was created first and so updates first; the victim's update in the same frame is
    // still ahead and must be dropped.
    killer->onUpdate = [&] { h.engine.Destroy(&victim->GetObject()); };
    // Looks at the handle late in the frame, to show that removal has not happened by then.
    int hook = h.engine.AddPhaseHook(Phase::EndOfFrame, [&] { existedAtFrameEnd = static_cast<bool>(handle); });
    h.Step();
    // The hook refers to local variables of this test, so it must not outlive them.
    h.engine.RemovePhaseHook(hook);
    EXPECT_TRUE(existedAtFrameEnd);
    EXPECT_EQ(journal, (Journal{"killer.Update", "victim.OnDisable", "victim.OnDestroy"}));
    // The handle tells that its target is gone, where a plain pointer would be left dangling.
    EXPECT_FALSE(handle);
    EXPECT_EQ(h.engine.FindObject("victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    Recorder* r = Make("r");
    SceneObject* o = &r->GetObject();
    h.engine.Destroy(r);
    // Right after the request the lookup already hides the component, though it is removed from
    // the object only during the step.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    h.Step();
    EXPECT_EQ(o->Components().size(), 0u);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, ExceptionsInLifecycleCallsAreLoggedAndTheFrameGoesOn) {
    // Throws on each update. It is created before "good", so a frame cut short by the exception
    // would leave out "good.Update".
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    h.engine.CreateObject("bad")->AddComponent<Thrower>();
    Make("good");
    journal.clear();
    h.Step();
    EXPECT_EQ(journal, (Journal{"good.Start", "good.Update"}));
    // One frame gives one line, which names both the call and the object.
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{"Exception in Update of 'bad': boom"}));
}

// A change of parent adjusts the local position so that the object stays where it was in the
// world, and the new parent's active state applies at once.
TEST_F(LifecycleTest, ReparentingKeepsWorldPositionAndFollowsActivation) {
    auto* a = h.engine.CreateObject("a");
    a->localPosition = {10, 0};
    a->SetActive(false);
    Recorder* r = Make("r");
    r->GetObject().localPosition = {12, 3};
    journal.clear();
    r->GetObject().SetParent(a);
    EXPECT_EQ(journal, (Journal{"r.OnDisable"}));
    // World (12, 3) under a parent at (10, 0) gives local (2, 3).
    EXPECT_EQ(r->GetObject().localPosition, (Vec3{2, 3}));
    EXPECT_EQ(r->GetObject().Position(), (Vec3{12, 3}));
}

}  // namespace

namespace {

// Objects made by a scene builder wait until it returns, but a template copy wakes inside the
// Instantiate call, so the builder can use it straight away.
TEST_F(LifecycleTest, ACopyMadeDuringASceneBuildWakesBeforeTheBuilderGoesOn) {
    Prefab prefab{"Slot", [&](SceneObject& root) { root.AddComponent<Recorder>(journal, "copy"); }};
    h.engine.RegisterScene(0, "Main", [&](Engine& e) {
        Make("before");
        e.Instantiate(prefab);
        journal.push_back("builder goes on");
        Make("after");
    });
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    // "before" was created ahead of the copy yet wakes after it, because it waits with "after" for
    // the builder to finish. No frame has run, so there is no Start.
    EXPECT_EQ(journal, (Journal{"copy.Awake", "copy.OnEnable", "builder goes on", "before.Awake", "before.OnEnable",
                                "after.Awake", "after.OnEnable"}));
}

}  // namespace
