// The farm's pop-ups one after another, as the day and week flows show them: no button that pays, spends or ends
// the run lies where a button of the screen before it in the same flow was, so a tap from habit cannot pay.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/scenes/farm_scene_fixture.h"
#include "game/support/day_start_taps.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/pop_up_manager.h"

namespace {

struct Placed {
    std::string name;
    engine::Rect rect;
    bool guarded;  ///< pays, spends or ends the run
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class PopUpFlowTest : public farm_testing::FarmSceneTest {
protected:
    /// The active buttons under `root` where the player sees them, once the show animation has played.
    std::vector<Placed> Buttons(const engine::SceneObject& root, const std::vector<std::string>& guarded) {
        h.Step(60);
        engine::InstallUi(h.engine).LayoutAll();
        std::vector<Placed> out;
        for (const auto* button : root.GetComponentsInChildren<engine::Button>(false)) {
            const engine::SceneObject& o = button->GetObject();
            if (!o.ActiveInHierarchy()) continue;
            const std::string& name = o.GetName();
            // A store entry's button is named after nothing of its own: it is its entry's buy button.
            const std::string shown = name == "Button" && o.Parent() ? o.Parent()->GetName() + "/" + name : name;
            const bool isGuarded = std::find(guarded.begin(), guarded.end(), name) != guarded.end();
            out.push_back({shown, engine::RectTransform::Of(o)->ScreenRect(), isGuarded});
        }
        EXPECT_FALSE(out.empty()) << root.GetName();
        return out;
    }
};

TEST_F(PopUpFlowTest, NoSpendingButtonLiesWhereTheScreenBeforeItHadAButton) {
    Start();
    game::PopUpManager& pops = *scene.popUps.Get();
    std::map<std::string, std::vector<Placed>> screens;
    const std::vector<std::string> choices = {"PayCoin", "PayCash", "Surrender"};

    screens["NextDay"] = {{"NextDay", engine::RectTransform::Of(scene.btnNextDay->GetObject())->ScreenRect(), false}};
    pops.ShowNextDayConfirmation();
    screens["Confirm"] = Buttons(pops.popConfirmNextDay->GetObject(), {});
    pops.popConfirmNextDay->GetObject().SetActive(false);

    // The last day of the week, once with the coins for the rent and once without.
    level->intDay = level->intDayInWeek;
    level->SetIntCurrency(level->intRent);
    pops.ShowNextDayConfirmation();
    screens["EndOfWeek"] = Buttons(pops.popEndOfWeek->GetObject(), choices);
    pops.popEndOfWeek->GetObject().SetActive(false);
    level->SetIntCurrency(level->intRent - 1);
    pops.ShowNextDayConfirmation();
    screens["EndOfWeekShort"] = Buttons(pops.popEndOfWeek->GetObject(), choices);
    pops.popEndOfWeek->GetObject().SetActive(false);

    pops.rent->ShowSuccess();
    screens["RentMessage"] = Buttons(pops.rent->GetObject(), {});
    pops.rent->GetObject().SetActive(false);
    pops.ShowRentAmount();
    screens["RentAmount"] = Buttons(*pops.objRentInfo.Get(), {});
    pops.objRentInfo->SetActive(false);
    pops.ShowDayChange();
    screens["DayChange"] = Buttons(*pops.objNextDay.Get(), {});
    pops.objNextDay->SetActive(false);
    ASSERT_FALSE(level->listTotalDailyPower.empty());
    pops.ShowNews(level->listTotalDailyPower.front().Get());
    screens["News"] = Buttons(pops.popNews->GetObject(), {});
    pops.popNews->GetObject().SetActive(false);
    // Paying with too little premium cash opens the store; its buy buttons follow the pay button.
    scene.store->SetActive(true);
    screens["Store"] = Buttons(*scene.store.Get(), {"Button"});
    scene.store->SetActive(false);

    // Each pair: a screen, then the one a tap on it leads to. On the week's last day the next-day button opens the
    // end of the week where the other days show the confirmation, whose Sleep a player taps from habit.
    const std::vector<std::pair<std::string, std::string>> flows = {
        {"NextDay", "Confirm"},        {"Confirm", "DayChange"},     {"DayChange", "News"},
        {"NextDay", "EndOfWeek"},      {"Confirm", "EndOfWeek"},     {"NextDay", "EndOfWeekShort"},
        {"Confirm", "EndOfWeekShort"}, {"EndOfWeek", "RentMessage"}, {"RentMessage", "RentAmount"},
        {"RentAmount", "DayChange"},   {"EndOfWeek", "Store"},       {"EndOfWeekShort", "Store"}};
    int guardedSeen = 0;
    for (const auto& [before, after] : flows)
        for (const Placed& b : screens.at(after)) {
            if (!b.guarded) continue;
            ++guardedSeen;
            for (const Placed& a : screens.at(before))
                EXPECT_FALSE(Overlap(a.rect, b.rect))
                    << after << "/" << b.name << " lies over " << before << "/" << a.name;
        }
    // Pay coins and cash, give up and cash, each after the button and the confirmation; the store's six entries.
    EXPECT_EQ(guardedSeen, 2 * 2 + 2 * 2 + 2 * 6);
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

// The coins a day's event brings arrive as a gift once the event has taken effect; an event that brings none shows
// no gift.
TEST_F(PopUpFlowTest, AnEventThatBringsCoinsShowsThemAsAGift) {
    Start(false);
    ASSERT_NO_FATAL_FAILURE(testing_support::TapThroughDayStart(h, *level));
    h.Step(30);
    game::PopUpManager& pops = *scene.popUps.Get();
    auto* powers = h.engine.FindComponent<game::PowerManager>(true);
    ASSERT_NE(powers, nullptr);
    auto named = [&](const std::string& name) {
        for (const auto& p : powers->arrPowerController)
            if (p && p->GetObject().GetName() == name) return p;
        return engine::Handle<game::PowerController>();
    };
    struct Case {
        const char* event;
        bool gift;
        const char* amount;
    };
    // Lucky Coins grows the savings by a tenth.
    for (const Case& c : {Case{"LuckyCoins", true, "x15"}, Case{"Rain", false, ""}}) {
        SCOPED_TRACE(c.event);
        pops.popGift->GetObject().SetActive(false);
        ASSERT_TRUE(named(c.event));
        level->listEventInWeek.insert(level->listEventInWeek.begin(), named(c.event));
        level->SetIntCurrency(150);
        TapOn(scene.btnNextDay->GetObject());
        ASSERT_TRUE(pops.popConfirmNextDay->GetObject().ActiveSelf());
        TapOn(scene.btnConfirmNextDay->GetObject());
        ASSERT_NO_FATAL_FAILURE(testing_support::TapThroughDayStart(h, *level));
        h.Step(30);
        ASSERT_EQ(level->powerSelected.Get(), named(c.event).Get());
        EXPECT_EQ(pops.popGift->GetObject().ActiveSelf(), c.gift);
        if (c.gift) {
            EXPECT_EQ(pops.txtAmount->GetText(), c.amount);
        }
    }
}

}  // namespace
