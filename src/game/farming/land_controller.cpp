// Land registration and the pass-through of set-up and growth to the tiles.
#include "game/farming/land_controller.h"

#include <algorithm>

#include "engine/random.h"
#include "game/farming/tiles_controller.h"
#include "game/run/level_manager.h"

namespace game {

void LandController::Start() {
    // The run keeps each land once, so a land placed by AddLand that starts later is not listed twice.
    if (auto* level = LevelManager::instance.Get()) level->AddLand(this);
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
