// Fixed log lines of the effects, powers, villagers and quests, named so tests compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace game::power_texts {

// Holds the log wording in one place: fixed lines are views of string literals, valid for the
// whole program, while lines with a variable part are built as strings their caller owns.
inline constexpr std::string_view kQuestComplete = "Quest Complete";
inline constexpr std::string_view kNoQuestSelected = "LevelManager has no selected quest: the quest step is skipped";
inline constexpr std::string_view kNoPopUps = "LevelManager found no PopUpManager: the reward is not shown";
inline constexpr std::string_view kNoQuestScreen = "LevelManager has no quest screen: the quest ends at once";
inline constexpr std::string_view kNoPowerManager = "LevelManager found no PowerManager: no reward is given";
// ItemPriceIncreasePowerController logs this once per power, guarded by its reportedNoRegistry_
// flag.
inline constexpr std::string_view kNoItemRegistry =
    "ItemPriceIncreasePowerController found no item registry: no price changes";
inline constexpr std::string_view kNoGameFinished =
    "PowerController cannot report the end of the run: there is no analytics manager";

// The view is copied into a string because + needs one to join; the quotes keep an empty id
// visible.
inline std::string NoRewardPower(std::string_view id) {
    return "No power has the reward id \"" + std::string(id) + "\": the reward pop-up is skipped";
}
inline std::string MissingArgument(std::string_view operation) {
    return "LevelManager." + std::string(operation) + " was given no usable object: the call is skipped";
}

}  // namespace game::power_texts
