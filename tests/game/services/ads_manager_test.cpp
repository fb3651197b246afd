// The ads front: one manager per scene, the interstitial's gate, the rewarded video, and the stored cooldown.
#include "game/services/ads_manager.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/clock/clock.h"
#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "fake_ads.h"
#include "game/run/level_manager.h"
#include "game/services/ads_texts.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using engine::DateTime;
using engine::StoredSettings;
using game::AdsManager;
namespace texts = game::ads_texts;

// DateTime::From's result is dereferenced unchecked, so the parts passed must form a real date in
// May 2024. Leaving out `day` keeps every time on the 1st, so two times can be compared by their
// hours alone.
DateTime At(int hour, int minute, int second, int day = 1) {
    return *DateTime::From(2024, 5, day, hour, minute, second);
}

/// A scene's ads manager over a hand-driven ads service, an in-memory store and a clock standing at 10:00:00.
class AdsManagerTest : public ::testing::Test {
protected:
    // Passing null takes the current store out, to be kept for the destructor, and leaves a fresh
    // one behind Current(). That way no key from another test is visible here.
    AdsManagerTest() : previousStore(StoredSettings::SetCurrent(nullptr)) {
        ads = &services.InstallAds(std::make_unique<game_test::FakeAds>());
    }
    // The store goes back in the destructor's body, so it is in place before the members below are
    // torn down.
    ~AdsManagerTest() override { StoredSettings::SetCurrent(std::move(previousStore)); }

    /// A manager on its own object, its start (the cooldown's load) run.
    AdsManager* MakeManager(const char* name = "AdsManager") {
        auto* manager = h.engine.CreateObject(name)->AddComponent<AdsManager>();
        // Without this step the manager has not read its stored cooldown yet. Any key a test wants
        // it to find must therefore be written before MakeManager is called.
        h.Step();
        return manager;
    }

    std::unique_ptr<StoredSettings> previousStore;
    engine::FakeClock clock{At(10, 0, 0)};
    testing_support::TempFolder folder;
    testing_support::Harness h;
    // Declared after the harness and the folder because it is built from both; members are
    // destroyed in reverse, so it also ends before them.
    engine::services::Services services{h.engine, folder.Path()};
    // Borrowed: the services own the fake. Tests set its fields to steer the answers and read its
    // counters to see what the manager asked for.
    game_test::FakeAds* ads = nullptr;
};

TEST_F(AdsManagerTest, TheCooldownRunsThreeHoursFromAPaidVideoAndItsCountdownTruncates) {
    AdsManager* manager = MakeManager();
    EXPECT_TRUE(manager->CanWatchAd()) << "first launch";
    EXPECT_EQ(manager->GetCooldownCountdown(), texts::kFree);

    manager->SetCooldownTime();
    EXPECT_EQ(StoredSettings::Current().GetString(texts::kAdCooldownTime), "2024-05-01 13:00:00");
    struct Case {
        DateTime now;
        bool canWatch;
        const char* countdown;
    };
    // The end is 10:00:00 plus three hours, 13:00:00. At 12:59:59 one second is left; at exactly
    // 13:00:00 the video is already free. Setting the clock back to 9:00:00 lengthens the wait to
    // four hours, as only the end time is kept.
    const Case cases[] = {
        {At(10, 0, 0), false, "03:00:00"}, {At(10, 0, 1), false, "02:59:59"}, {At(12, 59, 59), false, "00:00:01"},
        {At(13, 0, 0), true, "FREE"},      {At(13, 0, 1), true, "FREE"},      {At(9, 0, 0), false, "04:00:00"},
    };
    for (const auto& c : cases) {
        clock.Set(c.now);
        EXPECT_EQ(manager->CanWatchAd(), c.canWatch) << c.now.ToText();
        EXPECT_EQ(manager->GetCooldownCountdown(), c.countdown) << c.now.ToText();
    }
    // An end more than a day ahead (the device clock set back) shows the hours part alone.
    clock.Set(At(11, 56, 56, 1));
    // Written straight to the field, past the store. From 11:56:56 on the 1st to 14:00:00 on the
    // 2nd is one day and 02:03:04; the day is dropped from the text, yet the video stays locked.
    manager->dateTimeNextAd = At(14, 0, 0, 2);
    EXPECT_EQ(manager->GetCooldownCountdown(), "02:03:04");
    EXPECT_FALSE(manager->CanWatchAd());
}

