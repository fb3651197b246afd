// Restoring tiles from a saved run: crop or forage, growth days and ground, then the look.
#include "game/save/tile_restore.h"

#include "engine/log.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/save/save_texts.h"

namespace game {

// Restores a land's tiles from their saved records, matched by index up to the shorter of the two
// lists. LoadLand passes each live tile its record, and LoadData resets the tile, sets crop or
// forage, then growth and ground, and refreshes the look last.
void LoadLand(LandController& land, const std::vector<save::TileData>& datas) {
    const auto& tiles = land.getArrTiles();
    if (datas.size() < tiles.size()) engine::Log::Warning(save_texts::MissingTiles(datas.size(), tiles.size()), &land);
    for (std::size_t i = 0; i < tiles.size() && i < datas.size(); ++i)
        if (TilesController* tile = tiles[i].Get()) tile->LoadData(datas[i]);
}

void TilesController::LoadData(const save::TileData& _data) {
    restored_ = true;
    isPopShowing = false;
    PickGrass();
    HideForage();
    // A crop takes precedence: with both names present, the forage name is ignored.
    if (!_data.seedName.empty()) {
        auto* manager = InventoryManager::instance.Get();
        auto* item = manager ? manager->GetItemByName(_data.seedName) : nullptr;
        // The cast gives null for an unknown name and for an item that is not a seed, so one
        // warning covers both.
        seed_ = dynamic_cast<SeedItemController*>(item);
        if (!seed_) engine::Log::Warning(save_texts::NotASeed(_data.seedName), this);
        intWitherDays_ = 0;
    } else if (!_data.forageName.empty()) {
        SpawnForage(_data.forageName);
    }
    // Set after the planting steps so that the saved count is the one that stands.
    intGrowDays_ = _data.totalGrowth;
    // Checked before the cast, so 3 or -1 becomes grass instead of an unnamed state.
    if (_data.groundType >= 0 && _data.groundType <= 2) {
        state_ = static_cast<STATE>(_data.groundType);
    } else {
        engine::Log::Warning(save_texts::BadGround(_data.groundType), this);
        state_ = STATE::GRASS;
    }
    UpdateVisual();
}

}  // namespace game
