// The local ads stand-in: scripted outcomes and the desktop placeholder, all delivered by the next frame's drain.
#include <optional>

#include "engine/services/local_ads.h"
#include "engine/services/service_texts.h"
#include "service_fixture.h"

namespace {

using namespace engine::services;
using services_test::ServicesTest;

// Exercises the local ads service one frame at a time: a test queues an outcome in a script, makes
// the request, checks that no answer has come yet, then calls h.Step() to have it delivered. Under
// the placeholder presentation a full-screen ad stays up until the test closes it, and its result
// follows on the next frame. The native ad tests build on the same fixture and gather delivered
// ads and failure messages in lists.
class AdsTest : public ServicesTest {
protected:
    // The base fixture is constructed first, so its services exist when this reference is bound.
    AdsTest() : ads(*services.AdsAs<LocalAds>()) {}
    /// Initialised, with both full-screen ads loaded.
    void Ready() {
        // Relies on auto-load being on: initialising alone brings both ads within one frame.
        ads.Initialise();
        h.Step();
        ASSERT_TRUE(ads.IsRewardedLoaded());
        ASSERT_TRUE(ads.IsInterstitialLoaded());
    }
    LocalAds& ads;
};

TEST_F(AdsTest, InitialiseCompletesOnTheNextFrameAndLoadsTheFullscreenAds) {
    std::optional<ServiceResult> result;
    ads.Initialise([&](const ServiceResult& r) { result = r; });
    EXPECT_FALSE(result);
    EXPECT_FALSE(ads.IsInitialised());
    EXPECT_FALSE(ads.IsRewardedLoaded());

    h.Step();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok);
    EXPECT_TRUE(ads.IsInitialised());
    EXPECT_TRUE(ads.IsInterstitialLoaded());
    EXPECT_TRUE(ads.IsRewardedLoaded());
}

TEST_F(AdsTest, AFailedInitialiseLeavesNothingLoaded) {
    // Queued before the call, so that Initialise takes this outcome and not its default success.
    ads.initialiseScript.Push(ServiceResult::Fail("offline"));
    std::optional<ServiceResult> result;
    ads.Initialise([&](const ServiceResult& r) { result = r; });
    h.Step();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, ServiceResult::Fail("offline"));
    EXPECT_FALSE(ads.IsInitialised());
    EXPECT_FALSE(ads.IsRewardedLoaded());
    EXPECT_FALSE(ads.IsInterstitialLoaded());
}

TEST_F(AdsTest, RewardedVideoDeliversEachScriptedOutcomeOnTheNextFrame) {
    // Called once, outside the loop: every later pass shows the video that auto-load brought in at
    // the end of the pass before.
    Ready();
    for (RewardedResult scripted :
         {RewardedResult::Completed, RewardedResult::Failed, RewardedResult::Cancelled, RewardedResult::Skipped}) {
        SCOPED_TRACE(static_cast<int>(scripted));
        ads.rewardedScript.Push(scripted);
        std::optional<RewardedResult> got;
        ads.ShowRewarded([&](RewardedResult r) { got = r; });
        EXPECT_FALSE(got) << "never inside the call";
        EXPECT_FALSE(ads.IsRewardedLoaded()) << "a shown video is used up";
        h.Step();
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, scripted);
        EXPECT_EQ(EarnedReward(*got), scripted == RewardedResult::Completed);
        EXPECT_TRUE(ads.IsRewardedLoaded()) << "auto-load brings the next one";
    }
    // All four outcomes count as shown, even Failed, because in each case there was a loaded video
    // to show.
    EXPECT_EQ(ads.RewardedShown(), 4);
}

