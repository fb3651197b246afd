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
    // A tile's day is short and its state lies scattered over the scene's objects, so on a large farm it would
    // mostly wait for memory: the slots, the states and the forage slots of the tiles ahead are fetched while
    // this one runs.
    constexpr std::size_t kSlotsAhead = 12, kStatesAhead = 6, kHandlesAhead = 3;
    const std::size_t n = arrTiles.size();
    // The first tiles get their fetches up front, the rest while the tiles before them run.
    for (std::size_t k = 0; k < std::min(n, kSlotsAhead); ++k) arrTiles[k].Prefetch();
    for (std::size_t k = 0; k < std::min(n, kStatesAhead); ++k)
        if (const auto* ahead = arrTiles[k].Get()) ahead->PrefetchDayState();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kSlotsAhead < n) arrTiles[i + kSlotsAhead].Prefetch();
        if (i + kStatesAhead < n)
            if (const auto* ahead = arrTiles[i + kStatesAhead].Get()) ahead->PrefetchDayState();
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
