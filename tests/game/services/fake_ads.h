// A hand-driven ads service for the ads front and the native ad slot: the test decides every answer and when it comes.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads.h"

namespace game_test {

using engine::services::NativeAd;
using engine::services::NativeAdContent;

/// A native ad that counts every Destroy call, so a second one shows.
class FakeNativeAd final : public NativeAd {
public:
    explicit FakeNativeAd(NativeAdContent content) : content_(std::move(content)) {}
    [[nodiscard]] const NativeAdContent& Content() const override { return content_; }
    // The view is noted before the answer is worked out, so refused attempts are listed too. True
    // needs all three: the ad not destroyed, a live view, and `iconAnswer` left on.
    [[nodiscard]] bool RegisterIconView(engine::Handle<engine::SceneObject> view) override {
        iconViews.push_back(view.Get());
        return !destroyed_ && view && iconAnswer;
    }
    [[nodiscard]] bool RegisterHeadlineView(engine::Handle<engine::SceneObject> view) override {
        headlineViews.push_back(view.Get());
        return !destroyed_ && view && headlineAnswer;
    }
    // A click on a destroyed ad still counts; only the returned value tells that it had no effect.
    bool Click() override {
        ++clicks;
        return !destroyed_;
    }
    // Repeated calls are harmless to the flag but raise the count, so a test can require exactly
    // 1.
    void Destroy() override {
        ++destroyCalls;
        destroyed_ = true;
    }
    [[nodiscard]] bool IsDestroyed() const override { return destroyed_; }

    bool iconAnswer = true;
    bool headlineAnswer = true;
    int destroyCalls = 0;
    int clicks = 0;
    std::vector<engine::SceneObject*> iconViews;
    std::vector<engine::SceneObject*> headlineViews;

private:
    NativeAdContent content_;
    bool destroyed_ = false;
};

/// One Load of a loader: the test answers it; a loader already gone hears nothing and its ad is destroyed.
struct PendingLoad {
    std::string adUnitId;
    // Weak, so a waiting load does not keep the loader's handlers alive. Once they are gone,
    // `deliver` and `fail` find nothing to call.
    std::weak_ptr<void> handlers;
    std::function<void(std::shared_ptr<NativeAd>)> deliver;
    std::function<void(const std::string&)> fail;
};

class FakeLoader final : public engine::services::NativeAdLoader {
public:
    // `loads` belongs to the FakeAds that made the loader and is held by reference, so that
    // service must outlive the loader.
    FakeLoader(std::string unit, engine::Handle<engine::Object> target, std::vector<PendingLoad>& loads)
        : NativeAdLoader(std::move(unit), target), loads_(loads) {}
    // Only queues the request. Nothing is answered until the test calls `deliver` or `fail` on the
    // entry.
    void Load() override {
        auto ref = HandlersRef();
        loads_.push_back({AdUnitId(), ref,
                          [ref](std::shared_ptr<NativeAd> ad) {
                              // Locked when the answer comes, not when Load was called. The local
                              // pointer also keeps the handlers alive while the callback runs,
                              // even if that callback drops the loader.
                              auto live = ref.lock();
                              if (live && live->loaded) {
                                  live->loaded(std::move(ad));
                              } else {
                                  // Nobody took the ad, so it is destroyed here. This also happens
                                  // when the handlers live but no `loaded` callback was set.
                                  ad->Destroy();
                              }
                          },
                          [ref](const std::string& message) {
                              if (auto live = ref.lock(); live && live->failed) live->failed(message);
                          }});
    }

private:
    std::vector<PendingLoad>& loads_;
};

/// Answers what the test set; records each request.
class FakeAds final : public engine::services::AdsService {
public:
    // Drops the callback and counts the call; IsInitialised turns true at once.
    void Initialise(InitialisedCallback = {}, engine::Handle<engine::Object> = {}) override { ++initialiseCalls; }
    [[nodiscard]] bool IsInitialised() const override { return initialiseCalls > 0; }
    [[nodiscard]] bool AdsAllowed() const override { return allowed; }
    void ShowBanner(engine::services::BannerPosition position, engine::services::BannerSize size) override {
        banners.push_back({position, size});
    }
    void HideBanner() override { ++bannerHides; }
    // Compares the number of shows with the number of hides: one of each gives false, and a second
    // show gives true again.
    [[nodiscard]] bool IsBannerShown() const override { return banners.size() > static_cast<std::size_t>(bannerHides); }
    void LoadInterstitial(LoadedCallback = {}, engine::Handle<engine::Object> = {}) override {}
    [[nodiscard]] bool IsInterstitialLoaded() const override { return interstitialLoaded; }
    // The count rises before the hook runs, so the hook already sees this showing included. The
    // closed callback is never called.
    void ShowInterstitial(ClosedCallback = {}, engine::Handle<engine::Object> = {}) override {
        ++interstitialsShown;
        if (onInterstitial) onInterstitial();
    }
    void LoadRewarded(LoadedCallback = {}, engine::Handle<engine::Object> = {}) override {}
    [[nodiscard]] bool IsRewardedLoaded() const override { return rewardedLoaded; }
    // Keeps the callback instead of running it, so the test decides when and how the rewarded ad
    // ends.
    void ShowRewarded(RewardedCallback done, engine::Handle<engine::Object> = {}) override {
        rewardedShows.push_back(std::move(done));
    }
    // All loaders made here queue into the one `loads` list, in the order their Load calls come.
    [[nodiscard]] std::unique_ptr<engine::services::NativeAdLoader> CreateNativeAdLoader(
        std::string adUnitId, engine::Handle<engine::Object> target = {}) override {
        return std::make_unique<FakeLoader>(std::move(adUnitId), target, loads);
    }

    // By default ads are allowed and both full-screen kinds report as loaded, so a test changes
    // only what it wants refused. The Load calls do not touch these flags.
    bool allowed = true;
    bool interstitialLoaded = true;
    bool rewardedLoaded = true;
    int initialiseCalls = 0;
    int interstitialsShown = 0;
    std::function<void()> onInterstitial;  ///< runs as each interstitial shows
    int bannerHides = 0;
    std::vector<std::pair<engine::services::BannerPosition, engine::services::BannerSize>> banners;
    std::vector<RewardedCallback> rewardedShows;
    std::vector<PendingLoad> loads;
};

}  // namespace game_test