TEST_F(AdsTest, AVideoThatCannotBeShownFailsThroughTheQueue) {
    struct Case {
        const char* name;
        bool initialise;
        bool allowed;
    };
    // The order matters. "Not loaded" depends on the service never having been initialised, and
    // the second case initialises it for good.
    for (const Case c : {Case{"not loaded", false, true}, Case{"not allowed", true, false}}) {
        SCOPED_TRACE(c.name);
        if (c.initialise) Ready();
        // Comes after Ready, so in the second case both ads are loaded and the missing permission
        // is the only reason to refuse.
        ads.SetAdsAllowed(c.allowed);
        std::optional<RewardedResult> rewarded;
        std::optional<bool> closed;
        ads.ShowRewarded([&](RewardedResult r) { rewarded = r; });
        ads.ShowInterstitial([&](bool shown) { closed = shown; });
        EXPECT_FALSE(rewarded);
        h.Step();
        EXPECT_EQ(rewarded, RewardedResult::Failed);
        EXPECT_EQ(closed, false);
        // Both cases share one service, so the counts staying at zero shows that no refusal was
        // counted as a showing.
        EXPECT_EQ(ads.RewardedShown(), 0);
        EXPECT_EQ(ads.InterstitialsShown(), 0);
    }
}

TEST_F(AdsTest, ACompletionForADestroyedTargetIsSkipped) {
    Ready();
    auto* store = MakeTarget("Store");
    int calls = 0;
    ads.ShowRewarded([&](RewardedResult) { ++calls; }, engine::Handle<engine::Object>(store));
    ads.ShowInterstitial([&](bool) { ++calls; }, engine::Handle<engine::Object>(store));
    // The target goes after the requests are made but before the frame that would deliver them, so
    // the handles have to be checked at delivery.
    h.engine.Destroy(store);
    h.Step();
    h.Step();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(ads.IsRewardedLoaded()) << "the stand-in's own state still moves on";
}

TEST_F(AdsTest, PlaceholderShowsAnAdUntilClosedAndClosingCompletesOnTheNextFrame) {
    ads.SetPresentation(AdPresentation::Placeholder);
    Ready();
    std::optional<RewardedResult> got;
    ads.ShowRewarded([&](RewardedResult r) { got = r; });
    // Several frames pass without a result, because the placeholder waits for an explicit close.
    h.Step(3);
    ASSERT_TRUE(ads.ActiveFullscreenAd());
    EXPECT_EQ(ads.ActiveFullscreenAd()->kind, FullscreenKind::Rewarded);
    EXPECT_EQ(ads.ActiveFullscreenAd()->label, texts::kPlaceholderAdLabel);
    EXPECT_FALSE(got);

    // While one is on screen, another full-screen ad is refused.
    std::optional<bool> second;
    // Ready has loaded an interstitial, so the refusal comes from the ad already on screen and not
    // from a missing one.
    ads.ShowInterstitial([&](bool shown) { second = shown; });
    h.Step();
    EXPECT_EQ(second, false);

    // Closing takes the ad off the screen at once, while its result still waits for the next
    // frame.
    EXPECT_TRUE(ads.CloseFullscreenAd(RewardedResult::Cancelled));
    EXPECT_FALSE(ads.ActiveFullscreenAd());
    EXPECT_FALSE(got);
    h.Step();
    EXPECT_EQ(got, RewardedResult::Cancelled);
    EXPECT_FALSE(ads.CloseFullscreenAd()) << "nothing left to close";
}

