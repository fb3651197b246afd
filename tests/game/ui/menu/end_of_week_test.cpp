// The end-of-week pop-up of the built farm: what it shows, and paying with coins or premium cash, or giving up.
#include <gtest/gtest.h>

#include <climits>

#include "../../scenes/farm_scene_fixture.h"
#include "game/module/peltro_module.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/pop_up_manager.h"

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

}  // namespace
