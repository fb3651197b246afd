// The ads front of a scene: banner, interstitial, rewarded video and the rewarded video's stored cooldown.
#pragma once
#include <functional>
#include <string>

#include "engine/clock/clock.h"
#include "engine/core/engine.h"
#include "engine/services/ads.h"
#include "game/services/ads_texts.h"

namespace game {

/// Owns the banner settings, the native ad unit identifier, the state of a rewarded video it started and the
/// rewarded video's cooldown (kept in the stored settings across program runs). One per scene: a second copy in
/// the same scene destroys its own object, and the next scene's copy takes over once this one went with its scene.
class AdsManager : public engine::Component {
public:
    AdsManager() = default;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // ---- authored fields ----
    std::string strNativeID;  ///< the native ad unit the shop's ad slot loads
    engine::services::BannerPosition bannerPosition = engine::services::BannerPosition::Bottom;
    engine::services::BannerSize bannerType = engine::services::BannerSize::Smart;

    // ---- not authored ----
    engine::TimeSpan timeSpawnCooldownDuration = engine::TimeSpan::FromSeconds(3 * 3600);
    std::string strCooldownAdKey{ads_texts::kAdCooldownTime};
    /// The earliest moment the rewarded video may be watched again; the minimum date until loaded.
    engine::DateTime dateTimeNextAd{};

    /// The live ads manager of the loaded scene, or empty.
    [[nodiscard]] static const engine::Handle<AdsManager>& instance() { return instance_; }
    /// A video started by ShowRewardedAds is on screen.
    [[nodiscard]] bool isShowingReward() const { return isShowingReward_; }
    /// The last video started by ShowRewardedAds earned its reward.
    [[nodiscard]] bool isGetReward() const { return isGetReward_; }
    [[nodiscard]] const std::string& getStrNativeID() const { return strNativeID; }

    void ShowBanner();
    void HideBanner();
    /// Shows a loaded interstitial unless the stored "Remove Ads" is 1 or ads are not allowed.
    void ShowInterstitialAds();
    /// Starts a rewarded video whose end calls `_actionRewardCallback` with whether it earned its reward; false
    /// (and nothing changed) when ads are not allowed or no video is loaded. The cooldown is not consulted.
    bool ShowRewardedAds(std::function<void(bool)> _actionRewardCallback);
    /// Starts the cooldown from now and stores its end at once.
    void SetCooldownTime();
    [[nodiscard]] bool CanWatchAd() const;
    /// Reads the stored cooldown end: a missing key means now; text that does not parse means run out.
    void LoadCooldownTime();
    /// "FREE" while the video may be watched, otherwise the remaining time as "HH:mm:ss" rounded down to the
    /// second (whole days not shown), so the moment after the start already reads one second less.
    [[nodiscard]] std::string GetCooldownCountdown() const;

protected:
    void Awake() override;
    void Start() override;
    void RewardedVideoAdRewardedEvent(bool _isSuccess);

private:
    static engine::Handle<AdsManager> instance_;
    bool isShowingReward_ = false;
    bool isGetReward_ = false;
    std::function<void(bool)> actionCallbackReward;
};

}  // namespace game
