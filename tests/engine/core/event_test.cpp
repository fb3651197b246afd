// Events and authored calls: order, snapshots, owners, failures and overloads.
#include "engine/event/event.h"

#include <gtest/gtest.h>

#include "support/harness.h"

using namespace engine;
using testing_support::Harness;
using Journal = std::vector<std::string>;

namespace {

// A component whose methods write down their calls. The two Set overloads leave different words,
// so the journal shows which one ran.
struct Target : Component {
    // Not owned, and null until a test sets it; the recording methods use it unchecked, so it must
    // be set before one of them is called.
    Journal* journal = nullptr;
    void Ping() { journal->push_back("ping()"); }
    void Set(int v) { journal->push_back("int " + std::to_string(v)); }
    // Stores tenths as a whole number to keep the text exact: 2.5 becomes "float 25".
    void Set(float v) { journal->push_back("float " + std::to_string(static_cast<int>(v * 10))); }
    void Say(const std::string& s) { journal->push_back("say " + s); }
    void Fail() { throw std::runtime_error("call failed"); }
};

struct EventTest : ::testing::Test {
    Journal journal;  // outlives the engine, which records its teardown
    Harness h;
};

// Invoke works on the listeners present when it begins. The same callable added twice runs twice,
// each time at its own place in the order.
TEST_F(EventTest, ListenersRunInOrderDuplicatesTwiceOverASnapshot) {
    Event<int> e;
    auto a = [&](int v) { journal.push_back("a" + std::to_string(v)); };
    e.AddListener(a);
    e.AddListener([&](int v) {
        journal.push_back("b" + std::to_string(v));
        // Adds to the event while it is being invoked, which must neither upset the running loop
        // nor take part in it.
        e.AddListener([&](int) { journal.push_back("late"); });
    });
    e.AddListener(a);
    e.Invoke(1);
    EXPECT_EQ(journal, (Journal{"a1", "b1", "a1"}));
    journal.clear();
    // This round runs the "late" added by the first one and adds another, which would not be heard
    // before a third. Hence a single "late".
    e.Invoke(2);
    EXPECT_EQ(journal, (Journal{"a2", "b2", "a2", "late"}));
}

TEST_F(EventTest, AListenerOfADestroyedOwnerIsDropped) {
    Event<> e;
    auto* owner = h.engine.CreateObject("owner")->AddComponent<Target>();
    // Naming an owner ties the listener to that component's life, so nobody has to remove it by
    // hand.
    e.AddListener(owner, [&] { journal.push_back("owned"); });
    e.Invoke();
    h.engine.Destroy(&owner->GetObject());
    h.Step();
    e.Invoke();
    EXPECT_EQ(journal, (Journal{"owned"}));
    // The dead listener is taken out of the list, not merely skipped, so it does not pile up.
    EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST_F(EventTest, AThrowingListenerDoesNotStopTheRest) {
    Event<const void*> e;  // a null argument is legal
    e.AddListener([](const void*) { throw std::runtime_error("listener failed"); });
    e.AddListener([&](const void* p) { journal.push_back(p ? "item" : "null"); });
    e.Invoke(nullptr);
    EXPECT_EQ(journal, (Journal{"null"}));
    // The exception ends up as one log entry and does not reach the caller of Invoke.
    ASSERT_EQ(h.log.Problems().size(), 1u);
}

// Calls described by type name, operation name and argument are matched to registered methods,
// then run in order past a destroyed target and a throwing one.
TEST_F(EventTest, AuthoredCallsPickOverloadsByArgumentKindAndSkipDestroyedTargets) {
    BindingRegistry reg;
    reg.Register<Target>("Target", "Ping", &Target::Ping);
    // The argument type is given explicitly because the address of Set alone is ambiguous between
    // its overloads. Both share one operation name, and the kind of argument decides between them
    // later.
    reg.Register<Target, void, int>("Target", "Set", &Target::Set);
    reg.Register<Target, void, float>("Target", "Set", &Target::Set);
    reg.Register<Target, void, const std::string&>("Target", "Say", &Target::Say);
    reg.Register<Target>("Target", "Fail", &Target::Fail);

    auto* t = h.engine.CreateObject("t")->AddComponent<Target>();
    t->journal = &journal;
    auto* gone = h.engine.CreateObject("gone")->AddComponent<Target>();
    gone->journal = &journal;

    Event<> e;
    auto add = [&](Object* target, const char* op, Argument arg) {
        AuthoredCall call;
        // On failure this returns from the lambda only, so the call is not added but the test goes
        // on.
        ASSERT_TRUE(reg.MakeCall(Handle<Object>(target), "Target", op, std::move(arg), call));
        e.AddCall(std::move(call));
    };
    add(t, "Set", 3);
    add(&gone->GetObject(), "Ping", {});  // bound through the scene object: the component is looked up on it
    add(t, "Fail", {});
    add(t, "Set", 2.5f);
    add(t, "Say", std::string("hi"));
    h.engine.Destroy(&gone->GetObject());
    h.Step();
    e.Invoke();
    EXPECT_EQ(journal, (Journal{"int 3", "float 25", "say hi"}));
    // Only the throwing call is logged. The call on the destroyed object is dropped silently,
    // which is why no "ping()" appears above either.
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{"Exception in authored call of 't': call failed"}));

    AuthoredCall unused;
    // Neither overload of Set takes text, so no call is made and the answer is false, with no
    // exception.
    EXPECT_FALSE(reg.MakeCall(Handle<Object>(t), "Target", "Set", std::string("x"), unused));
}

}  // namespace
