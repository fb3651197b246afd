// Fixed texts of the farm's pop-ups and screens, named so tests compare them exactly.
#pragma once
#include <string_view>

namespace game::ui_texts {

inline constexpr std::string_view kDay = "Day ";
inline constexpr std::string_view kEnded = " Ended";
inline constexpr std::string_view kLastDay = "Last Day";
inline constexpr std::string_view kDayLeft = " Day Left";
inline constexpr std::string_view kDaysLeft = " Days Left";
inline constexpr std::string_view kTomorrow = "Tomorrow";
inline constexpr std::string_view kAmountPrefix = "x";
inline constexpr std::string_view kFlagFinger = "Finger";
inline constexpr std::string_view kNoPopUpAnimation = "PopUpController has no animation to play";

}  // namespace game::ui_texts
