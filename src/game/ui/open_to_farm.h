// Widgets that lie over the farm without covering it.
#pragma once
#include "engine/core/engine.h"

namespace game {

/// Marks a widget that takes pointer hits yet leaves the farm under it open: the tap checker, which lies behind
/// every screen and stands for the farm itself, and the shades of the pop-ups the farm stays open under. Any other
/// widget in front of a tile takes the tap meant for what lies behind it.
class OpenToFarm final : public engine::Component {};

/// Whether this frame's pointer is on a widget that covers the farm, so the tiles under it must not answer it.
[[nodiscard]] bool ScreenCoversPointer();

}  // namespace game
