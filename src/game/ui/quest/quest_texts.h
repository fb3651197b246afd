// Fixed texts and figures of the quest screens, named so tests compare them exactly.
#pragma once
#include <string_view>

namespace game::quest_texts {

inline constexpr std::string_view kStatusStart = "start";          ///< analytics status of a taken quest
inline constexpr std::string_view kStatusCompleted = "completed";  ///< analytics status of a completed quest
inline constexpr std::string_view kAmountSeparator = "/";          ///< held "/" needed on a counting line

inline constexpr std::string_view kNoSpeaker = "Dialogue line has no speaker: its name and hearts are skipped";
inline constexpr std::string_view kNoRequestLine = "Quest request pool handed out no line: the request is skipped";
inline constexpr std::string_view kTooFewCards = "Quest screen has fewer cards than offered villagers";
inline constexpr std::string_view kNoRewardPower = "Quest reward names no power: the card shows no reward";

/// Heights of the folded quest window: for fewer than three request lines, and for three or more.
inline constexpr float kWindowHeightShort = 314;
inline constexpr float kWindowHeightLong = 470;
inline constexpr int kLinesForLongWindow = 3;

}  // namespace game::quest_texts
