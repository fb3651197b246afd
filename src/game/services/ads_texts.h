// Fixed texts of the ads front and the native ad slot: stored keys, log lines and the countdown's free word.
#pragma once
#include <string_view>

namespace game::ads_texts {

/// Stored-settings key of the rewarded video's cooldown end ("yyyy-MM-dd HH:mm:ss", local time).
inline constexpr std::string_view kAdCooldownTime = "AdCooldownTime";
/// Stored-settings integer; exactly 1 suppresses interstitials.
inline constexpr std::string_view kRemoveAds = "Remove Ads";
/// What the countdown reads while the rewarded video may be watched.
inline constexpr std::string_view kFree = "FREE";

// Log lines (information level unless noted).
inline constexpr std::string_view kShowingRewardedAds = "Showing rewarded ads ";  // the trailing blank is kept
inline constexpr std::string_view kNativeAdLoaded = "Native ad loaded.";
inline constexpr std::string_view kNativeAdFailedPrefix = "Native ad failed to load: ";
/// Error level: a rewarded video ended but nobody asked to hear of it.
inline constexpr std::string_view kNoRewardCallback = "AdsManager: the rewarded video had no completion callback";
/// Warning level: the slot has no ads manager to name its ad unit, so it hides.
inline constexpr std::string_view kNoAdsManager = "ItemNativeAdsUIController found no AdsManager: the slot is hidden";

}  // namespace game::ads_texts
