// The local ads stand-in: scripted outcomes for tests, and on the desktop a full-screen placeholder the UI closes.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ads.h"
#include "engine/services/completion_queue.h"

namespace engine::services {

/// How full-screen ads end: at once with the scripted outcome, or when the UI closes the placeholder.
enum class AdPresentation { Immediate, Placeholder };
enum class FullscreenKind { Interstitial, Rewarded };

/// The full-screen ad a screen layer should draw ("Ad") until it calls LocalAds::CloseFullscreenAd.
struct FullscreenAd {
    FullscreenKind kind;
    std::string label;
};

/// A scripted native load: an ad with its content and view answers, or a failure with its message.
struct NativeLoadOutcome {
    bool ok = true;
    NativeAdContent content{"Sunny Seeds", "Grow more with every season", "ad_icon", "Install", "Local Ads"};
    std::string message;   ///< the failure's message
    bool iconView = true;  ///< what RegisterIconView answers
    bool headlineView = true;

    [[nodiscard]] static NativeLoadOutcome Fail(std::string message) {
        NativeLoadOutcome o;
        o.ok = false;
        o.message = std::move(message);
        return o;
    }
};

/// Owns the stand-in's state: scripted answers, the loaded flags, the banner, the placeholder on screen, and
/// counts tests read. Every result goes through the completion queue.
class LocalAds final : public AdsService {
public:
    explicit LocalAds(CompletionQueue& queue, AdPresentation presentation = AdPresentation::Immediate);
    ~LocalAds() override;

    // AdsService
    void Initialise(InitialisedCallback done = {}, Handle<Object> target = {}) override;
    [[nodiscard]] bool IsInitialised() const override { return initialised_; }
    [[nodiscard]] bool AdsAllowed() const override { return allowed_; }
    void ShowBanner(BannerPosition position, BannerSize size) override;
    void HideBanner() override;
    [[nodiscard]] bool IsBannerShown() const override { return banner_.visible; }
    void LoadInterstitial(LoadedCallback done = {}, Handle<Object> target = {}) override;
    [[nodiscard]] bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial(ClosedCallback closed = {}, Handle<Object> target = {}) override;
    void LoadRewarded(LoadedCallback done = {}, Handle<Object> target = {}) override;
    [[nodiscard]] bool IsRewardedLoaded() const override { return rewardedLoaded_; }
    void ShowRewarded(RewardedCallback done, Handle<Object> target = {}) override;
    [[nodiscard]] std::unique_ptr<NativeAdLoader> CreateNativeAdLoader(std::string adUnitId,
                                                                       Handle<Object> target = {}) override;

    // Scripting
    Script<ServiceResult> initialiseScript{ServiceResult::Ok()};
    Script<ServiceResult> interstitialLoadScript{ServiceResult::Ok()};
    Script<ServiceResult> rewardedLoadScript{ServiceResult::Ok()};
    Script<RewardedResult> rewardedScript{RewardedResult::Completed};  ///< used in Immediate presentation
    Script<NativeLoadOutcome> nativeScript{NativeLoadOutcome{}};
    void SetAdsAllowed(bool allowed) { allowed_ = allowed; }
    /// When on (the default), a successful initialise and every finished show leave both full-screen ads loaded.
    void SetAutoLoad(bool autoLoad) { autoLoad_ = autoLoad; }
    void SetPresentation(AdPresentation presentation) { presentation_ = presentation; }

    // The desktop placeholder
    [[nodiscard]] const std::optional<FullscreenAd>& ActiveFullscreenAd() const { return active_; }
    /// Ends the placeholder with the viewer's outcome (an interstitial only closes); false when none is showing.
    bool CloseFullscreenAd(RewardedResult result = RewardedResult::Completed);

    /// The advertiser's page a click on a native ad opened while the placeholder is the presentation; the desktop
    /// draws it until CloseNativeAdPage.
    [[nodiscard]] const std::optional<NativeAdContent>& ActiveNativeAdPage() const { return nativePage_; }
    /// False when no page is open.
    bool CloseNativeAdPage();

    // What tests read
    struct Banner {
        bool visible = false;
        BannerPosition position = BannerPosition::Bottom;
        BannerSize size = BannerSize::Smart;
        int shows = 0;
        int hides = 0;
    };
    [[nodiscard]] const Banner& BannerState() const { return banner_; }
    [[nodiscard]] int InitialiseCalls() const { return initialiseCalls_; }
    [[nodiscard]] int InterstitialsShown() const { return interstitialsShown_; }
    [[nodiscard]] int RewardedShown() const { return rewardedShown_; }
    [[nodiscard]] int NativeLoads() const { return nativeStats_->loads; }
    [[nodiscard]] int NativeAdsIssued() const { return nativeStats_->issued; }
    [[nodiscard]] int NativeAdsDestroyed() const { return nativeStats_->destroyed; }
    [[nodiscard]] int NativeAdClicks() const { return nativeStats_->clicks; }

    /// Counts shared with the ads handed out, which may outlive the stand-in.
    struct NativeStats {
        int loads = 0;
        int issued = 0;
        int destroyed = 0;
        int clicks = 0;
    };

private:
    friend class LocalNativeAdLoader;
    /// Queues `fn` to run on the main thread only while this stand-in still exists.
    void PostSelf(std::function<void()> fn, Handle<Object> target = {});
    void FinishShow();
    void OpenNativeAdPage(const NativeAdContent& content);

    CompletionQueue& queue_;
    AdPresentation presentation_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  ///< queued work holds it weakly
    std::shared_ptr<NativeStats> nativeStats_ = std::make_shared<NativeStats>();
    bool initialised_ = false;
    bool allowed_ = true;
    bool autoLoad_ = true;
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    Banner banner_;
    std::optional<FullscreenAd> active_;
    std::optional<NativeAdContent> nativePage_;
    ClosedCallback activeClosed_;
    RewardedCallback activeRewarded_;
    Handle<Object> activeTarget_;
    int initialiseCalls_ = 0;
    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
};

}  // namespace engine::services
