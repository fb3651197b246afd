// The frame loop and the lifecycle rules of engine.h.
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/texts.h"

namespace engine {
namespace {
// Owns the tree of scene objects and moves it forward one Step at a time: input hooks, Start,
// Update, routine waits, drawing hooks, queued destroys, then a requested scene load. Flags on
// each component record which lifecycle calls have run, so Awake and Start happen once and
// OnDisable follows an OnEnable. Waking waits in pendingAwake_ while a construction is open, and
// Destroy only marks and queues until FlushDestroys. Callbacks can change the tree, so waking and
// deactivating walk copied lists of handles.
Engine* g_current = nullptr;
}

// Engines nest: the newest becomes current and remembers the one before it, which its destructor
// puts back if it is still current.
Engine::Engine() : previous_(g_current), routines_(time_.time) { g_current = this; }

Engine::~Engine() {
    auto roots = Roots();
    // Every root is marked before the first one goes, so a Destroy call on any of these objects
    // from a callback returns early instead of queueing.
    for (auto* r : roots) MarkDestroy(*r);
    for (auto* r : roots) DestroyNow(*r);
    roots_.clear();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) throw EngineError("no engine is running");
    return *g_current;
}
Engine* Engine::CurrentOrNull() { return g_current; }

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        roots_.push_back(std::move(obj));
    }
    return raw;
}

SceneObject* Engine::Instantiate(const Prefab& prefab, SceneObject* parent) {
    // A copy wakes before the caller goes on, even inside a scene build whose own objects still wait.
    const std::size_t mark = pendingAwake_.size();
    ++construction_;
    SceneObject* root = CreateObject(prefab.name + "(Clone)", parent);
    Handle<SceneObject> keep(root);
    if (prefab.build) Guarded("template copy", root, [&] { prefab.build(*root); });
    // Entries past `mark` belong to this copy. With three components already waiting and two added
    // by the build, entries 3 and 4 are taken here and the resize leaves the outer three waiting.
    std::vector<Handle<Component>> mine(pendingAwake_.begin() + static_cast<std::ptrdiff_t>(mark), pendingAwake_.end());
    pendingAwake_.resize(mark);
    --construction_;
    for (auto& h : mine) {
        Component* c = h.Get();
        // Called directly, so an outer construction does not delay the copy. Components that these
        // Awake calls attach do join the outer list if one is still open.
        if (c && c->object_->ActiveInHierarchy()) AwakeAndEnable(*c);
    }
    return keep.Get();
}

void Engine::BeginConstruction() { ++construction_; }

void Engine::EndConstruction() {
    if (construction_ <= 0) return;
    // Only the outermost end wakes components; inner builds just lower the count.
    if (--construction_ > 0) return;
    // Awake may add objects and components; those run at once since no construction is open now.
    std::vector<Handle<Component>> pending;
    pending.swap(pendingAwake_);
    for (auto& h : pending) {
        Component* c = h.Get();
        // A component whose object is inactive by now is dropped from the list; Activate wakes it
        // when the object turns active.
        if (c && c->object_->ActiveInHierarchy()) AwakeAndEnable(*c);
    }
}

void Engine::OnComponentAttached(Component& c) {
    // Nothing is queued for an inactive object, since Activate later visits all its components.
    if (!c.object_->ActiveInHierarchy()) return;
    if (construction_ > 0)
        pendingAwake_.emplace_back(&c);
    else
        AwakeAndEnable(c);
}

void Engine::AwakeAndEnable(Component& c) {
    if (c.destroyRequested_) return;
    Handle<Component> h(&c);
    if (!c.awoken_) {
        // Set before the call, so an Awake that toggles its own component and gets back here does
        // not run Awake again.
        c.awoken_ = true;
        Guarded("Awake", &c, [&] { c.Awake(); });
        if (!h) return;
    }
    // Checked afresh because Awake may have disabled, deactivated or destroyed the component, or
    // already enabled it through a nested call.
    if (c.enabled_ && !c.enabledState_ && !c.destroyRequested_ && c.object_->ActiveInHierarchy()) {
        c.enabledState_ = true;
        Guarded("OnEnable", &c, [&] { c.OnEnable(); });
        // Start is queued once: disabling and enabling again before it runs adds no second entry,
        // and after it has run nothing is queued.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(h);
        }
    }
}

