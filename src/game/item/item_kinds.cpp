// Prices of economic items; sums saturate so an event's increase never wraps a price negative.
#include "game/item/item_kinds.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {
int SaturatedSum(int a, int b) {
    std::int64_t s = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int EconomicItemController::intGetBuyPrice() const { return SaturatedSum(intBuyPrice, intIncreaseBuyPrice); }
int EconomicItemController::intGetSellPrice() const { return SaturatedSum(intSellPrice, intIncreaseSellPrice); }

}  // namespace game
