// The routine scheduler: owns every running routine and resumes them in the frame phases that wait for them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {

class Component;
class RoutineScheduler;

/// One started routine: the outermost coroutine and the innermost one currently suspended.
struct RoutineTask {
    std::uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Handle<Component> ownerHandle;
    Routine top;
    Routine::Handle leaf;
    Wait wait;
    double wakeTime = 0;
    bool running = false;
    bool stopped = false;
    bool queued = false;
    std::size_t slot = 0;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const double& gameTime) : time_(gameTime) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineRef Start(Component& owner, Routine routine);
    void Stop(RoutineRef ref);
    void StopAll(Component& owner);
    [[nodiscard]] bool IsRunning(std::uint64_t id) const;
    [[nodiscard]] std::size_t Count() const { return tasks_.size(); }

    /// Phase 6: routines waiting for the next frame, seconds or a condition, in the order they started waiting.
    void RunFrameWaits();
    /// Phase 9: routines waiting for the end of the frame; a wait issued meanwhile is for the next frame's end.
    void RunEndOfFrameWaits();

    // Called by the awaiters.
    void Enqueue(RoutineTask& task);

private:
    void Resume(RoutineTask& task);
    void Free(RoutineTask& task);
    void StopTask(RoutineTask& task);
    void RunQueue(std::vector<RoutineTask*>& queue, bool endOfFrame);

    const double& time_;
    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<std::uint64_t, RoutineTask*> byId_;
    std::vector<RoutineTask*> frameQueue_;
    std::vector<RoutineTask*> endQueue_;
    std::vector<RoutineTask*> scratch_;
};

}  // namespace engine