TEST_F(AdsTest, PlaceholderInterstitialReportsItsCloseOnce) {
    ads.SetPresentation(AdPresentation::Placeholder);
    Ready();
    int closes = 0;
    ads.ShowInterstitial([&](bool shown) {
        EXPECT_TRUE(shown);
        ++closes;
    });
    // No frame has been stepped since the request: the placeholder is up as soon as the call
    // returns.
    ASSERT_TRUE(ads.ActiveFullscreenAd());
    EXPECT_EQ(ads.ActiveFullscreenAd()->kind, FullscreenKind::Interstitial);
    ads.CloseFullscreenAd();
    // The second frame would expose a completion that is delivered twice.
    h.Step(2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(ads.IsInterstitialLoaded());
}

TEST_F(AdsTest, ExplicitLoadsFollowTheirScriptWithoutAutoLoad) {
    // Set before Initialise, since a successful initialise would otherwise load both ads.
    ads.SetAutoLoad(false);
    ads.Initialise();
    h.Step();
    EXPECT_FALSE(ads.IsRewardedLoaded()) << "without auto-load nothing is loaded until asked";
    // Only the interstitial load is scripted. The rewarded load finds its script empty and
    // succeeds, which shows that the scripts are separate.
    ads.interstitialLoadScript.Push(ServiceResult::Fail(std::string(texts::kAdLoadFailed)));
    std::optional<ServiceResult> interstitial, rewarded;
    ads.LoadInterstitial([&](const ServiceResult& r) { interstitial = r; });
    ads.LoadRewarded([&](const ServiceResult& r) { rewarded = r; });
    h.Step();
    EXPECT_EQ(interstitial, ServiceResult::Fail(std::string(texts::kAdLoadFailed)));
    EXPECT_EQ(rewarded, ServiceResult::Ok());
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    EXPECT_TRUE(ads.IsRewardedLoaded());

    ads.ShowRewarded([](RewardedResult) {});
    h.Step();
    EXPECT_FALSE(ads.IsRewardedLoaded()) << "without auto-load a shown video stays used up";
}

// Banner state changes inside the call, so this test neither initialises the service nor steps a
// frame. The hide count follows calls, not changes: hiding twice gives 2 although the banner was
// visible only once.
TEST_F(AdsTest, BannerFollowsShowAndHide) {
    ads.ShowBanner(BannerPosition::Top, BannerSize::Banner);
    EXPECT_TRUE(ads.BannerState().visible);
    EXPECT_EQ(ads.BannerState().position, BannerPosition::Top);
    EXPECT_EQ(ads.BannerState().size, BannerSize::Banner);
    ads.HideBanner();
    ads.HideBanner();
    EXPECT_FALSE(ads.BannerState().visible);
    EXPECT_EQ(ads.BannerState().shows, 1);
    EXPECT_EQ(ads.BannerState().hides, 2);
}

// Adds native ads to the fixture. Loaders made here report into the two lists, so a test can tell
// delivery, failure and silence apart by their sizes.
class NativeAdsTest : public AdsTest {
protected:
    // The caller has to keep the returned loader until the result has arrived, because dropping it
    // abandons the load. Native loads work here without Initialise having been called.
    std::unique_ptr<NativeAdLoader> Loader(engine::Handle<engine::Object> target = {}) {
        auto loader = ads.CreateNativeAdLoader("native-unit", target);
        // Storing the shared pointer keeps the ad usable by the test after the callback returns.
        loader->OnLoaded([this](std::shared_ptr<NativeAd> ad) { loaded.push_back(std::move(ad)); });
        loader->OnFailed([this](const std::string& message) { failures.push_back(message); });
        return loader;
    }
    std::vector<std::shared_ptr<NativeAd>> loaded;
    std::vector<std::string> failures;
};

TEST_F(NativeAdsTest, LoadedAdCarriesItsContentUntilDestroyed) {
    NativeLoadOutcome outcome;
    // The order is headline, body, icon name, call to action and advertiser, as the checks below
    // read them back.
    outcome.content = {"Fresh Milk", "Straight from the barn", "milk_icon", "Buy now", "Dairy Co"};
    ads.nativeScript.Push(outcome);
    auto loader = Loader();
    EXPECT_EQ(loader->AdUnitId(), "native-unit");
    loader->Load();
    EXPECT_TRUE(loaded.empty()) << "never inside Load";
    h.Step();
    ASSERT_EQ(loaded.size(), 1u);
    NativeAd& ad = *loaded[0];
    EXPECT_EQ(ad.Headline(), "Fresh Milk");
    EXPECT_EQ(ad.Body(), "Straight from the barn");
    EXPECT_EQ(ad.IconName(), "milk_icon");
    EXPECT_EQ(ad.CallToAction(), "Buy now");
    EXPECT_EQ(ad.Advertiser(), "Dairy Co");

    auto* icon = MakeTarget("Icon");
    EXPECT_TRUE(ad.RegisterIconView(icon));
    // One object may serve as both the icon view and the headline view.
    EXPECT_TRUE(ad.RegisterHeadlineView(icon));
    EXPECT_EQ(ads.NativeAdsDestroyed(), 0);

    ad.Destroy();
    ad.Destroy();
    EXPECT_TRUE(ad.IsDestroyed());
    EXPECT_EQ(ads.NativeAdsDestroyed(), 1) << "destroying twice counts once";
    EXPECT_FALSE(ad.RegisterIconView(icon)) << "a destroyed ad takes no views";
    EXPECT_TRUE(failures.empty());
}

// A click counts while the ad lives; the advertiser's page opens only where a viewer can close it again.
TEST_F(NativeAdsTest, AClickCountsAndOpensThePageOnlyUnderThePlaceholder) {
    for (const AdPresentation presentation : {AdPresentation::Immediate, AdPresentation::Placeholder}) {
        const bool placeholder = presentation == AdPresentation::Placeholder;
        SCOPED_TRACE(placeholder ? "placeholder" : "immediate");
        ads.SetPresentation(presentation);
        // Drops the previous pass's ad, so that loaded[0] is the one delivered in this pass.
        loaded.clear();
        auto loader = Loader();
        loader->Load();
        h.Step();
        ASSERT_EQ(loaded.size(), 1u);
        // The click count runs on across both passes, so each pass compares with the value it
        // started from.
        const int clicks = ads.NativeAdClicks();
        EXPECT_TRUE(loaded[0]->Click());
        EXPECT_EQ(ads.NativeAdClicks(), clicks + 1);
        EXPECT_EQ(ads.ActiveNativeAdPage().has_value(), placeholder);
        if (placeholder) {
            // Nothing was scripted, so the ad carries the content of a default outcome.
            EXPECT_EQ(ads.ActiveNativeAdPage()->headline, NativeLoadOutcome{}.content.headline);
        }
        // Returns whether there was a page to close, which is false under the immediate
        // presentation.
        EXPECT_EQ(ads.CloseNativeAdPage(), placeholder);
        EXPECT_FALSE(ads.ActiveNativeAdPage().has_value());
        loaded[0]->Destroy();
        EXPECT_FALSE(loaded[0]->Click());
        EXPECT_EQ(ads.NativeAdClicks(), clicks + 1) << "a destroyed ad takes no clicks";
        EXPECT_FALSE(ads.ActiveNativeAdPage().has_value());
    }
}

TEST_F(NativeAdsTest, AFailedLoadReportsTheServiceMessage) {
    ads.nativeScript.Push(NativeLoadOutcome::Fail("No fill"));
    auto loader = Loader();
    loader->Load();
    h.Step();
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(failures, (std::vector<std::string>{"No fill"}));
    // A failed load never creates an ad, so there is none to count as issued or to destroy.
    EXPECT_EQ(ads.NativeAdsIssued(), 0);
}

TEST_F(NativeAdsTest, ViewRegistrationAnswersAsScripted) {
    NativeLoadOutcome outcome;
    // Only the icon answer is changed; the headline view keeps its default and is still accepted.
    outcome.iconView = false;
    ads.nativeScript.Push(outcome);
    auto loader = Loader();
    loader->Load();
    h.Step();
    ASSERT_EQ(loaded.size(), 1u);
    auto* view = MakeTarget("View");
    EXPECT_FALSE(loaded[0]->RegisterIconView(view));
    EXPECT_TRUE(loaded[0]->RegisterHeadlineView(view));
    EXPECT_FALSE(loaded[0]->RegisterHeadlineView(nullptr)) << "no view, no registration";
}

TEST_F(NativeAdsTest, AnAdForAnAbandonedLoaderOrAGoneTargetIsDestroyedNotDelivered) {
    auto* slot = MakeTarget("Slot");
    auto abandoned = Loader();
    auto forGoneSlot = Loader(engine::Handle<engine::Object>(slot));
    abandoned->Load();
    // This loader stays alive and only its target is destroyed, while the other loses its loader.
    // The two reasons for not delivering are thus tested separately.
    forGoneSlot->Load();
    abandoned.reset();  // the slot replaced its loader before the result came
    h.engine.Destroy(slot);
    h.Step();
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(ads.NativeLoads(), 2);
    // Both loads still succeed and create an ad. With no receiver to destroy them, the service
    // does so itself, so the number destroyed must match the number issued.
    EXPECT_EQ(ads.NativeAdsIssued(), 2);
    EXPECT_EQ(ads.NativeAdsDestroyed(), 2);
}

}  // namespace
