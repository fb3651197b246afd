// Lets a game scene's run start-up finish before a test arranges its own state over it.
#pragma once
#include "game/run/level_manager.h"
#include "support/harness.h"

namespace testing_support {

/// Steps until the level manager's first day start has run to its end (bounded, in case a pop-up waits forever).
inline void FinishRunStart(Harness& h, const game::LevelManager& level, int maxFrames = 600) {
    h.Step();
    for (int i = 0; i < maxFrames && level.IsDayStarting(); ++i) h.Step();
}

}  // namespace testing_support
