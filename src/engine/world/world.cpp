// Sprites, colliders and the camera, the world system's drawing and its pointer dispatch.
#include "engine/world/world.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_effect.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// Calls every enabled world pointer handler on the object, over a snapshot.
template <class F>
void SendMouse(SceneObject* o, const char* where, F&& call) {
    if (!o || o->IsDestroyRequested() || !o->ActiveInHierarchy()) return;
    // The handlers are gathered before the first call, so one that adds or removes components
    // cannot upset the loop over Components(). At most eight are told; further ones on the same
    // object are skipped.
    Handle<Component> found[8];
    int n = 0;
    for (const auto& c : o->Components())
        if (n < 8 && dynamic_cast<WorldPointerHandler*>(c.get())) found[n++] = c.get();
    for (int i = 0; i < n; ++i) {
        Component* c = found[i].Get();
        // Checked again just before each call, since an earlier handler in this loop may have
        // destroyed or disabled this component.
        if (!c || !c->IsActiveAndEnabled()) continue;
        Guarded(where, c, [&] { call(*dynamic_cast<WorldPointerHandler*>(c)); });
    }
}

int SortingOrderOf(const SceneObject& o) {
    // An object without a sprite ranks as order 0, level with a sprite left at the default order.
    auto* s = o.GetComponent<SpriteRenderer>();
    return s ? s->sortingOrder : 0;
}

}  // namespace

void SpriteRenderer::OnEnable() {
    auto& w = InstallUi(GetObject().GetEngine()).World();
    // A fresh number is taken on each enabling, so a sprite switched off and on again draws after
    // the others with the same order and depth.
    sequence_ = w.NextSequence();
    w.Register(*this);
}

void SpriteRenderer::OnDisable() {
    // Looks the world system up instead of installing it, so disabling does not create one; with
    // none found there is nothing to unregister from.
    if (auto* w = WorldSystem::Find(GetObject().GetEngine())) w->Unregister(*this);
}

