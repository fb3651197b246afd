// The game's constant words: the item flag words and the stored-settings keys.
#pragma once
#include <string_view>

namespace game {

/// Holds only constant texts; flag words keep their exact case because the bag matches them exactly.
struct ConstData {
    static constexpr std::string_view COIN = "Coin";
    static constexpr std::string_view CASH = "Cash";  ///< stored-settings key of premium cash
    static constexpr std::string_view TOOL = "Tool";
    static constexpr std::string_view SELLABLE = "Sellable";
    static constexpr std::string_view FINGER = "Finger";
    static constexpr std::string_view SEED = "Seed";
    static constexpr std::string_view AXE = "Axe";
    static constexpr std::string_view HOE = "Hoe";
    static constexpr std::string_view WATER = "Water";
    static constexpr std::string_view PICKAXE = "Pickaxe";
    static constexpr std::string_view SCYTHE = "Scythe";
    static constexpr std::string_view FLOWER = "Flower";
    static constexpr std::string_view FORAGE = "Forage";
    static constexpr std::string_view BAG = "Bag";
    static constexpr std::string_view LAND = "Land";
    static constexpr std::string_view SHOP = "Shop";
    static constexpr std::string_view FOOD = "Food";
    static constexpr std::string_view Ring = "Ring";
    static constexpr std::string_view DATA = "Data";          ///< stored-settings key of the saved run
    static constexpr std::string_view TUTORIAL = "Tutorial";  ///< stored-settings key and the tutorial scene's name
};

}  // namespace game
