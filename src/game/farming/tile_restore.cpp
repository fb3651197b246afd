// Restoring tiles from a saved run: crop or forage, growth days and ground, then the look.
#include "game/farming/tile_restore.h"

#include "engine/log.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/save/save_texts.h"

namespace game {

void LoadLand(LandController& land, const std::vector<save::TileData>& datas) {
    const auto& tiles = land.getArrTiles();
    if (datas.size() < tiles.size()) engine::Log::Warning(save_texts::MissingTiles(datas.size(), tiles.size()), &land);
    for (std::size_t i = 0; i < tiles.size() && i < datas.size(); ++i)
        if (TilesController* tile = tiles[i].Get()) tile->LoadData(datas[i]);
}

}  // namespace game