TEST_F(AdsManagerTest, TheStoredCooldownIsReadAtStart) {
    struct Case {
        const char* what;
        std::function<void(StoredSettings&)> store;
        DateTime expected;
        bool canWatch;
    };
    // With no key the end equals the present moment, which already counts as over. Unreadable
    // values fall back to the earliest date, so a damaged entry unlocks the video instead of
    // blocking it.
    const Case cases[] = {
        {"missing key: now", [](StoredSettings& s) { s.DeleteKey(texts::kAdCooldownTime); }, At(10, 0, 0), true},
        {"a running cooldown", [](StoredSettings& s) { s.SetString(texts::kAdCooldownTime, "2024-05-01 12:30:00"); },
         At(12, 30, 0), false},
        {"an ended cooldown", [](StoredSettings& s) { s.SetString(texts::kAdCooldownTime, "2024-05-01 09:59:59"); },
         At(9, 59, 59), true},
        {"text that does not parse", [](StoredSettings& s) { s.SetString(texts::kAdCooldownTime, "01/05/2024 12:30"); },
         DateTime::MinValue(), true},
        {"an int under the key", [](StoredSettings& s) { s.SetInt(texts::kAdCooldownTime, 5); }, DateTime::MinValue(),
         true},
    };
    for (const auto& c : cases) {
        // Each row gets an empty store, filled before the manager is made, so a row can't pass on
        // the key left by the one before.
        StoredSettings::SetCurrent(nullptr);
        c.store(StoredSettings::Current());
        AdsManager* manager = MakeManager();
        EXPECT_EQ(manager->dateTimeNextAd, c.expected) << c.what;
        EXPECT_EQ(manager->CanWatchAd(), c.canWatch) << c.what;
        // The old manager has to be gone before the next row, since a second one alive in the
        // scene destroys its own object.
        h.engine.Destroy(&manager->GetObject());
        h.Step();
    }
    // Only the int is a problem: a text that does not parse is the date's business, and it stays quiet.
    EXPECT_EQ(h.log.Problems(),
              (std::vector<std::string>{engine::settings_texts::WrongKind(texts::kAdCooldownTime, false)}));
}

TEST_F(AdsManagerTest, TheCooldownSurvivesARestartOfTheProgram) {
    // A store on disk takes the place of the in-memory one. Later both the manager and the store
    // are replaced, so the file alone can carry the end time across.
    StoredSettings::SetCurrent(std::make_unique<engine::FileSettings>(folder.Path()));
    AdsManager* before = MakeManager();
    before->SetCooldownTime();
    h.engine.Destroy(&before->GetObject());
    h.Step();

    // A new program run, a minute later: a store reading the same file afresh, and a new manager.
    StoredSettings::SetCurrent(std::make_unique<engine::FileSettings>(folder.Path()));
    clock.AdvanceSeconds(60);
    AdsManager* manager = MakeManager();
    EXPECT_EQ(manager->dateTimeNextAd, At(13, 0, 0));
    // 13:00:00 less the new time of 10:01:00: the wait went on while no manager existed.
    EXPECT_EQ(manager->GetCooldownCountdown(), "02:59:00");
}

TEST_F(AdsManagerTest, RemoveAdsOfOneSuppressesEveryInterstitial) {
    AdsManager* manager = MakeManager();
    struct Case {
        // Empty means the key is absent, which is tested apart from a stored 0.
        std::optional<int> removeAds;
        bool allowed;
        bool loaded;
        int shown;
    };
    // Only a stored 1 suppresses the ad; 2 behaves like 0 or no key. An interstitial also needs
    // the service to allow ads and to have one loaded, and either one missing is enough to stop
    // it.
    const Case cases[] = {
        {std::nullopt, true, true, 1},  {0, true, true, 1},  {2, true, true, 1},   {1, true, true, 0},
        {std::nullopt, false, true, 0}, {0, true, false, 0}, {1, false, false, 0},
    };
    for (const auto& c : cases) {
        if (c.removeAds) {
            StoredSettings::Current().SetInt(texts::kRemoveAds, *c.removeAds);
        } else {
            // The rows share one store, so the key must be deleted: the fifth row would otherwise
            // still hold the 1 of the fourth and show nothing for the wrong reason.
            StoredSettings::Current().DeleteKey(texts::kRemoveAds);
        }
        ads->allowed = c.allowed;
        ads->interstitialLoaded = c.loaded;
        ads->interstitialsShown = 0;
        manager->ShowInterstitialAds();
        EXPECT_EQ(ads->interstitialsShown, c.shown) << (c.removeAds ? std::to_string(*c.removeAds) : "missing")
                                                    << " allowed " << c.allowed << " loaded " << c.loaded;
    }
}

