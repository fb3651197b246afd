// Fixed log lines of the run's state and economy, named so tests compare them exactly.
#pragma once
#include <string_view>

namespace game::run_texts {

// Defines the constant log lines for when the level manager lacks something it needs, together
// with what is left undone. As inline constexpr views of string literals they have one definition
// across translation units and stay valid for the whole program. Tests compare the exact text, so
// a new wording has to be changed there too.
inline constexpr std::string_view kNoBag = "LevelManager found no bag manager's bag: coins and quests go without it";
inline constexpr std::string_view kNoCoinItem = "LevelManager has no coin item: the coin change is skipped";
inline constexpr std::string_view kNoGameManager = "LevelManager found no GameManager: the call is skipped";
inline constexpr std::string_view kNoLandTemplate = "LevelManager has no land template: no land is made";
inline constexpr std::string_view kNoShopScreen = "LevelManager found no shop screen: its stock capacity is not reset";
inline constexpr std::string_view kNoCamera =
    "LevelManager has no camera controller: panning and zooming stay as they are";
inline constexpr std::string_view kNoAdsManager =
    "LevelManager found no AdsManager: no interstitial on the way to the title";
inline constexpr std::string_view kNoLand = "LevelManager was given no land to register";

}  // namespace game::run_texts
