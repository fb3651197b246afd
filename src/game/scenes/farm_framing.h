// Frames the farm's lands in the free area the HUD leaves between its pieces.
#pragma once
#include <cstddef>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_controller.h"

namespace game {

/// Owns when the camera is framed on the farm: when the farm first shows, when the run gains a land and when the
/// window changes size, every land is put inside the free area (`rectView`, the rectangle the HUD's pieces leave
/// open) at the largest tile size at which they all fit, centred in it. In between, the camera is the player's:
/// their pan and zoom are kept.
class FarmFraming final : public engine::Component {
public:
    FarmFraming() = default;
    FarmFraming(const FarmFraming&) = delete;
    FarmFraming& operator=(const FarmFraming&) = delete;

    engine::Handle<engine::RectTransform> rectView;  ///< the free area between the HUD's pieces
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::CameraController> controller;  ///< its zoom range is widened to take the framing

    /// Frames the camera on the run's lands now.
    void Frame();

protected:
    void Update() override;

private:
    std::size_t lands_ = 0;
    int width_ = 0, height_ = 0;
    bool framed_ = false;
};

}  // namespace game
