// Fixed texts of the premium-cash store.
#pragma once
#include <string_view>

namespace game::iap_texts {

// The result pop-ups' titles: a free video's reward is earned, not bought.
inline constexpr std::string_view kPurchaseSuccessful = "Purchase successful!";
inline constexpr std::string_view kPurchaseFailed = "Purchase failed";
inline constexpr std::string_view kRewardEarned = "Free cash earned!";
inline constexpr std::string_view kRewardMissed = "No reward this time";

inline constexpr std::string_view kErrorOccurred = "Error occurred: ";
inline constexpr std::string_view kNoStore = "ProductController: no store front is live";
inline constexpr std::string_view kNoProgramManager = "IAPManager: no program manager to credit the premium cash";

}  // namespace game::iap_texts
