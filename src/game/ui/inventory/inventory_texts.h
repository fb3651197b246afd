// Fixed words of the bag screen, its item slots and the tool bars: flag words, description tags, log lines.
#pragma once
#include <string_view>

namespace game::inventory_texts {

// Flag words the slots and bars test (GetFlag ignores letter case; the seed hint's test is exact).
inline constexpr std::string_view kTool = "Tool";
inline constexpr std::string_view kFinger = "Finger";
inline constexpr std::string_view kSeed = "Seed";
inline constexpr std::string_view kFood = "Food";

// Tags of a seed's description, replaced in this order; the name line goes because the name has its own label.
inline constexpr std::string_view kTagGrowth = "<g>";
inline constexpr std::string_view kTagNameLine = "<name>\n\n";
inline constexpr std::string_view kTagMinHarvest = "<minH>";
inline constexpr std::string_view kTagMaxHarvest = "<maxH>";
inline constexpr std::string_view kTagSellHarvest = "<sellH>";

// Misauthored data: the step is skipped and these lines say why.
inline constexpr std::string_view kFoodNotEconomic = "ItemUIController: a \"Food\" item is not an economic item";
inline constexpr std::string_view kSeedNotSeed = "InventoryUIController: a \"Seed\" item is not a seed with a harvest";
inline constexpr std::string_view kToolNotTool = "ItemUIController: a \"Tool\" item is not a tool definition";

// Labels of the built screens.
inline constexpr std::string_view kBagTitle = "Bag";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kUseLabel = "Eat";
inline constexpr std::string_view kSeedHint = "Pick a seed, then tap tilled soil";

}  // namespace game::inventory_texts
