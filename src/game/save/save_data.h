// The saved run's records and their one-line JSON text, read back only as a whole, checked record.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"

namespace game::save {

/// One bag stack by item name.
struct ItemInstance {
    std::string typeName;
    int amount = 0;
};

/// One tile: its crop or forage by name, its day count and its ground (GRASS 0, GROUND 1, WATERED 2).
struct TileData {
    std::string seedName;
    std::string forageName;
    int totalGrowth = 0;
    int groundType = 0;
};

/// One land's tiles, in the land's tile order.
struct LandData {
    std::vector<TileData> tiles;
};

/// The whole run as it is stored under "Data"; the field order is the text's key order.
struct SaveData {
    int intTotalMoney = 0;
    int intHighestMoney = 0;
    int totalRent = 0;
    int totalDays = 0;
    std::vector<LandData> lands;
    std::vector<ItemInstance> items;
    std::vector<std::string> eventNames;
    std::vector<std::string> possibleEventNames;
    int currentNPC = 0;
    int currentQuest = 0;
    int inventoryCapacity = 0;
    int shopCapacity = 0;
    std::vector<int> currentLevel;

    bool operator==(const SaveData&) const = default;
};
inline bool operator==(const ItemInstance& a, const ItemInstance& b) {
    return a.typeName == b.typeName && a.amount == b.amount;
}
inline bool operator==(const TileData& a, const TileData& b) {
    return a.seedName == b.seedName && a.forageName == b.forageName && a.totalGrowth == b.totalGrowth &&
           a.groundType == b.groundType;
}
inline bool operator==(const LandData& a, const LandData& b) { return a.tiles == b.tiles; }

/// One line, no spaces, keys in field order.
[[nodiscard]] std::string ToJson(const SaveData& data);
/// Reads and checks the whole text: a parse error, a value of the wrong type, a number that is not a whole int,
/// or a value no save ever writes fails the record as a whole. Missing keys read as zero or empty, unknown keys
/// are ignored, and null reads as the empty text.
[[nodiscard]] engine::JsonResult<SaveData> FromJson(std::string_view text);

}  // namespace game::save
