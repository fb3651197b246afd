// What a screen control is told about the pointer, and the handler interfaces controls implement.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class SceneObject;

/// One pointer event on screen controls: where it is, where the press began and who took it.
struct PointerEventData {
    Vec2 position{};                   ///< screen pixels, y up
    Vec2 pressPosition{};              ///< where the current press began
    Vec2 delta{};                      ///< movement since the last frame while held
    Handle<SceneObject> hovered;       ///< the topmost control under the pointer, if any
    Handle<SceneObject> pointerPress;  ///< the control that took the current press
};

/// A control that wants to hear of a press that begins on it.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// A control that wants to hear of the release of a press it took, wherever the pointer is then.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// A control clicked by a press and a release both on it; the click comes after the release.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine
