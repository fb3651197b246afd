// Fixed analytics words: event names, parameter names, identifier pieces and log lines, named for exact tests.
#pragma once
#include <string_view>

namespace game::analytics_texts {

// Event names (the event service's names and the progression texts' first word).
inline constexpr std::string_view kGameFinished = "GameFinished";
inline constexpr std::string_view kDayEnd = "DayEnd";
inline constexpr std::string_view kEnergyDayEnd = "EnergyDayEnd";
inline constexpr std::string_view kItemUsage = "ItemUsage";
inline constexpr std::string_view kConsumeableUsage = "ConsumeableUsage";
inline constexpr std::string_view kBuyItem = "BuyItem";
inline constexpr std::string_view kSellItem = "SellItem";
inline constexpr std::string_view kRefreshShop = "RefreshShop";
inline constexpr std::string_view kUpgradeTools = "UpgradeTools";
inline constexpr std::string_view kQuestStart = "QuestStart";
inline constexpr std::string_view kQuestCompleted = "QuestCompleted";
inline constexpr std::string_view kQuestFail = "QuestFail";

// Parameter names.
inline constexpr std::string_view kFinishedStatus = "finishedStatus";
inline constexpr std::string_view kTotalDay = "totalDay";
inline constexpr std::string_view kTotalCoin = "totalCoin";
inline constexpr std::string_view kEnergyLeft = "energyLeft";
inline constexpr std::string_view kItemName = "itemName";
inline constexpr std::string_view kTotalItem = "totalItem";
inline constexpr std::string_view kTotalEnergyRestored = "totalEnergyRestored";
inline constexpr std::string_view kCharacterName = "characterName";
inline constexpr std::string_view kLevel = "level";

// Values and words.
inline constexpr std::string_view kWin = "Win";
inline constexpr std::string_view kLose = "Lose";
inline constexpr std::string_view kStatusStart = "start";
inline constexpr std::string_view kStatusCompleted = "completed";
inline constexpr std::string_view kStatusFail = "fail";
/// Between a summary's word and the day: "ItemUsage:TotalDay_5".
inline constexpr std::string_view kTotalDayInfix = ":TotalDay_";
/// Between a summary's prefix and the item name.
inline constexpr std::string_view kNameSeparator = ":";

// Log lines.
inline constexpr std::string_view kNoLevelManager = "DataManager found no LevelManager: the analytics event is skipped";

}  // namespace game::analytics_texts