Rect BoxCollider2D::WorldBounds() const {
    const SceneObject& o = GetObject();
    Vec3 s = o.LossyScale();
    Vec3 c = o.TransformPoint({offset.x, offset.y, 0});
    // A mirrored object has a negative scale, and the absolute value keeps the box's extent
    // positive: size 1.5 at scale -2 gives 3. The returned rectangle starts at the lower corner,
    // half the extent from the centre.
    float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

void BoxCollider2D::OnEnable() {
    auto& w = InstallUi(GetObject().GetEngine()).World();
    sequence_ = w.NextSequence();
    w.Register(*this);
}

void BoxCollider2D::OnDisable() {
    if (auto* w = WorldSystem::Find(GetObject().GetEngine())) w->Unregister(*this);
}

float Camera::PixelsPerUnit() const {
    const auto& screen = GetObject().GetEngine().Screen();
    // A screen 1080 pixels high with size 5 shows 10 world units, so one unit is 108 pixels. The
    // fallback of 1 keeps callers that divide by the result, such as ScreenToWorldPoint, from
    // dividing by zero.
    return orthographicSize > 0 ? static_cast<float>(screen.height) / (2 * orthographicSize) : 1;
}

Vec2 Camera::HalfExtents() const {
    const auto& screen = GetObject().GetEngine().Screen();
    // The width follows from the screen's shape: at 1920 by 1080 and size 5 the halves are about
    // 8.89 and 5. A screen without height counts as square.
    float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 1;
    return {orthographicSize * aspect, orthographicSize};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const auto& screen = GetObject().GetEngine().Screen();
    Vec3 cam = GetObject().Position();
    float ppu = PixelsPerUnit();
    // The camera's position lands in the middle of the screen. With the camera at x 2, 108 pixels
    // per unit and a width of 1920, world x 3 falls at 960 + 108 = 1068.
    return {static_cast<float>(screen.width) / 2 + (world.x - cam.x) * ppu,
            static_cast<float>(screen.height) / 2 + (world.y - cam.y) * ppu, world.z - cam.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const auto& screen = GetObject().GetEngine().Screen();
    Vec3 cam = GetObject().Position();
    float ppu = PixelsPerUnit();
    // Must stay the exact reverse of WorldToScreenPoint, or clicks would miss what is drawn:
    // screen x 1068 in that example gives 2 + 108 / 108 = 3.
    return {cam.x + (point.x - static_cast<float>(screen.width) / 2) / ppu,
            cam.y + (point.y - static_cast<float>(screen.height) / 2) / ppu, cam.z + point.z};
}

Camera* Camera::Main() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    WorldSystem* w = WorldSystem::Find(*e);
    return w ? w->MainCamera() : nullptr;
}

void Camera::OnEnable() { InstallUi(GetObject().GetEngine()).World().Register(*this); }

void Camera::OnDisable() {
    if (auto* w = WorldSystem::Find(GetObject().GetEngine())) w->Unregister(*this);
}

WorldSystem* WorldSystem::Find(Engine& engine) {
    UiSystem* ui = UiSystem::Find(engine);
    return ui ? &ui->World() : nullptr;
}

void WorldSystem::Register(SpriteRenderer& s) { sprites_.push_back(&s); }
void WorldSystem::Unregister(SpriteRenderer& s) { std::erase(sprites_, &s); }
void WorldSystem::Register(BoxCollider2D& c) { colliders_.push_back(&c); }
void WorldSystem::Unregister(BoxCollider2D& c) { std::erase(colliders_, &c); }
void WorldSystem::Register(Camera& c) {
    // A repeated registration keeps the camera's first place in the list, which matters because
    // MainCamera takes the first match.
    if (std::find(cameras_.begin(), cameras_.end(), &c) == cameras_.end()) cameras_.push_back(&c);
}
void WorldSystem::Unregister(Camera& c) { std::erase(cameras_, &c); }
void WorldSystem::Register(ParticleEffect& p) {
    if (std::find(effects_.begin(), effects_.end(), &p) == effects_.end()) effects_.push_back(&p);
}
void WorldSystem::Unregister(ParticleEffect& p) { std::erase(effects_, &p); }
void WorldSystem::Register(WorldOverlay& o) {
    if (std::find(overlays_.begin(), overlays_.end(), &o) == overlays_.end()) overlays_.push_back(&o);
}
void WorldSystem::Unregister(WorldOverlay& o) { std::erase(overlays_, &o); }

Camera* WorldSystem::MainCamera() const {
    // Registration order decides between several main cameras. Disabling removes a camera from the
    // list, so one that is enabled again goes behind the others.
    for (Camera* c : cameras_)
        if (c->isMain && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

BoxCollider2D* WorldSystem::ColliderAt(Vec2 world) const {
    BoxCollider2D* best = nullptr;
    // These two hold meaningful values only once best is set; the test below looks at best first,
    // so a collider with a negative order can still win.
    int bestOrder = 0;
    float bestZ = 0;
    for (BoxCollider2D* c : colliders_) {
        if (!c->IsActiveAndEnabled() || !c->OverlapPoint(world)) continue;
        const SceneObject& o = c->GetObject();
        int order = SortingOrderOf(o);
        float z = o.Position().z;
        // Later registrations win ties, so ">=" on equal keys.
        if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
            best = c;
            bestOrder = order;
            bestZ = z;
        }
    }
    return best;
}

BoxCollider2D* WorldSystem::Raycast(Vec2 screen) const {
    Camera* cam = MainCamera();
    if (!cam) return nullptr;
    // The screen point's z does not matter here: the view is orthographic, so depth leaves the
    // world x and y unchanged, and only those are used.
    return ColliderAt(cam->ScreenToWorldPoint({screen.x, screen.y, 0}).XY());
}

void WorldSystem::Draw(DrawList& list) {
    Camera* cam = MainCamera();
    if (!cam) return;
    const auto& screen = GetObject().GetEngine().Screen();
    float sw = static_cast<float>(screen.width), sh = static_cast<float>(screen.height);
    // The list is a member so that its storage is reused from frame to frame. Each sprite's depth
    // is read once here rather than in every comparison of the sort.
    order_.clear();
    for (SpriteRenderer* s : sprites_)
        if (!s->sprite.empty() && s->IsActiveAndEnabled()) order_.emplace_back(s, s->GetObject().Position().z);
    // std::sort does not keep equal elements in place, so the sequence number settles the last
    // tie; without it overlapping sprites with equal keys could swap between frames.
    std::sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) {
        if (x.first->sortingOrder != y.first->sortingOrder) return x.first->sortingOrder < y.first->sortingOrder;
        if (x.second != y.second) return x.second > y.second;  // farther from the camera first
        return x.first->Sequence() < y.first->Sequence();
    });
    float ppu = cam->PixelsPerUnit();
    for (const auto& [s, z] : order_) {
        const SceneObject& o = s->GetObject();
        Vec3 centre = cam->WorldToScreenPoint(o.Position());
        Vec3 scale = o.LossyScale();
        float w = std::fabs(s->size.x * scale.x) * ppu, h = std::fabs(s->size.y * scale.y) * ppu;
        Rect r{centre.x - w / 2, centre.y - h / 2, w, h};
        // Off-screen sprites cost nothing further.
        if (r.x > sw || r.y > sh || r.x + w < 0 || r.y + h < 0) continue;
        DrawCommand d;
        d.kind = DrawCommand::Kind::Sprite;
        d.rect = r;
        d.color = s->color;
        d.sprite = s->sprite;
        d.label = s->label;
        float rot = 0;
        // Rotation adds up along the parents: a child turned by 15 under a parent turned by 30 is
        // drawn at 45.
        for (const SceneObject* p = &o; p; p = p->Parent()) rot += p->localRotation;
        d.rotation = rot;
        // The size above lost its sign through fabs, so mirroring is carried by the flags. A
        // flipped sprite on a negatively scaled object is mirrored twice and so drawn unflipped.
        d.flipX = s->flipX != (scale.x < 0);
        d.flipY = s->flipY != (scale.y < 0);
        list.Add(std::move(d));
    }
    // Effects burst over what they strike, whatever its sorting order.
    const auto toScreen = [cam](Vec3 world) {
        const Vec3 p = cam->WorldToScreenPoint(world);
        return Vec2{p.x, p.y};
    };
    for (const ParticleEffect* e : effects_)
        if (!e->Particles().empty() && e->IsActiveAndEnabled()) e->AppendDrawCommands(list, toScreen, ppu);
    for (const WorldOverlay* o : overlays_) o->AppendWorldDraw(list);
}

