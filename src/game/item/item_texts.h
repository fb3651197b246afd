// Fixed words and log lines of the bag manager and item kinds.
#pragma once
#include <string_view>

namespace game::item_texts {

inline constexpr std::string_view Finger = "Finger";
inline constexpr std::string_view Seed = "Seed";
inline constexpr std::string_view Hoe = "Hoe";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Scythe = "Scythe";
inline constexpr std::string_view Flower = "Flower";
inline constexpr std::string_view NoBag = "The bag manager has no inventory on its object";
inline constexpr std::string_view NoScreenManagers =
    "The bag manager finds no screen manager or no pop-up manager: tile input under the hand is never switched off";

}  // namespace game::item_texts
