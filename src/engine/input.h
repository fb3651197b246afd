// The pointer as the frame sees it, and the polled queries game code makes of it.
#pragma once
#include "engine/core/math.h"

namespace engine {

/// One pointer (mouse or first touch) for the current frame, in screen pixels with y up.
struct PointerState {
    Vec2 position{};
    bool down = false;    ///< went down this frame
    bool held = false;    ///< is down now
    bool up = false;      ///< was released this frame
    float wheel = 0;      ///< wheel or pinch zoom steps this frame
    Vec2 dragDelta{};     ///< movement since the last frame while held
    bool present = true;  ///< false when there is no pointer (touch screens between touches)
};

/// Polled input of the current engine.
class Input {
public:
    [[nodiscard]] static bool GetMouseButtonDown(int button = 0);
    [[nodiscard]] static bool GetMouseButton(int button = 0);
    [[nodiscard]] static bool GetMouseButtonUp(int button = 0);
    [[nodiscard]] static Vec2 MousePosition();
    [[nodiscard]] static int TouchCount();
};

}  // namespace engine