TEST_F(AdsManagerTest, TheBannerUsesTheAuthoredPlaceAndSize) {
    AdsManager* manager = MakeManager();
    // Place and size are changed after the manager has started, so this also holds ShowBanner to
    // reading the fields at the time of the call.
    manager->bannerPosition = engine::services::BannerPosition::Top;
    manager->bannerType = engine::services::BannerSize::LargeBanner;
    manager->ShowBanner();
    manager->HideBanner();
    ASSERT_EQ(ads->banners.size(), 1u);
    EXPECT_EQ(ads->banners[0].first, engine::services::BannerPosition::Top);
    EXPECT_EQ(ads->banners[0].second, engine::services::BannerSize::LargeBanner);
    EXPECT_EQ(ads->bannerHides, 1);
}

TEST_F(AdsManagerTest, ARewardedVideoReportsItsEndAndTheFlagsChangeAfterTheCallback) {
    AdsManager* manager = MakeManager();
    int calls = 0;
    // Handed only to the refused calls. The count is checked again after a later video completes,
    // which shows that a refused callback is not kept and run then.
    auto listen = [&](bool) { ++calls; };

    // Refusals change nothing and ask the service for nothing.
    ads->allowed = false;
    EXPECT_FALSE(manager->ShowRewardedAds(listen));
    ads->allowed = true;
    ads->rewardedLoaded = false;
    EXPECT_FALSE(manager->ShowRewardedAds(listen));
    EXPECT_TRUE(ads->rewardedShows.empty());
    EXPECT_FALSE(manager->isShowingReward());

    ads->rewardedLoaded = true;
    std::optional<bool> heard;
    bool showingInside = false;
    bool rewardInside = true;
    // The call returns true as soon as the video is under way; the result comes later. The lambda
    // records the flags as a listener sees them, and `heard` stays empty until it runs.
    ASSERT_TRUE(manager->ShowRewardedAds([&](bool ok) {
        heard = ok;
        showingInside = manager->isShowingReward();
        rewardInside = manager->isGetReward();
    }));
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, texts::kShowingRewardedAds));
    EXPECT_TRUE(manager->isShowingReward());
    ASSERT_EQ(ads->rewardedShows.size(), 1u);
    // The fake holds each accepted show's completion for the test to call by index, in place of
    // the service. Refused calls added none, so the first accepted one is at 0.
    ads->rewardedShows[0](engine::services::RewardedResult::Completed);
    EXPECT_EQ(heard, true);
    EXPECT_TRUE(showingInside);
    // While the callback runs, the reward flag still has its old value. A listener must go by its
    // bool argument, not by isGetReward().
    EXPECT_FALSE(rewardInside);
    EXPECT_TRUE(manager->isGetReward());
    EXPECT_FALSE(manager->isShowingReward());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(manager->CanWatchAd()) << "this road leaves the cooldown alone";

    // No callback: the end is logged and the flags still settle.
    ASSERT_TRUE(manager->ShowRewardedAds({}));
    // The reward flag was left true by the completed video, so this also proves that a cancelled
    // one clears it.
    ads->rewardedShows[1](engine::services::RewardedResult::Cancelled);
    EXPECT_FALSE(manager->isGetReward());
    EXPECT_FALSE(manager->isShowingReward());
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{std::string(texts::kNoRewardCallback)}));
}

TEST_F(AdsManagerTest, ASecondManagerInTheSceneDestroysItsObjectAndTheNextSceneTakesOver) {
    // Both objects carry a manager; the one created first keeps the instance, and the copy's
    // object is gone after a step.
    h.engine.RegisterScene(1, "Farm", [](engine::Engine& e) {
        e.CreateObject("Ads")->AddComponent<AdsManager>();
        e.CreateObject("Ads copy")->AddComponent<AdsManager>();
    });
    ASSERT_TRUE(h.engine.LoadSceneNow(1));
    h.Step();
    AdsManager* first = AdsManager::instance().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().GetName(), "Ads");
    EXPECT_EQ(h.engine.FindObject("Ads copy"), nullptr);
    // One call for two managers: the copy never reaches the service.
    EXPECT_EQ(ads->initialiseCalls, 1);

    ASSERT_TRUE(h.engine.LoadSceneNow(1));
    h.Step();
    ASSERT_TRUE(AdsManager::instance());
    EXPECT_NE(AdsManager::instance()->GetObject().GetName(), "Ads copy");
    EXPECT_EQ(h.engine.FindComponents<AdsManager>().size(), 1u);
    // The fake outlives the scenes, so its count runs on: one from the first load and one from the
    // second.
    EXPECT_EQ(ads->initialiseCalls, 2) << "each scene's manager initialises the service again";
}

}  // namespace
