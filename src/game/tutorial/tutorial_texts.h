// Fixed log lines of the tutorial, named so tests compare them exactly.
#pragma once
#include <string_view>

namespace game::tutorial_texts {

inline constexpr std::string_view kNoDataManager =
    "TutorialManager has no data manager: the finished tutorial is not stored";
inline constexpr std::string_view kNoTile = "TileTutorialHelperController has no tile on its object";
inline constexpr std::string_view kNoSlot = "UIToolTutorialHelperController has no item slot on its object";
inline constexpr std::string_view kNoSlotItem = "UIToolTutorialHelperController has no item to show";
inline constexpr std::string_view kNoInventory = "InventoryTutorialCheckerController has no inventory to watch";

}  // namespace game::tutorial_texts
