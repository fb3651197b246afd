// Rules over the authored content as a whole that no single file can check: what the workshop can show, what the
// shop may buy back, which quest rewards a Continue may replay, and forage names that add nothing.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "game/content/item_catalog.h"
#include "game/content/run_settings.h"
#include "kaddo/item_data.h"

namespace game {

/// Where each item definition was authored, for messages that blame an item.
using ItemOrigins = std::map<const Torvane::Kaddo::InventoryItem*, engine::AssetOrigin>;

namespace content_rule_texts {
inline constexpr std::string_view kWood = "Wood";
inline constexpr std::string_view kStone = "Stone";
inline std::string UnshownRequirement(std::string_view item) {
    return "the workshop shows only wood, stone and the tool being upgraded, so \"" + std::string(item) +
           "\" would be needed without being shown";
}
inline std::string ShownTwice(std::string_view material) {
    return "the workshop shows one amount of " + std::string(material) + ", and this is the second";
}
inline std::string ResaleProfit(std::string_view item, int buy, int sell) {
    return "\"" + std::string(item) + "\" would cost " + std::to_string(buy) + " coins to buy and sell for " +
           std::to_string(sell) + ": buying to resell must never pay";
}
inline std::string ReplayedSavedValue(std::string_view power, std::string_view operation) {
    return "the reward \"" + std::string(power) + "\" calls " + std::string(operation) +
           ", whose effect the saved run keeps; every Continue would apply it again (set canLoad to false)";
}
inline std::string MixedReward(std::string_view operation, std::string_view saved) {
    return std::string(operation) + " lasts only while a Continue replays it, but " + std::string(saved) +
           " must not be replayed: a reward does one or the other";
}
inline std::string ForageAlreadyAllowed(std::string_view forage) {
    return "\"" + std::string(forage) + "\" may already appear from the start; adding it again changes nothing";
}
}  // namespace content_rule_texts

/// Every tool's requirements are what the workshop shows: items named with "Wood" or "Stone", at most one of each,
/// and the tool that upgrades into it. Fails through `entry`.
void CheckUpgradeRequirements(const Torvane::Kaddo::InventoryItem& item, Torvane::Kaddo::ItemEntryReader& entry);

/// For every item the shop can stock that it also buys, the buy price stays strictly above the sell price with
/// the lasting price rewards in force, alone and with each other authored price power. Throws an AssetError naming
/// the item, or the price power under which the shop would lose.
void CheckNoResaleProfit(const ItemCatalog& catalog, const RunSettings& run, const engine::AssetDatabase& database,
                         const ItemOrigins& origins);

/// A quest reward that changes what the save keeps (coins, rent, the daily pool, the farm's tiles) or reports the
/// run's end is never replayed by a Continue, and never mixed with operations that only a replay keeps. Throws an
/// AssetError naming the quest's canLoad or the power's call.
void CheckRewardReplays(const engine::AssetDatabase& database);

/// One line for every AddForage call that names a forage the run allows from its start.
[[nodiscard]] std::vector<std::string> ForageAlreadyAllowedWarnings(const RunSettings& run,
                                                                    const engine::AssetDatabase& database);

}  // namespace game
