// Scene objects and their components: hierarchy, activation, lifecycle state and the transform.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {

class Engine;
class SceneObject;

/// Behaviour attached to a scene object; the engine drives its lifecycle calls (see frame_loop.h).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] const std::string& GetName() const override;
    [[nodiscard]] SceneObject& GetObject() const { return *object_; }
    [[nodiscard]] SceneObject* GetSceneObject() const { return object_; }

    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and not being destroyed.
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    /// Runs the routine at once up to its first wait; refused with a logged error on an inactive object.
    RoutineRef StartRoutine(Routine routine);
    void StopRoutine(RoutineRef routine);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// The default marks the component as having no per-frame work, so the frame loop skips it from then on.
    virtual void Update() { hasUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class SceneObject;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  ///< its enable call ran and no disable call since
    bool startQueued_ = false;
    bool destroyRequested_ = false;
    bool hasUpdate_ = true;
    int routineCount_ = 0;  ///< routines owned, so deactivation only looks them up when there are any
};

/// A named node of the scene tree; owns its children and its components.
class SceneObject final : public Object {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    [[nodiscard]] const std::string& GetName() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] Engine& GetEngine() const { return *engine_; }

    // Activation
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    void SetActive(bool active);
    [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }

    // Hierarchy
    [[nodiscard]] SceneObject* Parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr: a root), at `index` among its siblings (-1: last).
    void SetParent(SceneObject* parent, bool worldPositionStays = true, int index = -1);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] SceneObject* Child(int index) const;
    [[nodiscard]] std::vector<SceneObject*> Children() const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Finds a descendant by a "/"-separated path of child names.
    [[nodiscard]] SceneObject* Find(const std::string& path) const;
    [[nodiscard]] SceneObject* Root();
    [[nodiscard]] bool IsKept() const;

    // Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        return out;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Transform (2D with depth; rotation about the view axis in degrees)
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;
    [[nodiscard]] Vec3 Position() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] Vec3 LossyScale() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class Engine;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);

    Engine* engine_;
    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool kept_ = false;  ///< meaningful on roots: survives scene loads
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
