// Fixed texts of the farm's pop-ups and screens, named so tests compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace game::ui_texts {

// Holds the words, lookup names and log lines as compile-time views, plus two functions that build
// a new string around a run-time value. Many are fragments that carry their own spaces, so they
// join straight onto a number: this one, 3 and the next give "Day 3 Ended".
inline constexpr std::string_view kDay = "Day ";
inline constexpr std::string_view kEnded = " Ended";
inline constexpr std::string_view kLastDay = "Last Day";
inline constexpr std::string_view kDayLeft = " Day Left";
// Plural of the fragment above: 1 goes with "1 Day Left", 3 with "3 Days Left".
inline constexpr std::string_view kDaysLeft = " Days Left";
inline constexpr std::string_view kTomorrow = "Tomorrow";
inline constexpr std::string_view kAmountPrefix = "x";
inline constexpr std::string_view kFlagFinger = "Finger";
inline constexpr std::string_view kEnergySeparator = "/";
inline constexpr std::string_view kNoPopUpAnimation = "PopUpController has no animation to play";
/// The cloud transition's shader value.
inline constexpr std::string_view kShaderPower = "_power";
inline constexpr std::string_view kNoRewardPower = "PopUpManager: the quest reward has no power to show";
inline constexpr std::string_view kNoCurrentQuest =
    "PopUpManager: no quest is taken, the current quest card stays closed";

// End of the week.
inline constexpr std::string_view kPayCoin = "Pay <sprite name=coin> ";
// The trailing space separates the inline coin or cash picture from an amount appended after it.
inline constexpr std::string_view kPayCash = "Pay <sprite name=cash> ";

// Statistics screen.
inline constexpr std::string_view kStatisticWithin = "Statistic within ";
inline constexpr std::string_view kDays = " Days";
inline constexpr std::string_view kShareChooserTitle = "Share via...";
inline constexpr std::string_view kShareNoService = "ShareUIController: no share service is installed";
inline constexpr std::string_view kShared = "Shared!";
inline constexpr std::string_view kShareCancelled = "Share cancelled";
// The view is copied into a string before joining, so the result owns its characters and outlives
// the path passed in.
inline std::string PictureSavedTo(std::string_view path) { return "Picture saved to " + std::string(path); }
inline std::string ShareFailed(std::string_view why) { return "Could not share: " + std::string(why); }

// Title screen.
inline constexpr std::string_view kSavedRunKey = "Data";
inline constexpr std::string_view kTutorialScene = "Tutorial";

}  // namespace game::ui_texts