void Engine::OnEnabledChanged(Component& c) {
    if (!c.object_->ActiveInHierarchy() || c.destroyRequested_) return;
    if (c.enabled_) {
        // Only a component that has not woken waits for the construction to end; one already awake
        // is enabled at once.
        if (construction_ > 0 && !c.awoken_)
            pendingAwake_.emplace_back(&c);
        else
            AwakeAndEnable(c);
    } else if (c.enabledState_) {
        c.enabledState_ = false;
        Guarded("OnDisable", &c, [&] { c.OnDisable(); });
    }
}

void Engine::OnActiveChanged(SceneObject& o, bool wasActive) {
    bool now = o.ActiveInHierarchy();
    // A change under an inactive parent leaves the effective state as it was, so no callbacks run.
    if (now == wasActive) return;
    if (now)
        Activate(o);
    else
        Deactivate(o);
}

void Engine::Activate(SceneObject& o) {
    Handle<SceneObject> self(&o);
    std::vector<Handle<Component>> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        // An earlier callback in this loop may have removed the component or object, or switched
        // the object off again. `self` is tested before `o` is touched.
        if (!c || !self || !o.ActiveInHierarchy()) continue;
        if (construction_ > 0 && !c->awoken_)
            pendingAwake_.push_back(h);
        else
            AwakeAndEnable(*c);
    }
    if (!self) return;
    std::vector<Handle<SceneObject>> kids;
    for (auto& ch : o.children_) kids.emplace_back(ch.get());
    // Children switched off themselves are passed over with their whole subtree.
    for (auto& k : kids)
        if (SceneObject* ch = k.Get(); ch && ch->activeSelf_ && ch->ActiveInHierarchy()) Activate(*ch);
}

void Engine::Deactivate(SceneObject& o) {
    std::vector<Handle<Component>> comps;
    for (auto& c : o.components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c) continue;
        // Also done for disabled components, and before OnDisable; OnEnabledChanged, by contrast,
        // does not stop routines.
        routines_.StopAll(*c);
        if (c->enabledState_) {
            c->enabledState_ = false;
            Guarded("OnDisable", c, [&] { c->OnDisable(); });
        }
    }
    std::vector<Handle<SceneObject>> kids;
    for (auto& ch : o.children_) kids.emplace_back(ch.get());
    // Tests activeSelf_ alone, because the hierarchy above is already inactive and
    // ActiveInHierarchy() would be false for every child.
    for (auto& k : kids)
        if (SceneObject* ch = k.Get(); ch && ch->activeSelf_) Deactivate(*ch);
}

void Engine::MarkDestroy(SceneObject& o) {
    // The mark takes effect at once: lookups, wakes and updates skip the subtree although it
    // exists until it is destroyed.
    o.destroyRequested_ = true;
    for (auto& c : o.components_) {
        c->destroyRequested_ = true;
        routines_.StopAll(*c);
    }
    for (auto& ch : o.children_) MarkDestroy(*ch);
}

void Engine::Destroy(SceneObject* o) {
    // Children of a destroyed object carry the mark too, so destroying one afterwards does not
    // queue it a second time.
    if (!o || o->destroyRequested_) return;
    MarkDestroy(*o);
    destroyQueue_.emplace_back(o);
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    routines_.StopAll(*c);
    destroyQueue_.emplace_back(c);
}

void Engine::DontDestroyOnLoad(SceneObject* o) {
    // The flag goes on the root because PerformLoad decides by whole root trees; keeping a child
    // therefore keeps everything beside it.
    if (o) o->Root()->kept_ = true;
}

void Engine::DestroyNow(SceneObject& o) {
    // Disable and destroy calls for the whole subtree run while every object in it still exists.
    std::vector<SceneObject*> all;
    std::vector<SceneObject*> stack{&o};
    while (!stack.empty()) {
        SceneObject* cur = stack.back();
        stack.pop_back();
        all.push_back(cur);
        // Pushed in reverse so the first child is popped first: the list holds a parent, then its
        // first child's subtree, then the next child's.
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (auto* obj : all)
        for (auto& c : obj->components_)
            if (c->enabledState_) {
                c->enabledState_ = false;
                Guarded("OnDisable", c.get(), [&] { c->OnDisable(); });
            }
    for (auto* obj : all)
        for (auto& c : obj->components_)
            if (c->awoken_) Guarded("OnDestroy", c.get(), [&] { c->OnDestroy(); });
    // Erasing the owning pointer frees the object and its subtree, so `o` must not be used
    // afterwards.
    if (SceneObject* p = o.parent_) {
        auto& sib = p->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& u) { return u.get() == &o; });
        if (it != sib.end()) sib.erase(it);
    } else {
        auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& u) { return u.get() == &o; });
        if (it != roots_.end()) roots_.erase(it);
    }
}

