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
    // The tiles sit together in their pool and are read in order, which the processor fetches ahead by itself;
    // their handles' slots and their forage's slots lie scattered among the scene's other objects, so those are
    // asked for a few tiles ahead.
    constexpr std::size_t kSlotsAhead = 8, kHandlesAhead = 4;
    const std::size_t n = arrTiles.size();
    for (std::size_t k = 0; k < std::min(n, kSlotsAhead); ++k) arrTiles[k].Prefetch();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kSlotsAhead < n) arrTiles[i + kSlotsAhead].Prefetch();
        if (i + kHandlesAhead < n)
            if (const auto* ahead = arrTiles[i + kHandlesAhead].Get()) ahead->PrefetchDayHandles();
        if (auto* tile = arrTiles[i].Get()) tile->NextDay();
    }
}

TilesController* LandController::GetRandomTile() const {
    if (arrTiles.empty()) return nullptr;
    return arrTiles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrTiles.size())))].Get();
}

}  // namespace game
