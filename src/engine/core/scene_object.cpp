// Hierarchy edits, activation and the transform of scene objects; the component side of routines.
#include "engine/core/scene_object.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/log.h"

namespace engine {

// Maintains a tree in which a parent owns its children and components, while each child points
// back through a raw parent_; objects without a parent are handed to the engine's root list.
// Activation and world transforms are not cached: they are worked out by walking parent_, so a
// value needed from before an edit has to be read before the links change. Edits that can alter
// activation finish first and then tell the engine, passing the old state along. Component calls
// reach the engine through the object_ pointer that Attach sets.
Component::~Component() = default;

// The name is returned by reference, so an unattached component needs a static string to refer to.
const std::string& Component::GetName() const {
    static const std::string none;
    return object_ ? object_->GetName() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) object_->GetEngine().OnEnabledChanged(*this);
}

// Reads enabledState_ rather than enabled_, so the answer stays false until the enable call has
// run.
bool Component::IsActiveAndEnabled() const {
    return enabledState_ && !destroyRequested_ && object_ && object_->ActiveInHierarchy();
}

// The component must already be attached: object_ is still null inside a component's constructor.
RoutineRef Component::StartRoutine(Routine routine) {
    return object_->GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineRef routine) { object_->GetEngine().Routines().Stop(routine); }

void Component::StopAllRoutines() { object_->GetEngine().Routines().StopAll(*this); }

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then components, so a component never outlives the object it points at.
    children_.clear();
    // Without the explicit clears, members would be destroyed in reverse order of declaration,
    // components before children.
    components_.clear();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag changes, so the engine can compare old and new; under an inactive
    // parent both are false.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    engine_->OnActiveChanged(*this, was);
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// The result is a separate list, so a caller may reorder or reparent children while looping over
// it. The pointers own nothing and dangle once a child is destroyed.
std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return engine_->RootIndex(*this);
    auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) {
        engine_->MoveRoot(*this, index);
        return;
    }
    auto& sib = parent_->children_;
    int from = SiblingIndex();
    int last = static_cast<int>(sib.size()) - 1;
    // Any index outside the list means last, which is how SetAsLastSibling can pass -1.
    int to = (index < 0 || index > last) ? last : index;
    if (from == to || from < 0) return;
    auto moving = std::move(sib[static_cast<std::size_t>(from)]);
    // The target counts positions after the removal. Moving A to 2 in A, B, C, D leaves B, C, D,
    // and inserting at 2 gives B, C, A, D.
    sib.erase(sib.begin() + from);
    sib.insert(sib.begin() + to, std::move(moving));
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The flag is read at the root, so a whole tree gives one answer whatever a child's own kept_
// holds.
bool SceneObject::IsKept() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->kept_;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays, int index) {
    // With the same parent an explicit index still goes on, as a reorder.
    if (parent == parent_ && index < 0) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    // A cycle would leave every loop over parent_ without an end.
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot make '" + name_ + "' a child of its own descendant", this);
            return;
        }
    }
    // All three values depend on the old parent chain and must be read before it is cut.
    bool was = ActiveInHierarchy();
    bool wasKept = IsKept();
    Vec3 world = Position();
    // Holds ownership between the two lists; if it were dropped before being handed on, this
    // object would be deleted in the middle of its own method.
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        self = std::move(*it);
        sib.erase(it);
    } else {
        engine_->DetachRoot(*this, self);
    }
    parent_ = parent;
    if (parent) {
        auto& sib = parent->children_;
        // With an unchanged parent the list is already one shorter here. Moving A to 2 in A, B, C
        // inserts into B, C at its end and gives B, C, A.
        if (index < 0 || index > static_cast<int>(sib.size()))
            sib.push_back(std::move(self));
        else
            sib.insert(sib.begin() + index, std::move(self));
    } else {
        // A new root takes over the flag of the tree it left, since its own was not in use while
        // it was a child.
        kept_ = wasKept;
        engine_->AdoptRoot(std::move(self), index);
    }
    // Runs after parent_ is set, because the world position is converted through the new chain.
    // Only position is preserved; local rotation and scale stay as they were.
    if (worldPositionStays) SetPosition(world);
    engine_->OnActiveChanged(*this, was);
}

SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* cur = this;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        // Empty parts are skipped, so "/a//b" equals "a/b" and an empty path returns this object.
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        // The first child with the name wins; a later sibling of the same name is not tried if the
        // rest of the path fails.
        for (auto& c : cur->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // The reference stays valid after the move, as only the pointer changes hands and not the
    // component.
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    engine_->OnComponentAttached(c);
}

namespace {
// Positive angles turn x towards y: (1, 0) by 90 degrees becomes (0, 1). The depth z is untouched.
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move. With scale 2, rotation 90 and position (5, 0, 0), the point
    // (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
    Vec3 p = Rotate(Vec3::Scale(local, localScale), localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint in reverse, so the outermost parent comes first and this object's own
    // scale last.
    Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    // A zero scale cannot be inverted; that axis yields 0 instead of infinity or NaN.
    auto safe = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
    return {safe(p.x, localScale.x), safe(p.y, localScale.y), safe(p.z, localScale.z)};
}

Vec3 SceneObject::Position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void SceneObject::SetPosition(Vec3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }

// Multiplies scales only and ignores rotation, so under rotated parents with uneven scales it is
// an approximation.
Vec3 SceneObject::LossyScale() const {
    Vec3 s = localScale;
    for (const SceneObject* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale);
    return s;
}

}  // namespace engine
