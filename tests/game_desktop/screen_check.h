// A check of the screens as the desktop would show them: every label fits its box at the real font and stays on
// the picture it is written on, no label runs into another label or a picture beside it, and every sprite drawn
// (widgets, the world, icons inside labels) has a picture, so no placeholder shows.
#pragma once
#include <string>
#include <vector>

#include "backends/sdl/offscreen_presenter.h"
#include "engine/core/engine.h"

namespace desktop_check {

/// Every fault of the screens as they stand, one line each, naming the widget by its path; empty when they are
/// sound. Lays the canvases out first; the sprites of the world are read from the engine's last drawn frame, so
/// step a frame after arranging a state.
[[nodiscard]] std::vector<std::string> ScreenFaults(engine::Engine& engine, engine::sdl::OffscreenPresenter& measurer);

/// Pixels a laid-out label may pass its box (or its backdrop) by before it counts as spilling: placement rounding.
inline constexpr float kSlack = 1;

}  // namespace desktop_check
