// How routines are started, resumed, stopped and freed.
#include "engine/routine/scheduler.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/guarded.h"
#include "engine/core/scene_object.h"
#include "engine/log.h"
#include "engine/texts.h"

namespace engine {

// Runs coroutines as tasks that advance one step at a time. Start creates a task and runs its
// first step at once; a co_await on a Wait records the suspended coroutine as the task's leaf and
// queues the task, and RunFrameWaits or RunEndOfFrameWaits later resumes that leaf through Resume.
// A routine awaiting another shares its task: the leaf moves to the child and returns to the
// parent when the child ends. The queues hold raw pointers into tasks_, so a stopped task that is
// still queued stays allocated until its entry is reached.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    if (auto parent = h.promise().continuation) return parent;
    // With no parent, control returns to the leaf.resume() call in RoutineScheduler::Resume, which
    // then finds the outermost coroutine done.
    return std::noop_coroutine();
}

// The child joins the parent's task and becomes its leaf before it runs, so a Wait inside it
// queues the same task. Returning its handle starts it at once, without going through a queue.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().task = parent.promise().task;
    h_.promise().continuation = parent;
    if (auto* task = parent.promise().task) task->leaf = h_;
    return h_;
}

void Routine::await_resume() {
    if (!h_) return;
    auto& p = h_.promise();
    // The leaf goes back to the parent before the rethrow, so it no longer names the finished
    // child even when the parent catches the error.
    if (p.task) p.task->leaf = p.continuation;
    if (p.error) std::rethrow_exception(p.error);
}

bool RoutineRef::IsRunning() const {
    auto* e = Engine::CurrentOrNull();
    // Ids start at 1, so 0 marks a reference that never got a routine.
    return e && id != 0 && e->Routines().IsRunning(id);
}

void RoutineRef::await_suspend(Routine::Handle h) const {
    auto id_ = id;
    Wait w{WaitKind::Until, 0, [id_] { return !RoutineRef{id_}.IsRunning(); }};
    w.await_suspend(h);
}

Wait NextFrame() { return Wait{WaitKind::NextFrame, 0, {}}; }
Wait EndOfFrame() { return Wait{WaitKind::EndOfFrame, 0, {}}; }
Wait Seconds(float s) { return Wait{WaitKind::Seconds, s, {}}; }

// Until and While test their condition here first, so one that is already satisfied, or empty,
// continues without suspending. The other kinds always suspend, even Seconds(0).
bool Wait::await_ready() const {
    if (kind == WaitKind::Until) return !condition || condition();
    if (kind == WaitKind::While) return !condition || !condition();
    return false;
}

void Wait::await_suspend(Routine::Handle h) {
    RoutineTask* task = h.promise().task;
    if (!task) return;  // an unstarted routine has nobody to resume it
    task->leaf = h;
    task->wait = std::move(*this);
    task->scheduler->Enqueue(*task);
}

RoutineScheduler::~RoutineScheduler() {
    // Frames are destroyed before the tasks so that locals of routines unwind while the scheduler still exists.
    for (auto& t : tasks_) t->top.Reset();
}

RoutineRef RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.GetObject().ActiveInHierarchy() || owner.IsDestroyRequested()) {
        Log::Error(texts::RoutineOnInactive(owner.GetName()), &owner);
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->scheduler = this;
    task->owner = &owner;
    task->ownerHandle = &owner;
    task->top = std::move(routine);
    task->leaf = task->top.Raw();
    task->top.Raw().promise().task = task.get();
    task->slot = tasks_.size();
    // The task lives on the heap behind a unique_ptr, so this reference, byId_ and the queue
    // entries stay valid when tasks_ grows or reorders.
    RoutineTask& t = *task;
    byId_[t.id] = &t;
    tasks_.push_back(std::move(task));
    ++owner.routineCount_;
    // Copied before the first step, because a routine that finishes in that step is freed inside
    // Resume.
    RoutineRef ref{t.id};
    Resume(t);
    return ref;
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it != byId_.end() && !it->second->stopped;
}

void RoutineScheduler::Enqueue(RoutineTask& task) {
    if (task.stopped) return;  // stopped during its own step: Resume frees it when the step returns
    task.queued = true;
    if (task.wait.kind == WaitKind::EndOfFrame) {
        endQueue_.push_back(&task);
    } else {
        // The deadline counts from the moment of queuing: at time 12, Seconds(1.5) wakes in the
        // first pass where time_ is at least 13.5.
        if (task.wait.kind == WaitKind::Seconds) task.wakeTime = time_ + task.wait.seconds;
        frameQueue_.push_back(&task);
    }
}

