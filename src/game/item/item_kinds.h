// The game's three item kinds: economic items (prices, energy), seeds (growth and harvest) and tools (cost, power).
#pragma once
#include <string>
#include <vector>

#include "game/item/kaddo.h"

namespace game {

/// An item the shop buys and sells and that may be eaten; owns its run-time price increases.
class EconomicItemController : public Torvane::Kaddo::InventoryItem {
public:
    using InventoryItem::InventoryItem;
    int intBuyPrice = 1;
    int intSellPrice = 1;
    int intEnergyGet = 0;  ///< energy when eaten, or when a flower crop yielding it is harvested under the flower power
    int intIncreaseBuyPrice = 0;   ///< run-time only; cleared at each scene start
    int intIncreaseSellPrice = 0;  ///< run-time only; cleared at each scene start
    [[nodiscard]] int intGetBuyPrice() const;
    [[nodiscard]] int intGetSellPrice() const;
};

/// A plantable seed; owns its growth and harvest data.
class SeedItemController : public EconomicItemController {
public:
    using EconomicItemController::EconomicItemController;
    int intMinHarvest = 0;
    int intMaxHarvest = 0;  ///< inclusive
    int intGrowth = 3;
    int intEnergyUsage = 1;
    EconomicItemController* itemHarvest = nullptr;
    std::vector<std::string> arrSprGrowth;  ///< sprite names of the growth stages
};

/// A tool; owns its energy cost, its power against forage and its next tier.
class ToolItemController : public Torvane::Kaddo::InventoryItem {
public:
    using InventoryItem::InventoryItem;
    int intEnergyUsage = 1;
    int intPower = 1;
    ToolItemController* toolUpgrade = nullptr;
};

}  // namespace game
