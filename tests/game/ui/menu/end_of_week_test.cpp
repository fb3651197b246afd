// The end-of-week pop-up of the built farm: what it shows, and paying with coins or premium cash, or giving up.
#include <climits>

#include <gtest/gtest.h>

#include "../../scenes/farm_scene_fixture.h"
#include "game/data_manager.h"
#include "game/module/peltro_module.h"
#include "game/save/save_data.h"
#include "game/support/day_start_taps.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "support/recording_settings.h"

namespace {

using farm_testing::FarmSceneTest;

class EndOfWeekTest : public FarmSceneTest {
protected:
    void StartOnLastDay() {
        Start();
        level->intDay = level->intDayInWeek;
        week = scene.endOfWeek.Get();
    }
    /// The next-day button on the last day: the pop-up's showing fills it.
    void Open(int rent, int coins) {
        level->intRent = rent;
        level->SetIntCurrency(coins);
        scene.popUps->ShowNextDayConfirmation();
        ASSERT_TRUE(week->GetObject().ActiveSelf());
    }
    game::EndofWeekUIController* week = nullptr;
};

TEST_F(EndOfWeekTest, InitializeShowsTheRentTheBalanceAndTheWaysToPay) {
    StartOnLastDay();
    struct Case {
        int rent, coins, cashNeed;
        bool canPayCoins;
    };
    for (const Case c : {Case{0, 0, 0, true}, Case{50, 50, 1, true}, Case{50, 49, 1, false}, Case{100, 100, 1, true},
                         Case{101, 100, 2, false}, Case{INT_MAX, 0, 21474837, false}, Case{-40, 0, 0, true}}) {
        Open(c.rent, c.coins);
        EXPECT_EQ(week->intCashNeed, c.cashNeed) << c.rent;
        EXPECT_EQ(week->objBtnPayCoin->ActiveSelf(), c.canPayCoins) << c.rent;
        EXPECT_EQ(week->objBtnSurrender->ActiveSelf(), !c.canPayCoins) << c.rent;
        EXPECT_EQ(week->txtBalance->color, c.canPayCoins ? week->colorDefault : week->colorRed) << c.rent;
        week->GetObject().SetActive(false);
    }
    Open(1250, 1300);
    using game::PeltroModule;
    EXPECT_EQ(week->txtRent->GetText(), PeltroModule::ConvertCurency(1250));
    EXPECT_EQ(week->txtBalance->GetText(), PeltroModule::ConvertCurency(1300));
    EXPECT_EQ(week->txtBtnPayRent->GetText(), "Pay <sprite name=coin> " + PeltroModule::ConvertCurency(1250));
    EXPECT_EQ(week->txtBtnPayRentCash->GetText(), "Pay <sprite name=cash> 13");
}

TEST_F(EndOfWeekTest, PayingWithCoinsChargesTheOldRentOnceAndEndsTheWeek) {
    StartOnLastDay();
    Open(50, 80);
    week->PayWithCoin();
    week->PayWithCoin();  // a second tap before the hide has ended
    week->Surrender();
    EXPECT_EQ(level->intCurrency(), 30);
    EXPECT_GT(level->intRent, 50);  // the week's end raised it after the payment
    EXPECT_FALSE(scene.popUps->rent->isFailed());
    EXPECT_TRUE(scene.popUps->rent->GetObject().ActiveSelf());
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(EndOfWeekTest, ACoinPressAfterTheBalanceFellChangesNothing) {
    StartOnLastDay();
    Open(50, 50);
    level->SetIntCurrency(49);
    week->PayWithCoin();
    EXPECT_EQ(level->intCurrency(), 49);
    EXPECT_EQ(level->intRent, 50);
    EXPECT_EQ(level->intDay, level->intDayInWeek);
    EXPECT_FALSE(week->isActed());  // the showing's one action is still there: giving up works
    week->Surrender();
    EXPECT_TRUE(scene.popUps->rent->isFailed());
}

TEST_F(EndOfWeekTest, PremiumCashPaysAHundredthOfTheRentOrOpensTheStore) {
    StartOnLastDay();
    auto& program = *game::GameManager::instance.Get();
    program.UpdateCash(1);
    Open(150, 0);  // needs 2
    week->PayWithCash();
    EXPECT_TRUE(week->objIAP->ActiveSelf());
    EXPECT_EQ(program.intCash(), 1);
    EXPECT_EQ(level->intRent, 150);
    EXPECT_EQ(level->intDay, level->intDayInWeek);
    StepUntilHidden(week->GetObject());
    EXPECT_FALSE(week->GetObject().ActiveSelf());

    week->objIAP->SetActive(false);
    program.UpdateCash(1);
    Open(150, 0);
    week->PayWithCash();
    week->PayWithCash();
    EXPECT_EQ(program.intCash(), 0);
    EXPECT_FALSE(week->objIAP->ActiveSelf());
    EXPECT_GT(level->intRent, 150);
}

TEST_F(EndOfWeekTest, ARentOfZeroIsPaidWithNoCash) {
    StartOnLastDay();
    Open(0, 0);
    week->PayWithCash();
    EXPECT_EQ(game::GameManager::instance->intCash(), 0);
    EXPECT_FALSE(week->objIAP->ActiveSelf());
    EXPECT_TRUE(scene.popUps->rent->GetObject().ActiveSelf());  // the success message of a paid week
}

TEST_F(EndOfWeekTest, GivingUpShowsTheFailureWhoseButtonLeavesForTheTitleKeepingTheSave) {
    StartOnLastDay();
    engine::StoredSettings::Current().SetString("Data", "kept");
    Open(50, 10);
    week->Surrender();
    auto& rent = *scene.popUps->rent.Get();
    EXPECT_TRUE(rent.isFailed());
    EXPECT_TRUE(rent.objFailed->ActiveSelf());
    EXPECT_TRUE(rent.GetObject().ActiveSelf());
    rent.OnClick();
    EXPECT_TRUE(h.engine.LoadPending());
    EXPECT_EQ(engine::StoredSettings::Current().GetString("Data"), "kept");
}

// Paying the week with premium cash through the pop-up's button, on a stored run: each content the store commits is
// what the file holds if the game is killed right after that commit, so none may hold the spent cash beside the
// unpaid week (Continue would charge the rent again).
class CashPaymentTest : public EndOfWeekTest {
protected:
    CashPaymentTest() {
        auto store = std::make_unique<testing_support::RecordingSettings>();
        record = store.get();
        engine::StoredSettings::SetCurrent(std::move(store));
        record->SetInt("Tutorial", 1);
    }

    /// A new run from the title's play button (the title brings the manager that stores the run), played to the
    /// last day of its first week with the rent due and no coins to pay it.
    void StartStoredRunOnLastDay() {
        game::RegisterGameScenes(h.engine);
        ASSERT_TRUE(h.engine.LoadSceneNow(0));
        h.Step();
        engine::SceneObject* play = nullptr;
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == "Play" && o->ActiveInHierarchy()) play = o;
        ASSERT_NE(play, nullptr);
        TapOn(*play);
        h.Step();
        ASSERT_EQ(h.engine.ActiveSceneName(), "Farm");
        scene = game::LastFarmScene();
        level = scene.level.Get();
        testing_support::FinishRunStart(h, *level);
        ASSERT_NO_FATAL_FAILURE(testing_support::TapThroughDayStart(h, *level));
        level->intDay = level->intDayInWeek;
        level->intTotalDay = level->intDayInWeek;
        level->SetIntCurrency(0);
        game::DataManager::instance->Save();
        unpaid = record->GetString("Data");
        week = scene.endOfWeek.Get();
    }
    /// The next-day button opens the week's end; its pay-with-cash button is tapped.
    void TapPayWithCash() {
        TapOn(scene.btnNextDay->GetObject());
        h.Step(30);
        ASSERT_TRUE(week->GetObject().ActiveSelf());
        ASSERT_TRUE(testing_support::TapButton(h, week->GetObject(), "PayCash"));
        h.Step();
    }
    /// Every commit from `first` on, as the file a kill right after it leaves: the cash is spent only in the same
    /// commit that holds the paid week.
    void ExpectNoCommitSplitsThePayment(std::size_t first, int cashBefore, int cashAfter) {
        ASSERT_LT(first, record->Commits().size());
        for (std::size_t i = first; i < record->Commits().size(); ++i) {
            const engine::Json& file = record->Commits()[i];
            const bool paid = file.value("Data", std::string()) != unpaid;
            EXPECT_EQ(file.value("Cash", -1), paid ? cashAfter : cashBefore)
                << "commit " << i << " beside the " << (paid ? "paid" : "unpaid") << " week";
        }
        const engine::Json& last = record->Commits().back();
        const auto stored = game::save::FromJson(last.value("Data", std::string()));
        ASSERT_TRUE(stored) << stored.Error().message;
        EXPECT_EQ(stored.Value().totalDays, level->intDayInWeek + 1);
        EXPECT_EQ(last.value("Cash", -1), cashAfter);
    }

    testing_support::RecordingSettings* record = nullptr;
    std::string unpaid;  ///< the stored run of the unpaid last day
};

TEST_F(CashPaymentTest, TheSpentCashAndThePaidWeekAreOneCommit) {
    record->SetInt("Cash", 5);  // held from an earlier run
    StartStoredRunOnLastDay();
    const int need = game::EndofWeekUIController::CashNeed(level->intRent);
    ASSERT_GE(5, need);
    const std::size_t before = record->Commits().size();
    ASSERT_NO_FATAL_FAILURE(TapPayWithCash());
    EXPECT_FALSE(week->objIAP->ActiveSelf());
    EXPECT_EQ(game::GameManager::instance->intCash(), 5 - need);
    ExpectNoCommitSplitsThePayment(before, 5, 5 - need);
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

// Too little cash opens the store; the cash bought there is stored at once on its own, and the rent paid with it
// afterwards is again one commit with the paid week.
TEST_F(CashPaymentTest, TheRentPaidWithCashJustBoughtInTheStoreIsOneCommitWithThePaidWeek) {
    StartStoredRunOnLastDay();
    const int need = game::EndofWeekUIController::CashNeed(level->intRent);
    ASSERT_GT(need, 0);
    ASSERT_NO_FATAL_FAILURE(TapPayWithCash());
    engine::SceneObject& store = *week->objIAP.Get();
    ASSERT_TRUE(store.ActiveSelf());
    StepUntilHidden(week->GetObject());

    engine::SceneObject* pack = nullptr;
    for (auto* o : h.engine.AllObjects())
        if (o->GetName() == "cash_150" && o->ActiveInHierarchy()) pack = o;
    ASSERT_NE(pack, nullptr);
    const std::size_t beforeBuying = record->Commits().size();
    ASSERT_TRUE(testing_support::TapButton(h, *pack, "Button"));
    h.Step(3);
    ASSERT_EQ(game::GameManager::instance->intCash(), 150);
    // The purchase is durable by itself, beside the unpaid week.
    ASSERT_GT(record->Commits().size(), beforeBuying);
    EXPECT_EQ(record->Commits().back().value("Cash", -1), 150);
    EXPECT_EQ(record->Commits().back().value("Data", std::string()), unpaid);

    // The success message, then the store, are closed; the next-day button brings the week's end back.
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* close = nullptr;
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == "Close" && o->ActiveInHierarchy()) close = o;
        ASSERT_NE(close, nullptr);
        TapOn(*close);
        h.Step(30);
    }
    ASSERT_FALSE(store.ActiveInHierarchy());
    const std::size_t beforePaying = record->Commits().size();
    ASSERT_NO_FATAL_FAILURE(TapPayWithCash());
    EXPECT_EQ(game::GameManager::instance->intCash(), 150 - need);
    ExpectNoCommitSplitsThePayment(beforePaying, 150, 150 - need);
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

}  // namespace
