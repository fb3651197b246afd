// Resumable routines: C++20 coroutines owned by a component and resumed by the frame loop.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

struct RoutineTask;

/// A coroutine body. Start it with Component::StartRoutine, or `co_await` it inside another routine to run it nested.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        Handle continuation;  ///< the routine waiting on this nested one
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Awaiting a routine runs it nested: the caller goes on when it ends, with no frame lost if it never waits.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    [[nodiscard]] bool Valid() const { return static_cast<bool>(h_); }
    [[nodiscard]] Handle Raw() const { return h_; }
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }

private:
    Handle h_;
};

/// Names a started routine so it can be stopped or awaited; reads as finished once it has ended.
struct RoutineRef {
    std::uint64_t id = 0;
    [[nodiscard]] bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    // Awaiting a started routine waits until it has ended (tested at once).
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Until, While };

/// What a routine is waiting for; made by the wait functions below and awaited with `co_await`.
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const {}
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
/// Game (scaled) seconds.
[[nodiscard]] Wait Seconds(float seconds);
// g++ 12 destroys a temporary closure inside a `co_await` expression twice, so a condition whose captures have
// destructors (shared pointers, strings, functions) must be a named variable; the check makes that a compile error.
template <class F>
[[nodiscard]] Wait Until(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "name a condition whose captures have destructors before awaiting it");
    return Wait{WaitKind::Until, 0, std::function<bool()>(std::forward<F>(condition))};
}
template <class F>
[[nodiscard]] Wait While(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::decay_t<F>>,
                  "name a condition whose captures have destructors before awaiting it");
    return Wait{WaitKind::While, 0, std::function<bool()>(std::forward<F>(condition))};
}

}  // namespace engine
