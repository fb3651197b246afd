// Fixed words and log lines of the workshop screen.
#pragma once
#include <string_view>

namespace game::workshop_texts {

inline constexpr std::string_view kWood = "Wood";    ///< registry name, and the part a wood requirement's name holds
inline constexpr std::string_view kStone = "Stone";  ///< likewise for stone
inline constexpr std::string_view kAmountPrefix = "x";

inline constexpr std::string_view kNoMaterial = "WorkshopUIController: the registry has no item named ";
inline constexpr std::string_view kEmptyRequirement = "WorkshopUIController: an upgrade has an empty requirement entry";
inline constexpr std::string_view kNoSlotForTool = "WorkshopUIController: a tool word has no slot";
inline constexpr std::string_view kNotATool = "WorkshopUIController: a tool slot's item is not a tool definition";

// The built screen's labels and the smith's three lines (opening, a selection, a finished upgrade).
inline constexpr std::string_view kTitle = "Workshop";
inline constexpr std::string_view kUpgrade = "Upgrade";
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kPlus = "+";
inline constexpr std::string_view kWorking = "Working...";
inline constexpr std::string_view kDone = "Upgraded! Tap to continue";
inline constexpr std::string_view kDialogOpen = "Pick a tool and I'll see what I can do with it.";
inline constexpr std::string_view kDialogSelect = "Bring me the wood and stone, and it's yours.";
inline constexpr std::string_view kDialogDone = "There you go, good as new. Better, even!";

}  // namespace game::workshop_texts
