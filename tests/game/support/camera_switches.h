// Reads which way the run last switched the camera's panning and zooming, from the camera controller itself.
#pragma once
#include <vector>

#include "engine/world/camera_controller.h"

namespace testing_support {

/// Puts the controller in a state no switch call leaves behind (panning on, zooming off), so a later read tells
/// whether a call came and which way it went.
inline void ArmCameraSwitches(engine::CameraController& camera) {
    camera.isPanEnabled = true;
    camera.isZoomEnabled = false;
}

/// {} while no call has come since ArmCameraSwitches, else {the last call's switch}.
[[nodiscard]] inline std::vector<bool> CameraSwitches(const engine::CameraController& camera) {
    if (camera.isPanEnabled != camera.isZoomEnabled) return {};
    return {camera.isPanEnabled};
}

}  // namespace testing_support
