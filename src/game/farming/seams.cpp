// The seam's default (silent) calls and the run-state stand-ins.
#include "game/farming/seams.h"

#include <algorithm>
#include <cstdint>

#include "game/level_manager.h"

namespace game {

std::function<void(const std::string&)> FarmSeams::itemUse;
std::function<void()> FarmSeams::refreshInventoryTools;
std::function<bool()> FarmSeams::isPanelShown;
std::function<bool()> FarmSeams::isPopUpShown;
std::function<void(bool)> FarmSeams::setCamera;
std::function<std::optional<engine::Vec2>()> FarmSeams::bagWorldPoint;
std::function<void(const std::string&)> FarmSeams::playSfx;

void FarmSeams::Reset() {
    itemUse = nullptr;
    refreshInventoryTools = nullptr;
    isPanelShown = nullptr;
    isPopUpShown = nullptr;
    setCamera = nullptr;
    bagWorldPoint = nullptr;
    playSfx = nullptr;
}

void FarmSeams::AddEnergy(LevelManager& level, int amount) {
    // Clamped at both ends, never refused; the sum is taken wide so a large gain cannot wrap.
    std::int64_t sum = static_cast<std::int64_t>(level.intEnergy) + amount;
    level.intEnergy = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::max(0, level.intMaxEnergy)));
}

void FarmSeams::SetInteractable(LevelManager& level, bool value) { level.isInteractable = value; }

void FarmSeams::SetCamera(LevelManager&, bool value) {
    if (setCamera) setCamera(value);
}

}  // namespace game
