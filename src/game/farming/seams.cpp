// The seams' default (silent) calls.
#include "game/farming/seams.h"

namespace game {

// An empty std::function throws std::bad_function_call when called, so a caller tests a seam
// first.
std::function<void(const std::string&)> FarmSeams::itemUse;
std::function<void()> FarmSeams::refreshInventoryTools;
std::function<bool()> FarmSeams::isPanelShown;
std::function<bool()> FarmSeams::isPopUpShown;
std::function<std::optional<engine::Vec2>()> FarmSeams::bagScreenPoint;

// A null assignment drops the stored target and whatever it captured.
void FarmSeams::Reset() {
    itemUse = nullptr;
    refreshInventoryTools = nullptr;
    isPanelShown = nullptr;
    isPopUpShown = nullptr;
    bagScreenPoint = nullptr;
}

}  // namespace game
