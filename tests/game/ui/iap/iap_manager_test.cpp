// The premium-cash store as the builder makes it: start-up, purchases through the completion queue, the store
// gone before a purchase completes, the rewarded entry's cooldown and its one video at a time.
#include "game/ui/iap/iap_manager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../services/fake_ads.h"
#include "engine/clock/clock.h"
#include "engine/services/local_purchases.h"
#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "game/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/iap/iap_texts.h"
#include "game/ui/iap/store_screen_builder.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using engine::services::LocalPurchases;
using engine::services::PurchaseConfirmation;
using engine::services::PurchaseStatus;
using engine::services::RewardedResult;
using game::IAPManager;
using game::product;

// The result of From is dereferenced unchecked, so the hour, minute and second must form a valid
// time. Every time made here falls on the same day.
engine::DateTime At(int hour, int minute, int second) {
    return *engine::DateTime::From(2024, 5, 1, hour, minute, second);
}

/// A farm scene's store over the local purchase stand-in (asking Buy or Cancel) and a hand-driven ads service.
class StoreTest : public ::testing::Test {
protected:
    // The settings, the ads service and the confirmation mode are set before Build, so the store's
    // objects find them in place when they start.
    StoreTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        ads = &services.InstallAds(std::make_unique<game_test::FakeAds>());
        purchases = services.PurchasesAs<LocalPurchases>();
        // A purchase now stays pending until a test confirms or cancels it, which leaves room to
        // check or destroy things in between.
        purchases->SetConfirmation(PurchaseConfirmation::AskUser);
        h.Build([&](engine::Engine& e) {
            program = e.CreateObject("GameManager")->AddComponent<game::GameManager>();
            e.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
            auto* canvas = e.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            screen = game::BuildStoreScreen(*canvas);
        });
        store = screen.store.Get();
        // These frames let the store start and fill in its prices before the panel is opened.
        h.Step(2);
        screen.panel->SetActive(true);
        h.log.Clear();
    }
    // The managers' static handles outlive a single test, so they are cleared here, before the
    // harness member is destroyed.
    ~StoreTest() override {
        game::GameManager::instance.Reset();
        IAPManager::instance.Reset();
        engine::StoredSettings::SetCurrent(nullptr);
    }
    [[nodiscard]] game::ProductController& Entry(std::size_t i) const { return *store->arrProductController[i]; }
    // The rewarded video is the first entry; the cash packs follow it.
    [[nodiscard]] game::ProductController& Rewarded() const { return Entry(0); }
    [[nodiscard]] bool Shown(const engine::Handle<IAPPopupController>& p) const { return p->GetObject().ActiveSelf(); }

    testing_support::TempFolder folder;
    testing_support::Harness h;
    // Built from the engine and the folder, so it has to be declared after both: members are
    // initialised in declaration order and destroyed in reverse.
    engine::services::Services services{h.engine, folder.Path()};
    // Time moves when a test advances it, so the cooldown texts can be compared to the second.
    engine::FakeClock clock{At(10, 0, 0)};
    // The service container owns this object; the plain pointer is kept for driving it from the
    // tests.
    game_test::FakeAds* ads = nullptr;
    LocalPurchases* purchases = nullptr;
    game::GameManager* program = nullptr;
    game::StoreScreen screen;
    IAPManager* store = nullptr;
};

TEST_F(StoreTest, AStartedStoreFillsEveryEntrysPriceFromTheCatalogue) {
    EXPECT_EQ(IAPManager::instance.Get(), store);
    EXPECT_EQ(Entry(1).productName, product::cash_50);
    EXPECT_EQ(Entry(1).tmpPrice->GetText(), "$0.99");
    EXPECT_EQ(Entry(5).tmpPrice->GetText(), "$19.99");
    h.Step();
    EXPECT_EQ(Rewarded().tmpPrice->GetText(), "FREE");  // the countdown replaces its price on its next frame
    EXPECT_EQ(game::ProductName(product::cash_830), "cash_830");
}

// Does not use the fixture, whose constructor already builds a store that starts normally; the
// failure has to be queued before the store exists.
TEST(StoreStartUp, AFailedStartLogsTheMessageAndKeepsTheAuthoredTexts) {
    testing_support::TempFolder folder;
    testing_support::Harness h;
    engine::services::Services services{h.engine, folder.Path()};
    services.PurchasesAs<LocalPurchases>()->initialiseScript.Push(engine::services::ServiceResult::Fail("offline"));
    game::StoreScreen screen;
    h.Build([&](engine::Engine& e) {
        auto* canvas = e.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        screen = game::BuildStoreScreen(*canvas);
    });
    h.Step(2);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, std::string(game::iap_texts::kErrorOccurred) + "offline"));
    // The dash is the text the entry was built with. A failed start has no price to replace it.
    EXPECT_EQ(screen.store->arrProductController[1]->tmpPrice->GetText(), "-");
    // No fixture destructor runs here, so the static handle is cleared by hand.
    IAPManager::instance.Reset();
}

