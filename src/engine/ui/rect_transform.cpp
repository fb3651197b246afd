// Rectangle placement, component links, the canvas and its scaler.
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "engine/world/world.h"

namespace engine {

// Turns anchors, pivot and size offset into a computed rectangle, and sizes the root canvas to the
// screen. The object's local position is the only stored position; the anchored one is derived by
// subtracting the reference point that ApplyParentRect saved at the last layout. Links caches the
// widget components of an object for the layout walk. A canvas gets its size from FitToScreen,
// using the scaler's factor, and registers with the UI system while enabled.
RectTransform* UiBehaviour::GetRectTransform() const { return GetObject().GetComponent<RectTransform>(); }

// With a local position of (30, 40) and a reference point of (10, 0) this gives (20, 40). Anything
// that moves the object therefore changes the result with no further bookkeeping.
Vec2 RectTransform::AnchoredPosition() const { return GetObject().localPosition.XY() - reference_; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Vec3& local = GetObject().localPosition;
    local.x = reference_.x + position.x;
    local.y = reference_.y + position.y;
}

Vec3 RectTransform::AnchoredPosition3D() const {
    Vec2 p = AnchoredPosition();
    return {p.x, p.y, GetObject().localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
    SetAnchoredPosition(position.XY());
    GetObject().localPosition.z = position.z;
}

void RectTransform::ApplyParentRect(const Rect& parent) {
    // Has to be read before reference_ changes. Read later, it would be measured from the new
    // reference point, and the widget would stay put instead of following its anchors when the
    // parent is resized.
    Vec2 anchored = AnchoredPosition();
    parentRect_ = parent;
    float minX = parent.x + anchorMin.x * parent.width, maxX = parent.x + anchorMax.x * parent.width;
    float minY = parent.y + anchorMin.y * parent.height, maxY = parent.y + anchorMax.y * parent.height;
    // A parent with x = -100 and width 200, anchors at 0.25 and 0.75 and a sizeDelta of 20 spans
    // -50 to 50, so w is 120. With a pivot of 0.5 the reference x is 0 and rect_ starts at -60.
    float w = maxX - minX + sizeDelta.x, h = maxY - minY + sizeDelta.y;
    reference_ = {minX + (maxX - minX) * pivot.x, minY + (maxY - minY) * pivot.y};
    rect_ = {-pivot.x * w, -pivot.y * h, w, h};
    SetAnchoredPosition(anchored);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const SceneObject& o = GetObject();
    return {o.TransformPoint({rect_.x, rect_.y, 0}), o.TransformPoint({rect_.x, rect_.y + rect_.height, 0}),
            o.TransformPoint({rect_.x + rect_.width, rect_.y + rect_.height, 0}),
            o.TransformPoint({rect_.x + rect_.width, rect_.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    auto c = GetWorldCorners();
    // The bounds are searched over all four corners because rotation or a negative scale can make
    // any of them the extreme one.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

const RectTransform::Linked& RectTransform::Links() const {
    const auto& comps = GetObject().Components();
    // linkedCount_ starts at the largest size_t, so the first call always builds the cache. The
    // count alone misses one component replaced by another, so a handle that was set but no longer
    // resolves also marks the cache stale.
    bool stale = comps.size() != linkedCount_;
    if (!stale)
        for (const auto& h : linkHandles_)
            if (h.IsSet() && !h.Get()) stale = true;
    if (!stale) return links_;
    links_ = {};
    linkHandles_ = {};
    for (const auto& c : comps) {
        auto* ui = dynamic_cast<UiBehaviour*>(c.get());
        if (!ui || ui->IsDestroyRequested()) continue;
        // The first component of each kind wins. The casts are unchecked, so a class that reports
        // a kind must derive from the matching type.
        switch (ui->UiKind()) {
            case UiBehaviour::Kind::Graphic:
                if (!links_.graphic) links_.graphic = static_cast<Graphic*>(ui), linkHandles_[0] = ui;
                break;
            case UiBehaviour::Kind::Group:
                if (!links_.group) links_.group = static_cast<GroupFade*>(ui), linkHandles_[1] = ui;
                break;
            case UiBehaviour::Kind::Layout:
                if (!links_.layout) links_.layout = static_cast<LayoutGroup*>(ui), linkHandles_[2] = ui;
                break;
            case UiBehaviour::Kind::Selectable:
                if (!links_.selectable) links_.selectable = static_cast<Selectable*>(ui), linkHandles_[3] = ui;
                break;
            case UiBehaviour::Kind::Canvas:
                if (!links_.canvas) links_.canvas = static_cast<Canvas*>(ui), linkHandles_[4] = ui;
                break;
            case UiBehaviour::Kind::Other: break;
        }
    }
    linkedCount_ = comps.size();
    return links_;
}

float CanvasScaler::ComputeScale(float screenWidth, float screenHeight) const {
    // A factor of 0 or less becomes 1, because FitToScreen divides by the result.
    if (mode == Mode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Keeps both log2 arguments positive and finite.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    // Blending logarithms makes halfway the geometric mean: a 1600 by 900 screen against 800 by
    // 600 has ratios 2 and 1.5, and a match of 0.5 gives about 1.73.
    return std::exp2(logW + (logH - logW) * match);
}

float Canvas::ScaleFactor() const {
    const auto& screen = GetObject().GetEngine().Screen();
    if (auto* scaler = GetComponent<CanvasScaler>())
        return scaler->ComputeScale(static_cast<float>(screen.width), static_cast<float>(screen.height));
    return 1;
}

void Canvas::FitToScreen(float screenWidth, float screenHeight) {
    // The factor comes from the engine's screen, not from the arguments, so callers must pass that
    // same size.
    float s = ScaleFactor();
    SceneObject& o = GetObject();
    o.localScale = {s, s, 1};
    o.localRotation = 0;
    o.SetPosition({screenWidth / 2, screenHeight / 2, 0});
    auto* rt = GetRectTransform();
    if (!rt) return;
    // The canvas is measured in its own units: 1600 pixels at a scale of 2 make 800 units, and the
    // object's scale turns them back into pixels.
    float w = screenWidth / s, h = screenHeight / s;
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {w, h};
    rt->SetComputedRect({-w / 2, -h / 2, w, h});
}

void Canvas::OnEnable() {
    if (!GetRectTransform()) GetObject().AddComponent<RectTransform>();
    auto& ui = InstallUi(GetObject().GetEngine());
    // Taken anew on each enable, so a canvas that is switched off and on again moves behind its
    // equals in the tie-break.
    sequence_ = ui.World().NextSequence();
    ui.RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    // Looks the system up instead of installing it, so disabling a canvas does nothing when there
    // is no UI system.
    if (auto* ui = UiSystem::Find(GetObject().GetEngine())) ui->UnregisterCanvas(*this);
}

}  // namespace engine
