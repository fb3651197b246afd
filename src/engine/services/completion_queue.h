// The main-thread completion queue: service results posted from any thread run during the next frame's input phase.
#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Engine;
}

namespace engine::services {

/// Whether a completion aimed at `target` should still run: no target was given, or the target exists and is not
/// being destroyed (a destroy request already stops its routines and per-frame calls, so it hears no result either).
[[nodiscard]] bool TargetWanted(const Handle<Object>& target);

/// Owns the completions waiting for the main thread. Posting is thread-safe; draining happens in the engine's
/// Phase::Input hook, so a completion never runs inside the service call that caused it. The engine must outlive
/// the queue (the queue removes its hook when it goes).
class CompletionQueue {
public:
    explicit CompletionQueue(Engine& engine);
    ~CompletionQueue();
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

    /// Queues a completion. With a set target it is skipped when, by the time it runs, the target is destroyed or
    /// its destruction has been requested.
    void Post(std::function<void()> completion, Handle<Object> target = {});
    [[nodiscard]] std::size_t Pending() const;
    /// Runs what was posted before this call, in posting order; anything posted meanwhile waits for the next drain.
    void Drain();

private:
    struct Entry {
        std::function<void()> completion;
        Handle<Object> target;
    };
    Engine& engine_;
    int hook_;
    mutable std::mutex mutex_;
    std::vector<Entry> pending_;
};

}  // namespace engine::services
