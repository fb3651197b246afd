// The dimming every full-screen panel lays over the farm and the head-up display around its face.
#pragma once
#include "engine/core/math.h"

namespace game {

/// One darkness for every panel, so the head-up display beside a panel reads as set aside, never as cut off.
inline constexpr engine::Color kPanelShade{0, 0, 0, 0.6f};
inline constexpr const char* kPanelShadeSprite = "panel_shade";

}  // namespace game
