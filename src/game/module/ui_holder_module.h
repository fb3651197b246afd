// The press relay: a press and a release on a screen element raise two authored event lists.
#pragma once
#include "engine/core/scene_object.h"
#include "engine/event/event.h"
#include "engine/ui/pointer_events.h"

namespace game {

/// Owns the two event lists; it does nothing else with the pointer. The element it sits on must take pointer
/// hits (an image with hits on), or the engine never sends it a press.
class UIHolderModule : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    UIHolderModule() = default;
    UIHolderModule(const UIHolderModule&) = delete;
    UIHolderModule& operator=(const UIHolderModule&) = delete;

    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;

    /// A press that begins on the element.
    void OnPointerDown(const engine::PointerEventData&) override { onPointerDown.Invoke(); }
    /// The release of a press the element took, wherever the pointer is then.
    void OnPointerUp(const engine::PointerEventData&) override { onPointerUp.Invoke(); }
};

}  // namespace game
