// Land registration and the pass-through of set-up and growth to the tiles.
#include "game/farming/land_controller.h"

#include <algorithm>

#include "engine/random.h"
#include "game/farming/tiles_controller.h"
#include "game/level_manager.h"

namespace game {

void LandController::Start() {
    // Registered directly on the run's list (by identity, once) until the run manager's AddLand is merged.
    auto* level = LevelManager::instance.Get();
    if (!level) return;
    auto& lands = level->listLands;
    if (std::none_of(lands.begin(), lands.end(), [this](const auto& h) { return h.Get() == this; }))
        lands.emplace_back(this);
}

void LandController::Initialize() {
    for (auto& t : arrTiles)
        if (auto* tile = t.Get()) tile->Initialize();
}

void LandController::NextDay() {
    for (auto& t : arrTiles)
        if (auto* tile = t.Get()) tile->NextDay();
}

TilesController* LandController::GetRandomTile() const {
    if (arrTiles.empty()) return nullptr;
    return arrTiles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrTiles.size())))].Get();
}

}  // namespace game
