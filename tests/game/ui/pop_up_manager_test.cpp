// The pop-ups of the day and the week in the built farm: their texts, the shown-tests and the cloud transition.
#include "game/ui/pop_up_manager.h"

#include <gtest/gtest.h>

#include "../scenes/farm_scene_fixture.h"
#include "game/content/item_catalog.h"
#include "game/power/power_controller.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_texts.h"
#include "kaddo/inventory_controller.h"

namespace {

using farm_testing::FarmSceneTest;

// Drives the pop-ups of a started farm scene and reads back their texts, active flags and shader
// value. Content is taken from the level at the moment of showing, so the tests set the day, the
// events or the quest giver first and call the Show method after. Texts and flags can be read at
// once, but hiding and the cloud transition run over several frames, and there the engine must be
// stepped.
TEST_F(FarmSceneTest, DayChangeNamesTheDayThatEndedAndTheDaysLeft) {
    Start();
    game::PopUpManager& pops = *scene.popUps.Get();
    struct Case {
        int day, total;
        const char* ended;
        const char* left;
    };
    // The ended day counts over the whole run, total minus one, while the days left count within
    // the week, seven minus day: day 1 with total 8 gives 7 ended and 6 left. One day left is
    // singular, and zero reads "Last Day".
    for (const Case c : {Case{2, 2, "Day 1 Ended", "5 Days Left"}, Case{5, 5, "Day 4 Ended", "2 Days Left"},
                         Case{6, 6, "Day 5 Ended", "1 Day Left"}, Case{7, 7, "Day 6 Ended", "Last Day"},
                         Case{1, 8, "Day 7 Ended", "6 Days Left"}}) {
        level->intDay = c.day;
        level->intTotalDay = c.total;
        pops.ShowDayChange();
        EXPECT_EQ(pops.txtDayEnd->GetText(), c.ended);
        EXPECT_EQ(pops.txtDayLeft->GetText(), c.left);
        EXPECT_TRUE(pops.objNextDay->ActiveSelf());
        EXPECT_EQ(pops.transSun->localPosition, (engine::Vec3{0, -2000, 0}));
        pops.objNextDay->SetActive(false);
    }
}

TEST_F(FarmSceneTest, NewsShowsTheEventAndOneBoxPerComingEvent) {
    Start();
    game::PopUpManager& pops = *scene.popUps.Get();
    game::PowerController* today = level->powerSelected.Get();
    ASSERT_NE(today, nullptr);
    ASSERT_EQ(pops.arrEventBox.size(), 4u);
    // Two events against four boxes, so that both filled and left-over boxes are checked.
    level->listEventInWeek.resize(2);
    pops.ShowNews(today);
    // A player reads the event's title; the object's name is what the save keeps.
    ASSERT_FALSE(today->strTitle.empty());
    // If the title and the object's name were equal, the next check could not tell which one was
    // shown.
    EXPECT_NE(today->strTitle, today->GetObject().GetName());
    EXPECT_EQ(pops.txtNewsName->GetText(), today->strTitle);
    EXPECT_EQ(pops.txtNewsInfo->GetText(), today->strDescription);
    EXPECT_EQ(pops.arrEventBox[0]->txtDay->GetText(), "Tomorrow");
    EXPECT_EQ(pops.arrEventBox[1]->txtDay->GetText(), "Day 2");
    EXPECT_EQ(pops.arrEventBox[1]->imgIcon->sprite, level->listEventInWeek[1]->sprIcon);
    EXPECT_TRUE(pops.arrEventBox[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(pops.arrEventBox[2]->GetObject().ActiveSelf());
    EXPECT_FALSE(pops.arrEventBox[3]->GetObject().ActiveSelf());
    EXPECT_TRUE(pops.popNews->GetObject().ActiveSelf());

    today->strTitle.clear();
    pops.ShowNews(today);
    EXPECT_EQ(pops.txtNewsName->GetText(), today->GetObject().GetName());
}

TEST_F(FarmSceneTest, OnlyTheBlockingPopUpsAndPanelsCountAsShown) {
    Start();
    game::PopUpManager& pops = *scene.popUps.Get();
    game::UIManager& ui = *scene.ui.Get();
    ASSERT_FALSE(pops.IsUIShown());
    ASSERT_FALSE(ui.IsUIShown());
    // The flag marks the pop-ups that count as blocking. The rent info, the day confirmation, the
    // end of the week and the quest card may be open while IsUIShown stays false.
    const std::pair<engine::SceneObject*, bool> cases[] = {{&pops.popReward->GetObject(), true},
                                                           {&pops.popGift->GetObject(), true},
                                                           {&pops.popNews->GetObject(), true},
                                                           {pops.objNextDay.Get(), true},
                                                           {&pops.rent->GetObject(), true},
                                                           {pops.objRentInfo.Get(), false},
                                                           {&pops.popConfirmNextDay->GetObject(), false},
                                                           {&pops.popEndOfWeek->GetObject(), false},
                                                           {pops.objCurrentQuest.Get(), false}};
    for (const auto& [object, blocks] : cases) {
        object->SetActive(true);
        EXPECT_EQ(pops.IsUIShown(), blocks) << object->GetName();
        // The panels' own test does not take in these pop-ups, so a caller that cares about both
        // kinds has to ask both managers.
        EXPECT_FALSE(ui.IsUIShown()) << object->GetName();
        // Closed again before the next row, or an open blocking pop-up would make a non-blocking
        // one look blocking.
        object->SetActive(false);
    }
    for (auto& panel : ui.arrPanels) {
        panel->SetActive(true);
        EXPECT_TRUE(ui.IsUIShown()) << panel->GetName();
        panel->SetActive(false);
    }
    ui.questUI->GetObject().SetActive(true);
    EXPECT_TRUE(ui.IsUIShown());
    ui.questUI->GetObject().SetActive(false);

    // Shown means active in the hierarchy: an open pop-up under a hidden canvas covers nothing.
    pops.rent->GetObject().SetActive(true);
    // Hiding the parent leaves the rent pop-up's own flag on, so a test of that flag alone would
    // still answer true.
    pops.rent->GetObject().Parent()->SetActive(false);
    EXPECT_FALSE(pops.IsUIShown());
}

TEST_F(FarmSceneTest, TheNextDayButtonOpensTheConfirmationOrOnTheLastDayTheEndOfWeek) {
    Start();
    game::PopUpManager& pops = *scene.popUps.Get();
    game::UIManager& ui = *scene.ui.Get();
    // The HUD is hidden first so that finding it active afterwards proves the button brought it
    // back.
    ui.ToggleTopHUD(false);
    TapOn(scene.btnNextDay->GetObject());
    EXPECT_TRUE(pops.popConfirmNextDay->GetObject().ActiveSelf());
    EXPECT_FALSE(pops.popEndOfWeek->GetObject().ActiveSelf());
    EXPECT_TRUE(ui.arrObjHUD[0]->ActiveSelf());
    pops.popConfirmNextDay->Hide();
    // Hiding takes frames to finish; without the wait the confirmation could still be active when
    // it is checked again below.
    StepUntilHidden(pops.popConfirmNextDay->GetObject());

    // The same button branches on the day: once it equals the week's length, the end of the week
    // opens instead of the confirmation.
    level->intDay = level->intDayInWeek;
    ui.ToggleTopHUD(false);
    TapOn(scene.btnNextDay->GetObject());
    EXPECT_TRUE(pops.popEndOfWeek->GetObject().ActiveSelf());
    EXPECT_FALSE(pops.popConfirmNextDay->GetObject().ActiveSelf());
    EXPECT_TRUE(ui.arrObjHUD[0]->ActiveSelf());
}

TEST_F(FarmSceneTest, GiftAmountRewardAndQuestCardGuards) {
    Start();
    game::PopUpManager& pops = *scene.popUps.Get();
    auto* wheat = game::ItemCatalog::Game().Find("Wheat");
    ASSERT_NE(wheat, nullptr);
    pops.ShowGift(Torvane::Kaddo::InventoryItemInstance(wheat, 1));
    EXPECT_EQ(pops.txtAmount->GetText(), "");
    pops.ShowGift(Torvane::Kaddo::InventoryItemInstance(wheat, 3));
    EXPECT_EQ(pops.txtAmount->GetText(), "x3");
    EXPECT_EQ(pops.imgIcon->sprite, wheat->Icon());

    // No matching power: a warning, and the reward pop-up stays closed.
    pops.ShowReward(nullptr);
    EXPECT_FALSE(pops.popReward->GetObject().ActiveSelf());
    // The count is exact, so nothing earlier in this test, Start included, may log a problem.
    EXPECT_EQ(h.log.Problems().size(), 1u);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, game::ui_texts::kNoRewardPower));

    // No quest taken: the current quest card stays closed; with one it opens.
    level->npcSelected = nullptr;
    pops.ShowCurrentQuest();
    EXPECT_FALSE(pops.objCurrentQuest->ActiveSelf());
    level->npcSelected = level->arrNPCs.at(0);
    pops.ShowCurrentQuest();
    EXPECT_TRUE(pops.objCurrentQuest->ActiveSelf());
}

TEST_F(FarmSceneTest, CloudTransitionLeavesItsOvershootWrittenAndANewOneStopsTheRunningOne) {
    Start();
    game::PopUpManager& pops = *scene.popUps.Get();
    // The -1 matches none of the values expected below, so it cannot pass for a written one.
    auto power = [&] { return pops.materialTransition->GetFloat(game::ui_texts::kShaderPower, -1); };
    pops.floatMinPower = 0;
    pops.floatMaxPower = 1;
    pops.floatTransitionSpeed = 2;
    // The frame time has to be set before the first play, because PlayCloudTransition takes its
    // first step at once: 0 + 2 * 0.3 = 0.6.
    h.engine.Step(0.3f);  // frame time 0.3 s from here on
    pops.PlayCloudTransition(false);
    EXPECT_FLOAT_EQ(power(), 0.6f);
    h.engine.Step(0.3f);
    // The second step passes the maximum of 1 and is not clamped; the run then ends, so the next
    // frame keeps 1.2.
    EXPECT_FLOAT_EQ(power(), 1.2f);
    h.engine.Step(0.3f);
    EXPECT_FLOAT_EQ(power(), 1.2f);

    // Reverse while a forward run is still going: only the reverse one steps the value.
    pops.floatTransitionSpeed = 0.5f;
    // At speed 0.5 a step is 0.15. The forward run starts over from the minimum and reaches 0.15;
    // the reverse one starts from the maximum, 1 - 0.15 = 0.85, not from where the forward run
    // stood.
    pops.PlayCloudTransition(false);
    EXPECT_FLOAT_EQ(power(), 0.15f);
    pops.PlayCloudTransition(true);
    EXPECT_FLOAT_EQ(power(), 0.85f);
    h.engine.Step(0.3f);
    // One step down from 0.85; a forward run still alive would write its own value in the same
    // frame.
    EXPECT_FLOAT_EQ(power(), 0.7f);
}

}  // namespace