void Engine::FlushDestroys() {
    // Callbacks may destroy more objects; those land in the emptied queue and are handled in a
    // further round of the same flush.
    while (!destroyQueue_.empty()) {
        std::vector<Handle<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& h : batch) {
            Object* p = h.Get();
            if (!p) continue;
            if (auto* so = dynamic_cast<SceneObject*>(p)) {
                DestroyNow(*so);
            } else if (auto* c = dynamic_cast<Component*>(p)) {
                if (c->enabledState_) {
                    c->enabledState_ = false;
                    Guarded("OnDisable", c, [&] { c->OnDisable(); });
                }
                if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
                auto& list = c->object_->components_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == c; });
                if (it != list.end()) list.erase(it);
            }
        }
    }
}

std::vector<SceneObject*> Engine::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

std::vector<SceneObject*> Engine::AllObjects() const {
    std::vector<SceneObject*> out;
    std::vector<SceneObject*> stack;
    // Reverse pushing gives roots and children in their stored order, each parent ahead of its
    // children.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* cur = stack.back();
        stack.pop_back();
        out.push_back(cur);
        for (auto it = cur->children_.rbegin(); it != cur->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

SceneObject* Engine::FindObject(const std::string& name) const {
    // Finds inactive objects too; with duplicate names the first in tree order wins.
    for (auto* o : AllObjects())
        if (o->GetName() == name && !o->destroyRequested_) return o;
    return nullptr;
}

void Engine::DetachRoot(SceneObject& o, std::unique_ptr<SceneObject>& out) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& u) { return u.get() == &o; });
    if (it == roots_.end()) return;
    out = std::move(*it);
    roots_.erase(it);
}

void Engine::AdoptRoot(std::unique_ptr<SceneObject> o, int index) {
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(o));
    else
        roots_.insert(roots_.begin() + index, std::move(o));
}

int Engine::RootIndex(const SceneObject& o) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == &o) return static_cast<int>(i);
    return -1;
}

void Engine::MoveRoot(SceneObject& o, int index) {
    std::unique_ptr<SceneObject> self;
    // The index counts after the removal: with roots A, B, C, moving A to 1 gives B, A, C. An
    // index out of range puts it last.
    DetachRoot(o, self);
    if (self) AdoptRoot(std::move(self), index);
}

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    scenes_.push_back(SceneEntry{index, std::move(name), std::move(builder)});
}

const Engine::SceneEntry* Engine::FindScene(int index) const {
    // If an index is registered twice, the first registration is used.
    for (auto& s : scenes_)
        if (s.index == index) return &s;
    return nullptr;
}

const Engine::SceneEntry* Engine::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Engine::LoadScene(int index) {
    const SceneEntry* s = FindScene(index);
    if (!s) {
        Log::Error(texts::UnknownSceneIndex(index));
        return false;
    }
    // Only a request: Step performs it at the end of the frame, and a later request in that frame
    // replaces it. The entry is copied, so registering more scenes cannot disturb it.
    pendingLoad_ = *s;
    return true;
}

bool Engine::LoadScene(const std::string& name) {
    const SceneEntry* s = FindScene(name);
    if (!s) {
        Log::Error(texts::UnknownSceneName(name));
        return false;
    }
    pendingLoad_ = *s;
    return true;
}

bool Engine::LoadSceneNow(int index) {
    if (!LoadScene(index)) return false;
    auto entry = std::move(*pendingLoad_);
    // Cleared before the load, so a LoadScene call made while building stays as a new request for
    // Step.
    pendingLoad_.reset();
    PerformLoad(entry);
    return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!LoadScene(name)) return false;
    auto entry = std::move(*pendingLoad_);
    pendingLoad_.reset();
    PerformLoad(entry);
    return true;
}

