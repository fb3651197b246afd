// Fixed texts of the service stand-ins (log lines, default messages, file names, JSON keys), named for exact tests.
#pragma once
#include <string>
#include <string_view>

namespace engine::services::texts {

// Files the stand-ins write under the data folder.
inline constexpr std::string_view kEventsFile = "analytics-events.jsonl";
inline constexpr std::string_view kDesignFile = "analytics-design.jsonl";
inline constexpr std::string_view kSharePrefix = "share-";

// What a desktop placeholder ad shows.
inline constexpr std::string_view kPlaceholderAdLabel = "Ad";

// The advertiser's page a native ad's click opens on the desktop.
inline constexpr std::string_view kNativeAdPageCaption = "Sponsored";
inline constexpr std::string_view kNativeAdPageClose = "Close";
/// The page's line under the headline: the ad's body, then who placed it.
inline std::string NativeAdPageBody(std::string_view body, std::string_view advertiser) {
    if (advertiser.empty()) return std::string(body);
    return std::string(body) + " - " + std::string(advertiser);
}
// What the desktop's stand-in screens say: a player reads them as a real ad or store would speak.
inline constexpr std::string_view kRewardedAdTitle = "Sponsored video";
inline constexpr std::string_view kRewardedAdLine = "Thanks for watching! Your reward is ready.";
inline constexpr std::string_view kRewardedAdClose = "Collect";
inline constexpr std::string_view kInterstitialAdTitle = "A word from our sponsor";
inline constexpr std::string_view kInterstitialAdLine = "Your farm is waiting right behind this.";
inline constexpr std::string_view kInterstitialAdClose = "Close";
inline constexpr std::string_view kPurchaseTitle = "Confirm your purchase";

// Default outcome messages.
inline constexpr std::string_view kInitialiseFailed = "Initialisation failed";
inline constexpr std::string_view kAdNotLoaded = "No ad is loaded";
inline constexpr std::string_view kAdsNotAllowed = "Ads are not allowed";
inline constexpr std::string_view kAdAlreadyShowing = "Another full-screen ad is showing";
inline constexpr std::string_view kAdLoadFailed = "No fill";
inline constexpr std::string_view kStoreNotInitialised = "The store is not initialised";
inline constexpr std::string_view kPurchaseInProgress = "Another purchase is in progress";
inline constexpr std::string_view kPurchaseFailed = "Purchase failed";
inline constexpr std::string_view kPurchaseCancelled = "Purchase cancelled";
inline constexpr std::string_view kShareFailed = "Share failed";
inline constexpr std::string_view kShareCancelled = "Share cancelled";

/// The desktop's purchase question; a product without a title is named only by its price.
inline std::string PurchaseQuestion(std::string_view title, std::string_view price) {
    if (title.empty()) return "Buy this for " + std::string(price) + "?";
    return "Buy " + std::string(title) + " for " + std::string(price) + "?";
}
inline std::string UnknownProduct(std::string_view id) { return "Unknown product: " + std::string(id); }
inline std::string ProductNotInCatalogue(std::string_view id) {
    return "Product is not in the store catalogue: " + std::string(id);
}
inline std::string AnalyticsFileUnwritable(std::string_view path) {
    return "Analytics file could not be written: " + std::string(path);
}
inline std::string ShareWriteFailed(std::string_view path) {
    return "Share file could not be written: " + std::string(path);
}
inline std::string ScreenshotMissing(std::string_view path) { return "Screenshot not found: " + std::string(path); }
inline constexpr std::string_view kProgressionNeedsText = "A progression event needs a first progression text";
inline constexpr std::string_view kNoServices = "No services are installed";
inline constexpr std::string_view kNullService = "A service cannot be replaced by nothing";
inline constexpr std::string_view kDesignNeedsId = "A design event needs an event id";

// JSON keys and words of the analytics lines.
inline constexpr const char* kKeyEvent = "event";
inline constexpr const char* kKeyParameters = "parameters";
inline constexpr const char* kKeyType = "type";
inline constexpr const char* kKeyEventId = "eventId";
inline constexpr const char* kKeyValue = "value";
inline constexpr const char* kKeyStatus = "status";
inline constexpr const char* kKeyProgression = "progression";
inline constexpr const char* kKeyScore = "score";
inline constexpr const char* kTypeDesign = "design";
inline constexpr const char* kTypeProgression = "progression";
inline constexpr const char* kStatusStart = "Start";
inline constexpr const char* kStatusComplete = "Complete";
inline constexpr const char* kStatusFail = "Fail";

}  // namespace engine::services::texts
