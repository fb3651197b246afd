// The ads front: the per-scene instance, the ads the service may show, and the rewarded video's cooldown.
#include "game/services/ads_manager.h"

#include <cstdio>

#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"

namespace game {

using engine::services::Services;

engine::Handle<AdsManager> AdsManager::instance_;

namespace {
/// The ads service, or null when no services registry is live (a bare test scene shows no ads).
engine::services::AdsService* Ads() { return Services::CurrentOrNull() ? &Services::Ads() : nullptr; }
}  // namespace

void AdsManager::Awake() {
    if (AdsManager* live = instance_.Get(); live && live != this) {
        GetObject().GetEngine().Destroy(&GetObject());
        return;
    }
    instance_ = this;
    if (auto* ads = Ads()) ads->Initialise();
}

void AdsManager::Start() { LoadCooldownTime(); }

void AdsManager::ShowBanner() {
    if (auto* ads = Ads()) ads->ShowBanner(bannerPosition, bannerType);
}

void AdsManager::HideBanner() {
    if (auto* ads = Ads()) ads->HideBanner();
}

void AdsManager::ShowInterstitialAds() {
    auto* ads = Ads();
    if (!ads) return;
    if (engine::StoredSettings::Current().GetInt(ads_texts::kRemoveAds, 0) == 1) return;
    if (!ads->AdsAllowed() || !ads->IsInterstitialLoaded()) return;
    ads->ShowInterstitial();
}

bool AdsManager::ShowRewardedAds(std::function<void(bool)> _actionRewardCallback) {
    auto* ads = Ads();
    if (!ads || !ads->AdsAllowed() || !ads->IsRewardedLoaded()) return false;
    actionCallbackReward = std::move(_actionRewardCallback);
    isShowingReward_ = true;
    isGetReward_ = false;
    engine::Log::Info(ads_texts::kShowingRewardedAds, this);
    // Aimed at this manager, so the end of a video is not heard once the manager went with its scene.
    ads->ShowRewarded(
        [self = engine::Handle<AdsManager>(this)](engine::services::RewardedResult result) {
            if (AdsManager* manager = self.Get()) manager->RewardedVideoAdRewardedEvent(EarnedReward(result));
        },
        engine::Handle<engine::Object>(this));
    return true;
}

void AdsManager::RewardedVideoAdRewardedEvent(bool _isSuccess) {
    // The callback sees the flags as they were while the video showed; they change after it.
    if (actionCallbackReward) {
        actionCallbackReward(_isSuccess);
    } else {
        engine::Log::Error(ads_texts::kNoRewardCallback, this);
    }
    isGetReward_ = _isSuccess;
    isShowingReward_ = false;
}

void AdsManager::SetCooldownTime() {
    const engine::DateTime next = engine::Clock::Now().Add(timeSpawnCooldownDuration);
    engine::StoredSettings::Current().SetString(strCooldownAdKey, next.ToText());
    dateTimeNextAd = next;
}

bool AdsManager::CanWatchAd() const { return engine::Clock::Now() >= dateTimeNextAd; }

void AdsManager::LoadCooldownTime() {
    const engine::StoredSettings& store = engine::StoredSettings::Current();
    if (!store.Has(strCooldownAdKey)) {
        dateTimeNextAd = engine::Clock::Now();
        return;
    }
    // Text from another format or a damaged store cannot hold the player back: the cooldown has run out.
    dateTimeNextAd = engine::DateTime::Parse(store.GetString(strCooldownAdKey)).value_or(engine::DateTime::MinValue());
}

std::string AdsManager::GetCooldownCountdown() const {
    const engine::DateTime now = engine::Clock::Now();
    if (now >= dateTimeNextAd) return std::string(ads_texts::kFree);
    const engine::TimeSpan left = dateTimeNextAd.Subtract(now);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    return text;
}

}  // namespace game
