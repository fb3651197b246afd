// The frame loop, the scene manager and the lifecycle rules every component lives by.
//
// | Rule                           | What the engine does                                                              |
// |--------------------------------|-----------------------------------------------------------------------------------|
// | creation call (Awake)          | once, at the object's first activation, synchronously; during a scene build or a   |
// |                                | template copy it runs when the build ends, before the caller goes on              |
// | enable call (OnEnable)         | after Awake, and on every change of active-in-hierarchy or of the enabled switch   |
// | scene load                     | every creation and enable call (creation order) before any start call             |
// | start call (Start)             | phase 4 of the first frame the component is enabled, before its first Update;     |
// |                                | in the order the components were enabled (creation order on a scene load)         |
// | per-frame call (Update)        | phase 5, scene order, only enabled components active in the hierarchy             |
// | Destroy                        | deferred to phase 10; from the request on no Start, Update, pointer event or       |
// |                                | routine resume; then OnDisable, OnDestroy, and every handle to it reads empty      |
// | routines                       | stopped when the owner is deactivated or destroyed; the running step finishes      |
// | exceptions                     | any lifecycle call, listener or routine step that throws is logged as an error     |
// | kept objects                   | roots marked kept survive scene loads, their routines going on; a child detached   |
// |                                | from a kept object stays kept                                                      |
//
// One frame, in order:
//  1 Input          backend events become this frame's pointer state
//  2 ScreenPointer  press, release, click on screen controls
//  3 WorldPointer   press, enter, over, leave, release on world objects
//  4 Start          start calls of components enabled since the last frame
//  5 Update         per-frame calls in scene order
//  6 Routines       next-frame, seconds and condition waits, in the order they started waiting
//  7 Tweens         every tween advances, also those on inactive targets
//  8 LayoutDraw     layout, then drawing
//  9 EndOfFrame     end-of-frame waits in registration order
// 10 Destroy        deferred destruction, then a requested scene load
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input.h"
#include "engine/render/draw_list.h"
#include "engine/routine/scheduler.h"

namespace engine {

/// Hook points of the frame; Present runs right after LayoutDraw, when the draw list is complete.
enum class Phase {
    Input,
    ScreenPointer,
    WorldPointer,
    Start,
    Update,
    Routines,
    Tweens,
    LayoutDraw,
    Present,
    EndOfFrame,
    Destroy
};

/// A template: a named builder of an object tree; a copy runs the builder and then the copy's lifecycle.
struct Prefab {
    std::string name;
    std::function<void(SceneObject& root)> build;
};

/// Frame timing: scaled single-precision frame time over a double-precision clock.
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;  ///< scaled game time since start, in seconds
    double unscaledTime = 0;
    long long frameCount = 0;
};

/// Frame-rate and vertical-sync requests; the desktop backend honours them.
struct FrameSettings {
    int targetFrameRate = -1;
    int vSyncCount = 1;
};

/// The drawing surface in pixels; backends keep it current.
struct ScreenState {
    int width = 1280;
    int height = 720;
};

using SceneBuilder = std::function<void(Engine&)>;

/// Owns every scene object, the routines, the time and the registered scenes; one per program (or per test).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static Engine* CurrentOrNull();

    // Objects
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Copies a template under `parent`; the copy's creation and enable calls have run when this returns.
    SceneObject* Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(SceneObject* object);
    [[nodiscard]] std::vector<SceneObject*> Roots() const;
    /// Every object in scene order (depth first), active or not.
    [[nodiscard]] std::vector<SceneObject*> AllObjects() const;
    [[nodiscard]] SceneObject* FindObject(const std::string& name) const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* root : Roots())
            for (auto* c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
        return out;
    }
    template <class T>
    [[nodiscard]] T* FindComponent(bool includeInactive = false) const {
        for (auto* root : Roots())
            if (auto* c = root->GetComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }

    /// While a construction is open, creation and enable calls wait; they run in creation order when it closes.
    void BeginConstruction();
    void EndConstruction();
    [[nodiscard]] bool Constructing() const { return construction_ > 0; }

    // Scenes
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    /// A request: the load happens at the end of the frame. Unknown scenes are refused with a logged error.
    bool LoadScene(int index);
    bool LoadScene(const std::string& name);
    /// Loads at once (start-up and tests); same refusal rules.
    bool LoadSceneNow(int index);
    bool LoadSceneNow(const std::string& name);
    [[nodiscard]] int ActiveSceneIndex() const { return activeIndex_; }
    [[nodiscard]] const std::string& ActiveSceneName() const { return activeName_; }
    [[nodiscard]] bool LoadPending() const { return pendingLoad_.has_value(); }
    /// A scene's build threw: what it left is never played, so the engine asks to quit and the program reports it.
    [[nodiscard]] bool SceneBuildFailed() const { return sceneBuildFailed_; }

    // The frame
    void Step(float deltaTime);
    int AddPhaseHook(Phase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
    [[nodiscard]] TimeState& Time() { return time_; }
    [[nodiscard]] PointerState& Pointer() { return pointer_; }
    [[nodiscard]] FrameSettings& Frame() { return frameSettings_; }
    [[nodiscard]] ScreenState& Screen() { return screen_; }
    [[nodiscard]] DrawList& Draw() { return drawList_; }
    [[nodiscard]] bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Lifecycle plumbing used by SceneObject and Component
    void OnComponentAttached(Component& c);
    void OnActiveChanged(SceneObject& o, bool wasActive);
    void OnEnabledChanged(Component& c);
    void DetachRoot(SceneObject& o, std::unique_ptr<SceneObject>& out);
    void AdoptRoot(std::unique_ptr<SceneObject> o, int index);
    [[nodiscard]] int RootIndex(const SceneObject& o) const;
    void MoveRoot(SceneObject& o, int index);

private:
    struct SceneEntry {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    void Activate(SceneObject& o);
    void Deactivate(SceneObject& o);
    void AwakeAndEnable(Component& c);
    void RunStarts();
    void RunUpdates();
    void RunHooks(Phase phase);
    void FlushDestroys();
    void DestroyNow(SceneObject& o);
    void MarkDestroy(SceneObject& o);
    void PerformLoad(const SceneEntry& entry);
    const SceneEntry* FindScene(int index) const;
    const SceneEntry* FindScene(const std::string& name) const;
    void CollectUpdates(SceneObject& o, std::vector<Component*>& out);

    Engine* previous_;
    TimeState time_;
    PointerState pointer_;
    FrameSettings frameSettings_;
    ScreenState screen_;
    DrawList drawList_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<SceneEntry> scenes_;
    std::optional<SceneEntry> pendingLoad_;
    int activeIndex_ = -1;
    std::string activeName_;
    bool sceneBuildFailed_ = false;
    int construction_ = 0;
    std::vector<Handle<Component>> pendingAwake_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Component*> updateScratch_;
    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    bool quit_ = false;
};

/// Runs a call, logging any exception that escapes it instead of letting it end the frame.
template <class F>
bool Guarded(const char* where, const Object* context, F&& f);

}  // namespace engine

#include "engine/core/guarded.h"
