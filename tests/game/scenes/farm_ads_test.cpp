// The farm and tutorial scenes' own ads manager: the shop's native slot, the store's rewarded video, and the day
// start's banner and new week's interstitial, on the local ads stand-in and through the pointer.
#include <string>

#include <gtest/gtest.h>

#include "engine/clock/clock.h"
#include "engine/services/desktop_overlay.h"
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
    /// The colour the last frame drew a button's own face with.
    engine::Color FaceColour(const engine::SceneObject& button) {
        const engine::Rect r = engine::RectTransform::Of(button)->ScreenRect();
        for (const auto& c : h.engine.Draw().Commands())
            if (c.kind != engine::DrawCommand::Kind::Text && c.rect.x == r.x && c.rect.y == r.y &&
                c.rect.width == r.width && c.rect.height == r.height)
                return c.color;
        ADD_FAILURE() << "nothing drawn for " << button.GetName();
        return {};
    }
    engine::FakeClock clock{*engine::DateTime::From(2024, 5, 1, 10)};
};

TEST_F(FarmAdsTest, TheFarmsAdsManagerServesTheNativeSlotTheRewardedCardAndTheWeeksAds) {
    Start();
    game::AdsManager* ads = game::AdsManager::instance().Get();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(h.engine.FindComponents<game::AdsManager>().size(), 1u);

    // The shop's native slot loads its ad as the shop opens, and again with the buy tab.
    TapOn(*Find("ShopButton"));
    h.Step(2);
    engine::SceneObject* slot = Find("NativeAd");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(Ads().NativeLoads(), 1);
    EXPECT_EQ(TextIn(*slot, "Headline"), "Sunny Seeds");
    TapOn(*Find("BuyTab"));
    h.Step(2);
    EXPECT_EQ(Ads().NativeLoads(), 2);
    TapOn(*ButtonIn(*Find("ShopPanel"), "Close"));

    // The store's rewarded card is free and pays when watched; the dots on the store's button say so.
    EXPECT_NE(Find("NotifDots"), nullptr);
    TapOn(*Find("StoreButton"));
    engine::SceneObject* card = Find("FreeCash");
    ASSERT_NE(card, nullptr);
    h.Step();
    EXPECT_EQ(TextIn(*card, "Price"), "FREE");
    engine::SceneObject* watch = ButtonIn(*card, "Button");
    engine::SceneObject* buy = ButtonIn(*Find("cash_50"), "Button");
    ASSERT_NE(watch, nullptr);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(FaceColour(*watch), FaceColour(*buy));
    const int cash = game::GameManager::instance->intCash();
    TapOn(*watch);
    h.Step(2);
    EXPECT_EQ(Ads().RewardedShown(), 1);
    EXPECT_EQ(game::GameManager::instance->intCash(), cash + game::IAPManager::instance->intRewardedCash);
    EXPECT_FALSE(ads->CanWatchAd());
    // One frame later the countdown has begun, and with the store still open the dots are out and the watch
    // button looks as dead as it is.
    clock.AdvanceMilliseconds(17);
    h.Step();
    EXPECT_EQ(TextIn(*card, "Price"), "02:59:59");
    ASSERT_NE(Find("StorePanel"), nullptr);
    EXPECT_EQ(Find("NotifDots"), nullptr);
    EXPECT_LT(FaceColour(*watch).a, FaceColour(*buy).a);
    const int shown = Ads().RewardedShown();
    TapOn(*watch);
    h.Step(2);
    EXPECT_EQ(Ads().RewardedShown(), shown);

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

// On the desktop a tap on the ad card answers as an ad does: the advertiser's page over everything, the click
// counted, and back to the open shop.
TEST_F(FarmAdsTest, ATapOnTheShopsAdCardOpensTheAdvertisersPageAndCountsTheClick) {
    (void)engine::services::DesktopServiceOverlay::Install(h.engine);
    Start();
    TapOn(*Find("ShopButton"));
    h.Step(2);
    engine::SceneObject* card = Find("NativeAd");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Find("AdPage"), nullptr);
    TapOn(*card);
    h.Step();
    EXPECT_EQ(Ads().NativeAdClicks(), 1);
    engine::SceneObject* page = Find("AdPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextIn(*page, "Headline"), "Sunny Seeds");
    EXPECT_EQ(TextIn(*page, "Body"), "Grow more with every season - Local Ads");
    // The page takes the taps meant for the shop under it.
    TapOn(*ButtonIn(*Find("ShopPanel"), "Close"));
    h.Step();
    EXPECT_NE(Find("ShopPanel"), nullptr);
    EXPECT_EQ(Ads().NativeAdClicks(), 1);

    TapOn(*ButtonIn(*page, "Close"));
    h.Step();
    EXPECT_EQ(Find("AdPage"), nullptr);
    EXPECT_NE(Find("ShopPanel"), nullptr);
    EXPECT_NE(Find("NativeAd"), nullptr);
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
