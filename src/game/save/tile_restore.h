// Restoring a land's tiles from a saved run.
#pragma once
#include <vector>

#include "game/save/save_data.h"

namespace game {

class LandController;

/// Restores the land's tiles in order; saved tiles beyond the land's own are ignored, missing ones keep their state.
void LoadLand(LandController& land, const std::vector<save::TileData>& datas);

}  // namespace game
