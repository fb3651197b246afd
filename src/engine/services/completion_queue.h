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

/// Owns the completions waiting for the main thread. Posting is thread-safe; draining happens in the engine's
/// Phase::Input hook, so a completion never runs inside the service call that caused it. The engine must outlive
/// the queue (the queue removes its hook when it goes).
class CompletionQueue {
public:
    explicit CompletionQueue(Engine& engine);
    ~CompletionQueue();
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

    /// Queues a completion. With a set target it is skipped when the target has been destroyed by the time it runs.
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
