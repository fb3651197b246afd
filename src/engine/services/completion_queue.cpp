// Delivery of service completions on the main thread.
#include "engine/services/completion_queue.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace engine::services {

// Carries service results from any thread to the main thread. Post stores a completion under the
// mutex, and the input phase hook calls Drain, which takes the whole batch and asks TargetWanted
// about each entry before running it.
bool TargetWanted(const Handle<Object>& target) {
    if (!target.IsSet()) return true;
    Object* object = target.Get();
    if (!object) return false;
    if (auto* so = dynamic_cast<SceneObject*>(object)) return !so->IsDestroyRequested();
    if (auto* c = dynamic_cast<Component*>(object)) return !c->IsDestroyRequested();
    return true;
}

CompletionQueue::CompletionQueue(Engine& engine)
    : engine_(engine), hook_(engine.AddPhaseHook(Phase::Input, [this] { Drain(); })) {}

CompletionQueue::~CompletionQueue() { engine_.RemovePhaseHook(hook_); }

void CompletionQueue::Post(std::function<void()> completion, Handle<Object> target) {
    // An empty function is dropped here, so Drain can call every entry.
    if (!completion) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(Entry{std::move(completion), target});
}

std::size_t CompletionQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void CompletionQueue::Drain() {
    std::vector<Entry> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    // The lock is released by now, so a completion may call Post without deadlocking.
    for (auto& entry : batch) {
        // Tested per entry, because an earlier completion in the batch may have destroyed this
        // target.
        if (!TargetWanted(entry.target)) continue;
        Guarded("service completion", entry.target.Get(), entry.completion);
    }
}

}  // namespace engine::services
