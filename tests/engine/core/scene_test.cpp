// Scene loading: deferred requests, refusals and kept objects.
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/texts.h"
#include "support/harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

// Follows scene changes through the active index and through looking up objects by name. The
// fixture registers two scenes that each create one distinctly named object, then builds scene 0
// at once with LoadSceneNow, while LoadScene only leaves a request for the end of the frame.
// Counter supplies a routine that adds one to an outside integer per frame, which shows whether a
// kept object's routines go on after a load.
struct Counter : Component {
    // Must be set before Tick is started, because the first increment runs inside StartRoutine.
    int* ticks = nullptr;
    Routine Tick() {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

struct SceneTest : ::testing::Test {
    Harness h;
    SceneTest() {
        h.engine.RegisterScene(0, "Title", [](Engine& e) { e.CreateObject("title object"); });
        h.engine.RegisterScene(1, "Farm", [](Engine& e) { e.CreateObject("farm object"); });
        h.engine.LoadSceneNow(0);
    }
};

TEST_F(SceneTest, ALoadRequestLetsTheCallerGoOnAndHappensAtTheFrameEnd) {
    bool afterRequest = false;
    int hook = h.engine.AddPhaseHook(Phase::Update, [&] {
        // Makes the request only once, while scene 0 is active and nothing is pending.
        if (!h.engine.LoadPending() && h.engine.ActiveSceneIndex() == 0) {
            h.engine.LoadScene("Farm");
            // The old scene's object can still be found straight after the request, so nothing is
            // torn down under the caller.
            afterRequest = h.engine.FindObject("title object") != nullptr;
        }
    });
    h.Step();
    h.engine.RemovePhaseHook(hook);
    EXPECT_TRUE(afterRequest);
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 1);
    EXPECT_EQ(h.engine.FindObject("title object"), nullptr);
    EXPECT_NE(h.engine.FindObject("farm object"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndLogged) {
    EXPECT_FALSE(h.engine.LoadScene(7));
    EXPECT_FALSE(h.engine.LoadScene("Nowhere"));
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 0);
    EXPECT_EQ(h.log.Problems(),
              (std::vector<std::string>{texts::UnknownSceneIndex(7), texts::UnknownSceneName("Nowhere")}));
}

TEST_F(SceneTest, AThrowingBuildIsLoggedAndEndsTheProgramInsteadOfPlayingWhatItLeft) {
    h.engine.RegisterScene(2, "Broken", [](Engine& e) {
        e.CreateObject("half");
        throw std::runtime_error("no villagers");
    });
    EXPECT_FALSE(h.engine.SceneBuildFailed());
    // The call returns true because the scene is known; the failed build shows in SceneBuildFailed
    // and in the quit request.
    ASSERT_TRUE(h.engine.LoadSceneNow("Broken"));
    EXPECT_TRUE(h.engine.SceneBuildFailed());
    EXPECT_TRUE(h.engine.QuitRequested());
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{texts::ExceptionIn("scene build", "?", "no villagers")}));
}

TEST_F(SceneTest, KeptObjectsSurviveWithTheirRoutinesAndADetachedChildStaysKept) {
    int ticks = 0;
    auto* kept = h.engine.CreateObject("kept");
    h.engine.DontDestroyOnLoad(kept);
    auto* child = h.engine.CreateObject("child", kept);
    auto* counter = kept->AddComponent<Counter>();
    counter->ticks = &ticks;
    counter->StartRoutine(counter->Tick());
    // The child was never marked as kept itself; it was covered by its parent. Detaching it must
    // not lose that.
    child->SetParent(nullptr);
    h.engine.LoadScene(1);
    h.Step();
    // Read after the load, so ticks up to that point don't matter and two more frames must add
    // exactly two.
    int before = ticks;
    h.Step(2);
    EXPECT_EQ(ticks, before + 2);
    EXPECT_NE(h.engine.FindObject("kept"), nullptr);
    EXPECT_NE(h.engine.FindObject("child"), nullptr);
    // A second load shows that the detached child is kept for good, not just for one change.
    h.engine.LoadScene(0);
    h.Step();
    EXPECT_NE(h.engine.FindObject("child"), nullptr);
}

}  // namespace
