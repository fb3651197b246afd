// Fixed texts of the farm's way back to the title: its button and the question that comes before leaving.
#pragma once
#include <string_view>

namespace game::title_return_texts {

/// The button's object in the HUD layer; the tutorial takes it away, as the lesson keeps nothing to come back to.
inline constexpr const char* kButtonObject = "TitleButton";

inline constexpr std::string_view kButton = "Title";
inline constexpr std::string_view kQuestion = "Back to the title?";
/// The run was kept at this day's start: only what was done since then is lost.
inline constexpr std::string_view kKeptThisMorning =
    "Your farm was kept at the start of today.\nWhat you did since then will not be kept.";
/// Nothing is kept before the second morning, so leaving on the first day loses the whole farm.
inline constexpr std::string_view kNotKeptYet =
    "Your farm is first kept on the morning of day 2.\nIf you leave now, none of it is kept.";
inline constexpr std::string_view kLeave = "Leave";
inline constexpr std::string_view kStay = "Stay";

}  // namespace game::title_return_texts