TEST_F(StoreTest, PurchaseOutcomesCreditTheCashOnlyOnSuccess) {
    struct Case {
        product pack;
        bool confirm;
        int cash;
        bool success;
    };
    // Both cases run on the same store, so the cancelled purchase also shows that nothing is left
    // over from the successful one before it.
    for (const Case& c : {Case{product::cash_1650, true, 1650, true}, Case{product::cash_50, false, 0, false}}) {
        // UpdateCash adds its argument, so passing the negated balance returns it to 0: after the
        // first case it adds -1650.
        program->UpdateCash(-program->intCash());
        // Closed first, so that finding it still closed while the purchase is pending means
        // something.
        store->popupParent->SetActive(false);
        store->BuyProduct(c.pack);
        h.Step();
        ASSERT_TRUE(purchases->PendingPurchase().has_value());
        EXPECT_FALSE(store->popupParent->ActiveSelf());  // nothing before the player answers
        c.confirm ? purchases->ConfirmPendingPurchase() : purchases->CancelPendingPurchase();
        // The answer goes through a completion queue, so the cash and the popup are checked after
        // a frame has run.
        h.Step();
        EXPECT_EQ(program->intCash(), c.cash);
        EXPECT_EQ(engine::StoredSettings::Current().GetInt("Cash"), c.cash);
        EXPECT_TRUE(store->popupParent->ActiveSelf());
        EXPECT_EQ(Shown(store->popupSuccessController), c.success);
        EXPECT_EQ(Shown(store->popupFailController), !c.success);
        if (c.success) {
            EXPECT_EQ(store->popupSuccessController->tmpValue->GetText(), "1650");
        }
        (c.success ? store->popupSuccessController : store->popupFailController)->Hide();
        // Hiding plays an animation, and the popup and its parent stay active until it ends, so
        // enough frames are run for it to finish.
        h.Step(30);
    }
    EXPECT_FALSE(Shown(store->popupFailController));  // hidden by the show animation played backwards
    EXPECT_FALSE(store->popupParent->ActiveSelf());
}

// The credit must not depend on the store object, because the player may leave the scene while a
// purchase is still pending.
TEST_F(StoreTest, APurchaseCompletedAfterTheStoreWentStillCreditsTheCash) {
    store->BuyProduct(product::cash_400);
    h.Step();
    // Both the manager's object and its panel go, and the assertion after the Step makes sure the
    // static handle is empty before the purchase is confirmed.
    h.engine.Destroy(&store->GetObject());
    h.engine.Destroy(screen.panel.Get());
    h.Step();
    ASSERT_FALSE(IAPManager::instance.Get());
    purchases->ConfirmPendingPurchase();
    h.Step();
    EXPECT_EQ(program->intCash(), 400);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("Cash"), 400);
}

TEST_F(StoreTest, TheRewardedVideoPaysOnceThenWaitsForTheCooldown) {
    Rewarded().WatchRewarded();
    Rewarded().WatchRewarded();  // a second tap while the video plays
    ASSERT_EQ(ads->rewardedShows.size(), 1u);
    // The fake keeps the callback of each show, and calling it by hand ends the video. The reward
    // and its popup follow at once, without a frame.
    ads->rewardedShows[0](RewardedResult::Completed);
    EXPECT_EQ(program->intCash(), 10);
    EXPECT_EQ(store->popupSuccessController->tmpValue->GetText(), "10");
    EXPECT_TRUE(Shown(store->popupSuccessController));
    // The cooldown is three hours, so one second after the reward the entry reads 02:59:59.
    clock.AdvanceSeconds(1);
    h.Step();
    EXPECT_EQ(Rewarded().tmpPrice->GetText(), "02:59:59");
    EXPECT_FALSE(Rewarded().btnBuy->IsEnabled());
    // The earlier video has ended, so it is the cooldown that blocks this one and keeps the count
    // at 1.
    Rewarded().WatchRewarded();
    EXPECT_EQ(ads->rewardedShows.size(), 1u);

    // Adds 10800 seconds to the one already passed, which puts the clock just beyond the end of
    // the cooldown.
    clock.AdvanceSeconds(3 * 3600);
    h.Step();
    EXPECT_EQ(Rewarded().tmpPrice->GetText(), "FREE");
    EXPECT_TRUE(Rewarded().btnBuy->IsEnabled());
}

TEST_F(StoreTest, AVideoClosedEarlyOrNotLoadedPaysNothing) {
    Rewarded().WatchRewarded();
    ASSERT_EQ(ads->rewardedShows.size(), 1u);
    // A skipped video shows the failure popup and starts no cooldown, so the entry still reads
    // FREE a frame later.
    ads->rewardedShows[0](RewardedResult::Skipped);
    EXPECT_TRUE(Shown(store->popupFailController));
    EXPECT_EQ(program->intCash(), 0);
    h.Step();
    EXPECT_EQ(Rewarded().tmpPrice->GetText(), "FREE");

    ads->rewardedLoaded = false;
    Rewarded().WatchRewarded();  // the pending video ended, but none is loaded now
    EXPECT_EQ(ads->rewardedShows.size(), 1u);
}

}  // namespace
