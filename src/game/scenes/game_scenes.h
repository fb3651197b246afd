// The game's scenes by index and name: the title, the farm and the tutorial.
#pragma once
#include "engine/core/engine.h"

namespace game {

/// Registers scene 0 "Title", scene 1 "Farm" and the "Tutorial" scene, and the game's bindable operations.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace game
