// The press relay: a press and a release on a screen element raise two authored event lists.
#pragma once
#include "engine/core/scene_object.h"
#include "engine/event/event.h"

namespace game {

/// Owns the two event lists; it does nothing else with the pointer.
class UIHolderModule : public engine::Component {
public:
    UIHolderModule() = default;
    UIHolderModule(const UIHolderModule&) = delete;
    UIHolderModule& operator=(const UIHolderModule&) = delete;

    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;

    /// The press handler the pointer dispatch calls.
    virtual void OnPointerDown() { onPointerDown.Invoke(); }
    /// The release handler; the dispatch sends it to the element that got the press.
    virtual void OnPointerUp() { onPointerUp.Invoke(); }
};

}  // namespace game
