// The game's three item kinds: economic items (prices, energy), seeds (growth and harvest) and tools (cost, power).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "kaddo/inventory_item.h"

namespace game {

/// The authored "kind" names of the game's definitions in data/Items.
namespace item_kinds {
inline constexpr std::string_view Economic = "Economic";
inline constexpr std::string_view Seed = "Seed";
inline constexpr std::string_view Tool = "Tool";
}  // namespace item_kinds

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

/// Teaches the item loader the game's kinds (their own fields, references and checks). Safe to call again; the
/// game library also does it once at program start, so any program that loads data/Items knows them.
void RegisterItemKinds();

}  // namespace game
