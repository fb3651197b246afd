// Fixed words and log lines of the bag manager and item kinds, and the forage file's check messages.
#pragma once
#include <string>
#include <string_view>

namespace game::item_texts {

// Holds fixed words and messages as compile-time views, plus two helpers that build a message
// around a run-time value. The views point at literals and stay valid for the whole program, while
// the helpers return strings of their own.
inline constexpr std::string_view Finger = "Finger";
inline constexpr std::string_view Seed = "Seed";
inline constexpr std::string_view Hoe = "Hoe";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Scythe = "Scythe";
inline constexpr std::string_view Flower = "Flower";
inline constexpr std::string_view NoBag = "The bag manager has no inventory on its object";
inline constexpr std::string_view NoScreenManagers =
    "The bag manager finds no screen manager or no pop-up manager: tile input under the hand is never switched off";

inline constexpr std::string_view kForageNegativeYield = "must not be negative";
inline constexpr std::string_view kForageYieldOrder = "is above intMaxHarvest";
inline constexpr std::string_view kForageHealth = "must be at least 1";
inline constexpr std::string_view kForageNoPicture = "a forage needs a picture";
inline constexpr std::string_view kForageToolFlags = "needs a tool with two flag words";
// `last` is the highest accepted number, not the count: 3 gives "must be a forage type from 0 to
// 3".
inline std::string ForageTypeRange(int last) { return "must be a forage type from 0 to " + std::to_string(last); }
// `what` brings its own article: "Hoe" and "a seed" give "Hoe" in quotes followed by is not a
// seed.
inline std::string NotA(std::string_view name, std::string_view what) {
    return "\"" + std::string(name) + "\" is not " + std::string(what);
}

}  // namespace game::item_texts