void RoutineScheduler::Resume(RoutineTask& task) {
    Component* owner = task.ownerHandle.Get();
    if (!owner || owner->IsDestroyRequested() || !owner->GetObject().ActiveInHierarchy()) {
        StopTask(task);
        return;
    }
    // While this is set, StopTask only marks the task, since a coroutine frame must not be
    // destroyed while it executes.
    task.running = true;
    // Cleared before the step, because the step may queue the task again and set it.
    task.queued = false;
    task.leaf.resume();
    task.running = false;
    auto top = task.top.Raw();
    if (task.stopped) {
        Free(task);
    } else if (top.done()) {
        // An error thrown in a nested routine arrives here too if no parent caught it on the way
        // up through await_resume. It is logged and ends only this task.
        if (auto err = top.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::Error(texts::ExceptionIn("routine", owner->GetName(), e.what()), owner);
            } catch (...) {
                Log::Error(texts::ExceptionIn("routine", owner->GetName(), "unknown exception"), owner);
            }
        }
        task.stopped = true;
        Free(task);
    }
}

void RoutineScheduler::StopTask(RoutineTask& task) {
    if (task.stopped) return;
    task.stopped = true;
    if (task.running) return;  // the step that is running finishes; Resume frees it afterwards
    // A queue still points at the task, so only the coroutine frames go now and the task object
    // remains.
    if (task.queued) {
        task.top.Reset();  // the queue entry is dropped when the queue next runs
    } else {
        Free(task);
    }
}

void RoutineScheduler::Free(RoutineTask& task) {
    if (Component* owner = task.ownerHandle.Get()) --owner->routineCount_;
    byId_.erase(task.id);
    // Copied because the move below destroys the task that the parameter refers to.
    std::size_t slot = task.slot;
    task.top.Reset();
    // The last task fills the gap, which avoids shifting the rest: freeing slot 1 of 5 moves the
    // task from slot 4 to slot 1 and updates its slot. The order of tasks_ therefore means
    // nothing.
    if (slot != tasks_.size() - 1) {
        tasks_[slot] = std::move(tasks_.back());
        tasks_[slot]->slot = slot;
    }
    tasks_.pop_back();
}

void RoutineScheduler::Stop(RoutineRef ref) {
    auto it = byId_.find(ref.id);
    if (it != byId_.end()) StopTask(*it->second);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.routineCount_ == 0) return;
    // Collected first, because StopTask can free a task and reorder tasks_ during the loop.
    std::vector<RoutineTask*> mine;
    for (auto& t : tasks_)
        if (t->owner == &owner && !t->stopped) mine.push_back(t.get());
    for (auto* t : mine) StopTask(*t);
}

void RoutineScheduler::RunQueue(std::vector<RoutineTask*>& queue, bool endOfFrame) {
    scratch_.clear();
    scratch_.swap(queue);  // waits issued from here on land in `queue` for a later pass
    std::vector<RoutineTask*> current;
    current.swap(scratch_);
    std::vector<RoutineTask*> kept;
    for (std::size_t i = 0; i < current.size(); ++i) {
        RoutineTask* t = current[i];
        // An earlier routine in this pass may have stopped this one. Its frame is gone by then, so
        // this test comes before the leaf is used.
        if (t->stopped) {
            t->queued = false;
            Free(*t);
            continue;
        }
        bool ready = endOfFrame;
        if (!endOfFrame) {
            switch (t->wait.kind) {
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Seconds: ready = time_ >= t->wakeTime; break;
                case WaitKind::Until:
                case WaitKind::While: {
                    bool value = true;
                    bool ok = Guarded("routine condition", t->ownerHandle.Get(),
                                      [&] { value = !t->wait.condition || t->wait.condition(); });
                    if (!ok) {  // a condition that throws ends its routine like a step that throws
                        // The entry is not kept, so with the flag cleared StopTask frees the task
                        // at once.
                        t->queued = false;
                        StopTask(*t);
                        continue;
                    }
                    // Until is ready on true and While on false. An empty condition leaves value
                    // true, so While needs the extra test to count as ready.
                    ready = t->wait.kind == WaitKind::Until ? value : !value || !t->wait.condition;
                    break;
                }
                default: ready = true; break;
            }
        }
        if (ready)
            Resume(*t);
        else
            kept.push_back(t);
    }
    // Tasks still waiting go ahead of those queued during the pass: kept A, C and new D give A, C,
    // D.
    kept.insert(kept.end(), queue.begin(), queue.end());
    queue.swap(kept);
    current.clear();
    // Hands the emptied buffer back so that its capacity is reused.
    scratch_.swap(current);
}

void RoutineScheduler::RunFrameWaits() { RunQueue(frameQueue_, false); }
void RoutineScheduler::RunEndOfFrameWaits() { RunQueue(endQueue_, true); }

}  // namespace engine
