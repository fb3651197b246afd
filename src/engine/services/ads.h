// The ads port: initialisation, banner, interstitial, rewarded video and native ads, as the game asks for them.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/services/script.h"

namespace engine::services {

/// Where the banner sits; the first value is the default.
enum class BannerPosition { Bottom, Top, TopLeft, TopRight, BottomLeft, BottomRight, Center };
/// The banner's size type; the first value is the default.
enum class BannerSize { Smart, Banner, LargeBanner, MediumRectangle, Leaderboard };
/// The height of the strip a banner takes along its edge, in units of the 1280x720 reference canvas.
inline constexpr float kBannerHeight = 60;

/// How a rewarded video ended; only Completed earns the reward.
enum class RewardedResult { Completed, Failed, Cancelled, Skipped };
[[nodiscard]] constexpr bool EarnedReward(RewardedResult result) { return result == RewardedResult::Completed; }

/// What a native ad offers to show.
struct NativeAdContent {
    std::string headline;
    std::string body;
    std::string iconName;  ///< the sprite or texture name of the ad's icon
    std::string callToAction;
    std::string advertiser;
    bool operator==(const NativeAdContent&) const = default;
};

/// A loaded native ad, shared between the service and the slot that shows it until Destroy.
class NativeAd {
public:
    virtual ~NativeAd() = default;
    NativeAd() = default;
    NativeAd(const NativeAd&) = delete;
    NativeAd& operator=(const NativeAd&) = delete;

    [[nodiscard]] virtual const NativeAdContent& Content() const = 0;
    [[nodiscard]] const std::string& Headline() const { return Content().headline; }
    [[nodiscard]] const std::string& Body() const { return Content().body; }
    [[nodiscard]] const std::string& IconName() const { return Content().iconName; }
    [[nodiscard]] const std::string& CallToAction() const { return Content().callToAction; }
    [[nodiscard]] const std::string& Advertiser() const { return Content().advertiser; }

    /// Tells the network which scene object shows the icon; false when the ad refuses it (destroyed, no view).
    [[nodiscard]] virtual bool RegisterIconView(Handle<SceneObject> view) = 0;
    [[nodiscard]] virtual bool RegisterHeadlineView(Handle<SceneObject> view) = 0;
    /// A tap on the ad's view: the network opens the advertiser's page and counts the click; false when the ad
    /// is destroyed.
    virtual bool Click() = 0;
    /// Releases the ad; later calls do nothing and registrations answer false.
    virtual void Destroy() = 0;
    [[nodiscard]] virtual bool IsDestroyed() const = 0;
};

/// Owns the handlers of native-ad loads for one ad unit. Results arrive through the completion queue; a loader
/// destroyed before its result arrives hears nothing, and an ad loaded for it is destroyed by the service.
class NativeAdLoader {
public:
    using LoadedHandler = std::function<void(std::shared_ptr<NativeAd> ad)>;
    using FailedHandler = std::function<void(const std::string& message)>;

    NativeAdLoader(std::string adUnitId, Handle<Object> target);
    virtual ~NativeAdLoader() = default;
    NativeAdLoader(const NativeAdLoader&) = delete;
    NativeAdLoader& operator=(const NativeAdLoader&) = delete;

    void OnLoaded(LoadedHandler handler) { handlers_->loaded = std::move(handler); }
    void OnFailed(FailedHandler handler) { handlers_->failed = std::move(handler); }
    /// Starts one load with the default request.
    virtual void Load() = 0;
    [[nodiscard]] const std::string& AdUnitId() const { return adUnitId_; }
    [[nodiscard]] const Handle<Object>& Target() const { return target_; }

protected:
    struct Handlers {
        LoadedHandler loaded;
        FailedHandler failed;
    };
    /// What a queued result holds on to: it reads empty once the loader is gone.
    [[nodiscard]] std::weak_ptr<Handlers> HandlersRef() const { return handlers_; }

private:
    std::string adUnitId_;
    Handle<Object> target_;  ///< results are skipped when this was set and its object is gone
    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

/// The ads network as the game sees it, called on the main thread. Every callback runs on the main thread through the completion queue, never
/// inside the call that asked for it; a callback given a set target is skipped when the target has been destroyed.
class AdsService {
public:
    using InitialisedCallback = std::function<void(const ServiceResult&)>;
    using LoadedCallback = std::function<void(const ServiceResult&)>;
    using ClosedCallback = std::function<void(bool shown)>;  ///< false when the ad could not be shown at all
    using RewardedCallback = std::function<void(RewardedResult)>;

    AdsService() = default;
    virtual ~AdsService() = default;
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    /// May be called again (every scene's ads manager does); each call completes.
    virtual void Initialise(InitialisedCallback done = {}, Handle<Object> target = {}) = 0;
    [[nodiscard]] virtual bool IsInitialised() const = 0;
    /// Whether ads may be shown at all.
    [[nodiscard]] virtual bool AdsAllowed() const = 0;

    virtual void ShowBanner(BannerPosition position, BannerSize size) = 0;
    virtual void HideBanner() = 0;
    /// The banner is on screen now (asked for and allowed); screens keep their controls out of its strip.
    [[nodiscard]] virtual bool IsBannerShown() const = 0;

    virtual void LoadInterstitial(LoadedCallback done = {}, Handle<Object> target = {}) = 0;
    [[nodiscard]] virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial(ClosedCallback closed = {}, Handle<Object> target = {}) = 0;

    virtual void LoadRewarded(LoadedCallback done = {}, Handle<Object> target = {}) = 0;
    [[nodiscard]] virtual bool IsRewardedLoaded() const = 0;
    /// Completes exactly once: with the viewer's outcome, or Failed when no video could be shown.
    virtual void ShowRewarded(RewardedCallback done, Handle<Object> target = {}) = 0;

    [[nodiscard]] virtual std::unique_ptr<NativeAdLoader> CreateNativeAdLoader(std::string adUnitId,
                                                                               Handle<Object> target = {}) = 0;
};

}  // namespace engine::services