// Presses and releases are sent before hover changes. When the pointer is absent nothing is hit,
// so the object hovered until now gets its exit.
void WorldSystem::DispatchPointer() {
    const PointerState& p = GetObject().GetEngine().Pointer();
    BoxCollider2D* c = p.present ? Raycast(p.position) : nullptr;
    SceneObject* hit = c ? &c->GetObject() : nullptr;
    if (p.down) {
        if (hit) {
            // Stored before the handlers run, so Pressed() already names this object inside
            // OnMouseDown.
            pressed_ = hit;
            SendMouse(hit, "OnMouseDown", [](WorldPointerHandler& h) { h.OnMouseDown(); });
        }
    } else if (!p.held) {
        if (SceneObject* pressed = pressed_.Get()) {
            // Cleared before the call, so Pressed() is empty inside OnMouseUp. The release goes to
            // the object where the press began, even if the pointer has left it.
            pressed_.Reset();
            SendMouse(pressed, "OnMouseUp", [](WorldPointerHandler& h) { h.OnMouseUp(); });
        }
        // Also drops a handle whose object no longer exists and so was not caught by the branch
        // above.
        pressed_.Reset();
    }
    // The old object is read before hovered_ is replaced, and the replacement comes before the
    // calls, so Hovered() already gives the new object inside OnMouseExit.
    SceneObject* last = hovered_.Get();
    hovered_ = hit;
    if (hit && hit == last) {
        SendMouse(hit, "OnMouseOver", [](WorldPointerHandler& h) { h.OnMouseOver(); });
    } else {
        // The old object's exit comes before the new one's enter. If the old object is gone, the
        // handle gives null and no exit is sent.
        if (last) SendMouse(last, "OnMouseExit", [](WorldPointerHandler& h) { h.OnMouseExit(); });
        if (hit) {
            SendMouse(hit, "OnMouseEnter", [](WorldPointerHandler& h) { h.OnMouseEnter(); });
            SendMouse(hit, "OnMouseOver", [](WorldPointerHandler& h) { h.OnMouseOver(); });
        }
    }
}

}  // namespace engine