void Engine::PerformLoad(const SceneEntry& entry) {
    for (auto* r : Roots()) {
        if (r->kept_) continue;
        MarkDestroy(*r);
        DestroyNow(*r);
    }
    // Finishes destroys still queued, such as those on kept objects, before the new scene is
    // built.
    FlushDestroys();
    activeIndex_ = entry.index;
    activeName_ = entry.name;
    // Holds back every Awake until the builder is done, so the scene's components can find each
    // other whatever the build order. It is closed even after a failed build.
    BeginConstruction();
    const bool built = Guarded("scene build", nullptr, [&] { entry.builder(*this); });
    EndConstruction();
    if (!built) {
        sceneBuildFailed_ = true;
        RequestQuit();
    }
}

int Engine::AddPhaseHook(Phase phase, std::function<void()> hook) {
    int id = nextHook_++;
    hooks_.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(Phase phase) {
    // The size is read each turn, so a hook that adds another for the same phase sees it run in
    // this pass.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase) continue;
        auto fn = hooks_[i].fn;  // a hook may add or remove hooks
        Guarded("frame hook", nullptr, fn);
    }
}

void Engine::RunStarts() {
    std::vector<Handle<Component>> batch;
    // Components enabled during these Start calls go to the emptied queue and wait for the next
    // frame.
    batch.swap(startQueue_);
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c) continue;
        // Cleared even when Start is skipped, so a component that is inactive now can be queued
        // again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded("Start", c, [&] { c->Start(); });
    }
}

void Engine::CollectUpdates(SceneObject& o, std::vector<Component*>& out) {
    if (!o.activeSelf_ || o.destroyRequested_) return;
    for (auto& c : o.components_)
        if (c->enabledState_ && c->started_ && c->hasUpdate_ && !c->destroyRequested_) out.push_back(c.get());
    for (auto& ch : o.children_) CollectUpdates(*ch, out);
}

void Engine::RunUpdates() {
    updateScratch_.clear();
    // The order is fixed before any Update runs, so objects created by an Update get their first
    // one in a later frame.
    for (auto& r : roots_) CollectUpdates(*r, updateScratch_);
    for (Component* c : updateScratch_) {
        // Skips a component that an earlier Update in this pass disabled, deactivated or marked
        // for destruction.
        if (!c->enabledState_ || c->destroyRequested_ || !c->object_->ActiveInHierarchy()) continue;
        Guarded("Update", c, [&] { c->Update(); });
    }
}

void Engine::Step(float deltaTime) {
    time_.unscaledDeltaTime = deltaTime;
    // With deltaTime 0.02 and timeScale 0.5, `time` gains 0.01 and `unscaledTime` 0.02. At scale 0
    // frames still run, but scaled time stands still.
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += deltaTime;
    ++time_.frameCount;

    RunHooks(Phase::Input);
    RunHooks(Phase::ScreenPointer);
    RunHooks(Phase::WorldPointer);
    // Runs ahead of the updates, so a component can get its Start and first Update in the same
    // frame.
    RunStarts();
    RunHooks(Phase::Start);
    RunUpdates();
    RunHooks(Phase::Update);
    routines_.RunFrameWaits();
    RunHooks(Phase::Routines);
    RunHooks(Phase::Tweens);
    // Cleared just before the drawing hooks, so anything put in the list earlier in the frame is
    // lost.
    drawList_.Clear();
    RunHooks(Phase::LayoutDraw);
    RunHooks(Phase::Present);
    routines_.RunEndOfFrameWaits();
    RunHooks(Phase::EndOfFrame);
    // Comes after the end-of-frame work, so objects destroyed during the frame still exist for it,
    // and before a scene load replaces the tree.
    FlushDestroys();
    if (pendingLoad_) {
        auto entry = std::move(*pendingLoad_);
        pendingLoad_.reset();
        PerformLoad(entry);
    }
    RunHooks(Phase::Destroy);
}

// The button number is ignored: one pointer answers for all buttons. Like the other queries here,
// it throws when no engine is running.
bool Input::GetMouseButtonDown(int) { return Engine::Current().Pointer().down; }
bool Input::GetMouseButton(int) { return Engine::Current().Pointer().held; }
bool Input::GetMouseButtonUp(int) { return Engine::Current().Pointer().up; }
Vec2 Input::MousePosition() { return Engine::Current().Pointer().position; }
int Input::TouchCount() { return Engine::Current().Pointer().held ? 1 : 0; }

}  // namespace engine
