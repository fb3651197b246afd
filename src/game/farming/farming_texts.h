// Fixed log lines and texts of the tiles, forage and tool actions.
#pragma once
#include <string_view>

namespace game::farming_texts {

// Keeps fixed wording as compile-time views of string literals, which stay valid for the whole
// program and can be passed around without copying.
inline constexpr std::string_view NoBagButton = "The harvest effect has no bag button to fly to";
inline constexpr std::string_view NoForage = "SpawnForage was given no forage";
inline constexpr std::string_view NoManagers = "A tile action found no bag manager or level manager";
// Ends in a colon and a space so that a name can follow directly; build a std::string from the
// view before appending.
inline constexpr std::string_view NotATool = "The selected item is not a tool: ";
inline constexpr std::string_view NotASeed = "The selected seed item is not a seed: ";
inline constexpr std::string_view TooManyYields = "The tile pop-up has fewer icons than the forage's yields: ";
inline constexpr std::string_view DaysSuffix = "d";
inline constexpr std::string_view Tree = "Tree";
inline constexpr std::string_view Mushroom = "Mushroom";
inline constexpr std::string_view Stone = "Stone";

}  // namespace game::farming_texts
