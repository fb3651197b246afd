// The completion queue: delivery on the main thread at the next frame, weak targets, thread-safe posting.
#include "engine/services/completion_queue.h"

#include <thread>

#include "service_fixture.h"

namespace {

using engine::services::CompletionQueue;
using services_test::ServicesTest;

// Checks the queue that carries service results back to game code. Post only stores a callback; a
// later h.Step drains the queue on the main thread, ahead of that frame's Update hooks. A callback
// may name a target object, and it is skipped if that object is gone by the time of the drain. The
// fixture uses the registry's own queue, while the lifetime test builds one separately to destroy
// it early.
class CompletionQueueTest : public ServicesTest {
protected:
    CompletionQueue& queue = services.Completions();
};

TEST_F(CompletionQueueTest, RunsOnlyWhenTheNextFrameDrainsItInPostingOrder) {
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(queue.Pending(), 2u);

    h.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Pending(), 0u);
    h.Step();
    EXPECT_EQ(ran.size(), 2u) << "a completion runs once";
}

TEST_F(CompletionQueueTest, RunsBeforeTheFramesUpdatesSoGameCodeSeesTheResultThatFrame) {
    std::vector<std::string> order;
    // Both callbacks append to one list, so the list shows which ran first within the frame.
    h.engine.AddPhaseHook(engine::Phase::Update, [&] { order.push_back("update"); });
    queue.Post([&] { order.push_back("completion"); });
    h.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"completion", "update"}));
}

TEST_F(CompletionQueueTest, PostedWhileDrainingWaitsForTheNextFrame) {
    int second = 0;
    // The first step runs the outer callback, which posts the inner one; the second step runs
    // that. Draining until empty would let a callback that reposts itself hold up the frame.
    queue.Post([&] { queue.Post([&] { ++second; }); });
    h.Step();
    EXPECT_EQ(second, 0);
    h.Step();
    EXPECT_EQ(second, 1);
}

TEST_F(CompletionQueueTest, SkipsACompletionWhoseTargetWasDestroyedAndRunsTheRest) {
    auto* gone = MakeTarget("Gone");
    auto* kept = MakeTarget("Kept");
    std::vector<std::string> ran;
    queue.Post([&] { ran.push_back("gone"); }, engine::Handle<engine::Object>(gone));
    queue.Post([&] { ran.push_back("kept"); }, engine::Handle<engine::Object>(kept));
    queue.Post([&] { ran.push_back("untargeted"); });

    h.engine.Destroy(gone);  // the destruction ends this frame, before the next frame's drain
    h.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept", "untargeted"}));
}

TEST_F(CompletionQueueTest, APostFromAnotherThreadRunsOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::vector<std::thread> workers;
    // ranOn can stay a plain variable, since the callbacks that write it run in the drain, after
    // the workers have joined.
    std::atomic<int> count{0};
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([&] {
            for (int j = 0; j < 100; ++j)
                queue.Post([&] {
                    ranOn = std::this_thread::get_id();
                    ++count;
                });
        });
    // Joining first means all 8 x 100 = 800 posts are in the queue before the single step.
    for (auto& w : workers) w.join();
    EXPECT_EQ(count.load(), 0);
    h.Step();
    EXPECT_EQ(count.load(), 800);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(CompletionQueueTest, AThrowingCompletionIsLoggedAndTheOthersStillRun) {
    int after = 0;
    queue.Post([] { throw std::runtime_error("boom"); });
    // Posted after the throwing callback, so it runs only if the exception is contained per
    // callback.
    queue.Post([&] { ++after; });
    h.Step();
    EXPECT_EQ(after, 1);
    ASSERT_EQ(Problems().size(), 1u);
    EXPECT_NE(Problems()[0].find("boom"), std::string::npos);
}

TEST(CompletionQueueLifetime, RemovesItsHookWhenItGoes) {
    // The harness sits outside the inner scope because it must outlive the queue hooked into it.
    testing_support::Harness h;
    int ran = 0;
    {
        CompletionQueue queue(h.engine);
        queue.Post([&] { ++ran; });
    }
    h.Step();  // a dangling hook would touch the destroyed queue (ASan would report it)
    EXPECT_EQ(ran, 0);
}

}  // namespace
