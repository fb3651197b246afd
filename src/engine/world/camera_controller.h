// Dragging pans and the wheel (or pinch) zooms the camera on the same object, inside optional bounds.
#pragma once
#include "engine/world/world.h"

namespace engine {

/// Pans and zooms the camera of its object; pan and zoom have their own switches, which the game sets
/// together. A drag that began on a widget does not pan.
class CameraController final : public Component {
public:
    bool isPanEnabled = true;
    bool isZoomEnabled = true;
    float zoomStep = 0.5f;  ///< orthographic size change per wheel step (a step up zooms in)
    float minSize = 2;
    float maxSize = 10;
    bool useBounds = false;
    Rect bounds{};  ///< world area the view keeps inside; a view larger than it stays centred
    bool ignoreWidgetPresses = true;

    /// Both switches at once.
    void SetPanAndZoom(bool enabled) {
        isPanEnabled = enabled;
        isZoomEnabled = enabled;
    }
    /// Applies the size limits and the bounds to the camera now.
    void Clamp();

protected:
    void Update() override;

private:
    bool dragging_ = false;
};

}  // namespace engine
