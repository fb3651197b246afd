// Fixed texts of the shop screen: the keeper's lines, the flag words it reads and its warnings.
#pragma once
#include <string>
#include <string_view>

namespace game::shop_texts {

inline constexpr std::string_view kNotSelectedBuyDialog =
    "These are today stocks. If you don't find what you're looking for, try again tomorrow.";
inline constexpr std::string_view kNotSelectedSellDialog = "Well...\nLet's see what you have here.";
inline constexpr std::string_view kDontHaveMoney = "You don't have enough money, maybe sell some of the item you have.";
inline constexpr std::string_view kBagIsFull = "Your bag is full, try making some space.";
inline constexpr std::string_view kThankYou = "Pleasure doing business with you.";
inline constexpr std::string_view kSellItem = "Here's your payment for the goods.";

inline constexpr std::string_view kFlagSellable = "Sellable";
inline constexpr std::string_view kFlagSeed = "Seed";
inline constexpr std::string_view kFlagBag = "Bag";
inline constexpr std::string_view kFlagLand = "Land";
inline constexpr std::string_view kFlagShop = "Shop";

// Description tags of seed items, replaced in this order.
inline constexpr std::string_view kTagGrowth = "<g>";
inline constexpr std::string_view kTagName = "<name>";
inline constexpr std::string_view kTagMinHarvest = "<minH>";
inline constexpr std::string_view kTagMaxHarvest = "<maxH>";
inline constexpr std::string_view kTagSellHarvest = "<sellH>";
inline constexpr std::string_view kNameOpen = "<align=center><b>";
inline constexpr std::string_view kNameClose = "</b></align>";
inline constexpr std::string_view kBoldOpen = "<b>";
inline constexpr std::string_view kBoldClose = "</b>";

inline constexpr std::string_view kNoShopRun = "ShopUIController: no level manager or bag to trade with";
inline constexpr std::string_view kNoShop = "ItemShopUIController has no shop";
/// An item bearing an expansion word was bought where the scene gave that word nothing to do.
inline std::string NoExpansionBinding(std::string_view item) {
    return "ShopUIController: nothing is bound to the expansion \"" + std::string(item) + "\"";
}

}  // namespace game::shop_texts
