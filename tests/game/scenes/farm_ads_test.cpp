// The farm and tutorial scenes' own ads manager: the shop's native slot, the store's rewarded video, and the day
// start's banner and new week's interstitial, on the local ads stand-in and through the pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/clock/clock.h"
#include "engine/services/local_ads.h"
#include "game/game_manager.h"
#include "game/scenes/farm_scene_fixture.h"
#include "game/services/ads_manager.h"
#include "game/ui/iap/iap_manager.h"
#include "game/ui/pop_up_manager.h"

namespace {

class FarmAdsTest : public farm_testing::FarmSceneTest {
protected:
    engine::SceneObject* Find(const std::string& name) {
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == name && o->ActiveInHierarchy()) return o;
        return nullptr;
    }
    static std::string TextIn(engine::SceneObject& root, const std::string& name) {
        for (auto* t : root.GetComponentsInChildren<engine::Text>(false))
            if (t->GetObject().GetName() == name) return t->GetText();
        return "(no " + name + ")";
    }
    /// The active button of that name under `root`.
    engine::SceneObject* ButtonIn(engine::SceneObject& root, const std::string& name) {
        for (auto* b : root.GetComponentsInChildren<engine::Button>(false))
            if (b->GetObject().GetName() == name && b->GetObject().ActiveInHierarchy()) return &b->GetObject();
        return nullptr;
    }
    engine::services::LocalAds& Ads() { return *services.AdsAs<engine::services::LocalAds>(); }
    engine::FakeClock clock{*engine::DateTime::From(2024, 5, 1, 10)};
};

TEST_F(FarmAdsTest, TheFarmsAdsManagerServesTheNativeSlotTheRewardedCardAndTheWeeksAds) {
    Start();
    game::AdsManager* ads = game::AdsManager::instance().Get();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(h.engine.FindComponents<game::AdsManager>().size(), 1u);

    // The shop's native slot loads its ad when the buy tab opens.
    TapOn(*Find("ShopButton"));
    TapOn(*Find("BuyTab"));
    h.Step(2);
    engine::SceneObject* slot = Find("NativeAd");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(Ads().NativeLoads(), 1);
    EXPECT_EQ(TextIn(*slot, "Headline"), "Sunny Seeds");
    TapOn(*ButtonIn(*Find("ShopPanel"), "Close"));

    // The store's rewarded card is free and pays when watched.
    TapOn(*Find("StoreButton"));
    engine::SceneObject* card = Find("FreeCash");
    ASSERT_NE(card, nullptr);
    h.Step();
    EXPECT_EQ(TextIn(*card, "Price"), "FREE");
    const int cash = game::GameManager::instance->intCash();
    ASSERT_NE(ButtonIn(*card, "Button"), nullptr);
    TapOn(*ButtonIn(*card, "Button"));
    h.Step(2);
    EXPECT_EQ(Ads().RewardedShown(), 1);
    EXPECT_EQ(game::GameManager::instance->intCash(), cash + game::IAPManager::instance->intRewardedCash);
    EXPECT_FALSE(ads->CanWatchAd());
    h.Step();
    EXPECT_EQ(TextIn(*card, "Price"), "03:00:00");  // the cooldown's countdown

    // A paid week: the banner with the day start, the interstitial once the new rent was seen.
    game::PopUpManager& pops = *scene.popUps.Get();
    for (auto* o : {Find("StorePopups"), Find("StorePanel")})
        if (o) o->SetActive(false);
    level->intDay = level->intDayInWeek;
    level->EndOfTheWeek(true);
    EXPECT_EQ(Ads().BannerState().shows, 1);
    EXPECT_TRUE(Ads().BannerState().visible);
    h.Step();
    TapOn(*ButtonIn(pops.rent->GetObject(), "Ok"));
    h.Step();
    ASSERT_TRUE(pops.objRentInfo->ActiveSelf());
    EXPECT_EQ(Ads().InterstitialsShown(), 0);
    TapOn(*ButtonIn(*pops.objRentInfo.Get(), "Ok"));
    StepUntilHidden(*pops.objRentInfo.Get());
    h.Step();
    EXPECT_EQ(Ads().InterstitialsShown(), 1);
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(FarmAdsTest, TheTutorialSceneHasItsOwnAdsManagerToo) {
    game::RegisterGameScenes(h.engine);
    h.Build([](engine::Engine& e) { e.CreateObject("GameManager")->AddComponent<game::GameManager>(); });
    ASSERT_TRUE(h.engine.LoadSceneNow(game::kTutorialSceneName));
    h.Step();
    ASSERT_NE(game::AdsManager::instance().Get(), nullptr);
    EXPECT_EQ(h.engine.FindComponents<game::AdsManager>().size(), 1u);
}

}  // namespace
