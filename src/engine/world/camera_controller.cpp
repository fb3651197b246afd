// The pan-and-zoom controller's per-frame step.
#include "engine/world/camera_controller.h"

#include <algorithm>

#include "engine/ui/ui_system.h"

namespace engine {

// Does nothing when the object has no Camera. The size is limited before the position, because the
// bounds step needs the half extents of the final size.
void CameraController::Clamp() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    // Ordering the two limits first keeps std::clamp valid, which needs low <= high, even if
    // minSize is set above maxSize.
    cam->orthographicSize = std::clamp(cam->orthographicSize, std::min(minSize, maxSize), std::max(minSize, maxSize));
    if (!useBounds) return;
    SceneObject& o = GetObject();
    Vec3 p = o.Position();
    Vec2 half = cam->HalfExtents();
    auto axis = [](float v, float lo, float size, float h) {
        // With lo 0, size 20 and h 5 the centre may range from 5 to 15. With size 8 the range
        // inverts (5 to 3), so the centre goes to 4.
        float min = lo + h, max = lo + size - h;
        return min > max ? lo + size / 2 : std::clamp(v, min, max);
    };
    p.x = axis(p.x, bounds.x, bounds.width, half.x);
    p.y = axis(p.y, bounds.y, bounds.height, half.y);
    o.SetPosition(p);
}

void CameraController::Update() {
    Camera* cam = GetComponent<Camera>();
    if (!cam) return;
    const PointerState& p = GetObject().GetEngine().Pointer();
    // Decided only on the press frame, so a drag begun off the widgets keeps panning when it later
    // crosses one.
    if (p.down) dragging_ = !(ignoreWidgetPresses && IsPointerOverUi());
    if (!p.held) dragging_ = false;
    bool moved = false;
    if (isPanEnabled && dragging_ && (p.dragDelta.x != 0 || p.dragDelta.y != 0)) {
        float ppu = cam->PixelsPerUnit();
        SceneObject& o = GetObject();
        Vec3 pos = o.Position();
        pos.x -= p.dragDelta.x / ppu;
        pos.y -= p.dragDelta.y / ppu;
        o.SetPosition(pos);
        moved = true;
    }
    if (isZoomEnabled && p.wheel != 0 && !(ignoreWidgetPresses && IsPointerOverUi())) {
        cam->orthographicSize -= p.wheel * zoomStep;
        moved = true;
    }
    if (moved) Clamp();
}

}  // namespace engine
