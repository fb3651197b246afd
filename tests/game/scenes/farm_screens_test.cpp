// The farm's screens as the head-up display opens them: each navigation button opens its panel alone with the top
// bar out of the way and its icon lit, and a completed quest clears its window so the villagers' next one can follow.
#include <string>

#include <gtest/gtest.h>

#include "farm_scene_fixture.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/hud/nav_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"
#include "screen_states.h"

namespace {

using farm_testing::FarmSceneTest;

// Adds lookup by name and a driven stage to the farm fixture. Start() fills the scene and level
// that the stage and the checks read, so it comes first in each test that uses them; the clouds
// test builds the scene by hand instead.
class FarmScreensTest : public FarmSceneTest {
protected:
    // Built afresh on each call. Both callbacks capture this fixture, the first passing taps and
    // the second frame counts to the harness, so a stage must not outlive the test that made it.
    screen_states::Stage Stage() {
        return {h.engine, [this](engine::Vec2 p) { h.Tap(p); }, [this](int n) { h.Step(n); }, scene};
    }
    // The tests read null as "not on screen", for a panel that was toggled off as well as for one
    // never opened. A null parent is the default argument, so a nested lookup whose inner part
    // finds nothing runs as a search without a parent.
    engine::SceneObject* Find(const std::string& name, const engine::SceneObject* under = nullptr) {
        return Stage().Find(name, under);
    }
    // Relies on the top bar being the first entry of the head-up display list; reordering that
    // list would point the checks at another object.
    engine::SceneObject& TopBar() { return *game::UIManager::instance->arrObjHUD.front().Get(); }
};

// Each round closes what it opened, so the next button is tried from the bare farm and a panel
// left open fails the following round too.
TEST_F(FarmScreensTest, EachNavigationButtonOpensItsPanelAloneAndClosesBackToTheFarm) {
    Start();
    struct Case {
        const char* button;
        const char* panel;
        const char* close;
    };
    const Case cases[] = {{"BagButton", "BagScreen", "CloseButton"},
                          {"ShopButton", "ShopPanel", "Close"},
                          {"WorkshopButton", "WorkshopScreen", "CloseButton"},
                          {"StoreButton", "StorePanel", "Close"}};
    screen_states::Stage stage = Stage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::SceneObject* button = Find(c.button);
        ASSERT_NE(button, nullptr);
        // Fetched before the tap because the same controller is read twice, once with its panel
        // open and once after closing.
        auto* nav = button->GetComponent<game::NavUIController>();
        ASSERT_NE(nav, nullptr);
        ASSERT_TRUE(stage.TapOn(c.button));
        h.Step(20);
        engine::SceneObject* panel = Find(c.panel);
        ASSERT_NE(panel, nullptr);
        // One comparison covers both halves of the rule: for BagButton, the entry that is
        // BagScreen must be active and each other entry inactive.
        for (const auto& other : game::UIManager::instance->arrPanels)
            EXPECT_EQ(other->ActiveSelf(), other.Get() == panel) << other->GetName();
        EXPECT_FALSE(TopBar().ActiveSelf());
        EXPECT_EQ(nav->imgIcon->sprite, nav->sprSelected);

        // The search is limited to the open panel, since the shop, the store and the statistics
        // screen each have a button named Close.
        ASSERT_TRUE(stage.TapOn(c.close, panel));
        h.Step(20);
        // Reads the pointer found earlier, because a search by name could return null for a closed
        // panel. Closing must therefore switch the object off and not destroy it.
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_TRUE(TopBar().ActiveSelf());
        EXPECT_EQ(nav->imgIcon->sprite, nav->sprUnselected);
    }
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(FarmScreensTest, EveryButtonOfTheRightHandColumnWearsTheSameFramedFaceAsItsNeighbours) {
    Start();
    engine::SceneObject* shop = Find("ShopButton");
    ASSERT_NE(shop, nullptr);
    const engine::Image* model = shop->GetComponent<engine::Image>();
    // Without this check, four buttons that all lack a sprite would compare equal below and pass.
    ASSERT_FALSE(model->sprite.empty()) << "the shop's button is a flat box";
    for (const char* name : {"WorkshopButton", "StoreButton", "StatisticsButton"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* button = Find(name);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->GetComponent<game::NavUIController>(), nullptr);
        EXPECT_EQ(button->GetComponent<engine::Image>()->sprite, model->sprite);
    }
}

TEST_F(FarmScreensTest, TheShopShowsTheCoinsWhileTheTopBarIsAway) {
    Start();
    screen_states::Stage stage = Stage();
    ASSERT_TRUE(stage.TapOn("ShopButton"));
    h.Step(2);
    ASSERT_FALSE(TopBar().ActiveSelf());
    engine::SceneObject* coins = Find("Amount", Find("Coins", Find("ShopPanel")));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<engine::Text>()->GetText(), std::to_string(level->intCurrency()));
    // Changes the money directly instead of buying something, so only the label's own refresh is
    // tested: it must show 40 less after one frame with the shop still open.
    level->UpdateCurrency(-40);
    h.Step();
    EXPECT_EQ(coins->GetComponent<engine::Text>()->GetText(), std::to_string(level->intCurrency()));
}

// The open list's tab wears the chosen face and the other the plain one, from the opening on and at each tap.
TEST_F(FarmScreensTest, TheShopLightsTheTabOfTheListItShows) {
    Start();
    screen_states::Stage stage = Stage();
    // Looks the tab up again on each call, so it always reads the current icon. Both tabs are
    // checked at each stage, which catches two lit tabs as well as none.
    auto lit = [&](const char* tab) {
        const auto* nav = Find(tab, Find("ShopPanel"))->GetComponent<game::NavUIController>();
        return nav->imgIcon->sprite == nav->sprSelected;
    };
    ASSERT_TRUE(stage.TapOn("ShopButton"));
    h.Step(2);
    EXPECT_TRUE(lit("BuyTab"));
    EXPECT_FALSE(lit("SellTab"));
    ASSERT_TRUE(stage.TapOn("SellTab"));
    h.Step();
    EXPECT_TRUE(lit("SellTab"));
    EXPECT_FALSE(lit("BuyTab"));
    ASSERT_TRUE(stage.TapOn("BuyTab"));
    h.Step();
    EXPECT_TRUE(lit("BuyTab"));
    EXPECT_FALSE(lit("SellTab"));

    // Closed on the sell list, the shop opens again on the buy list with its tab lit.
    ASSERT_TRUE(stage.TapOn("SellTab"));
    ASSERT_TRUE(stage.TapOn("Close", Find("ShopPanel")));
    h.Step(20);
    ASSERT_TRUE(stage.TapOn("ShopButton"));
    h.Step(2);
    EXPECT_TRUE(lit("BuyTab"));
    EXPECT_FALSE(lit("SellTab"));
}

// Each toggle of the statistics screen hides and brings back its own panel, its icon telling which way it stands;
// the choice outlasts closing the screen, and the share leaves the toggles out of the picture.
TEST_F(FarmScreensTest, TheStatisticsTogglesHideAndBringBackTheirOwnPanel) {
    Start();
    screen_states::Stage stage = Stage();
    ASSERT_TRUE(stage.TapOn("StatisticsButton"));
    h.Step(2);
    engine::SceneObject* screen = Find("Statistics");
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* toggle;
        const char* panel;
        const char* other;
        const char* shownIcon;
        const char* hiddenIcon;
    };
    // Each round brings its panel back before it ends. The second round depends on that, as it
    // expects Statistic to be visible while Relation is hidden.
    for (const Case& c :
         {Case{"ToggleStatistic", "Statistic", "Relation", "toggle_statistic_shown", "toggle_statistic_hidden"},
          Case{"ToggleRelation", "Relation", "Statistic", "toggle_relation_shown", "toggle_relation_hidden"}}) {
        SCOPED_TRACE(c.toggle);
        engine::SceneObject* toggle = Find(c.toggle, screen);
        ASSERT_NE(toggle, nullptr);
        // Reads the sprite at the moment of the call, through a pointer kept while the screen is
        // closed and opened again.
        const auto icon = [toggle] { return toggle->GetComponent<engine::Image>()->sprite; };
        EXPECT_EQ(icon(), c.shownIcon);
        ASSERT_TRUE(stage.TapOn(c.toggle, screen));
        h.Step();
        EXPECT_EQ(Find(c.panel, screen), nullptr);
        EXPECT_NE(Find(c.other, screen), nullptr);
        EXPECT_EQ(icon(), c.hiddenIcon);

        ASSERT_TRUE(stage.TapOn("Close", screen));
        h.Step();
        ASSERT_TRUE(stage.TapOn("StatisticsButton"));
        h.Step();
        EXPECT_EQ(Find(c.panel, screen), nullptr) << "the choice is kept for the next opening";
        EXPECT_EQ(icon(), c.hiddenIcon);

        ASSERT_TRUE(stage.TapOn(c.toggle, screen));
        h.Step();
        EXPECT_NE(Find(c.panel, screen), nullptr);
        EXPECT_EQ(icon(), c.shownIcon);
    }
    ASSERT_TRUE(stage.TapOn("Share", screen));
    // No frame is stepped between the tap and these checks, so the toggles must be gone by the
    // time the tap returns; two frames later they must be back.
    EXPECT_EQ(Find("ToggleStatistic", screen), nullptr);
    EXPECT_EQ(Find("ToggleRelation", screen), nullptr);
    h.Step(2);
    EXPECT_NE(Find("ToggleStatistic", screen), nullptr);
    EXPECT_NE(Find("ToggleRelation", screen), nullptr);
}

// A quest taken from the villagers' button, handed in from its window, thanked for, and gone from the window; the
// same button then offers the villagers' next requests.
TEST_F(FarmScreensTest, ACompletedQuestClearsItsWindowAndTheVillagersButtonOffersTheNext) {
    Start();
    screen_states::Stage stage = Stage();
    ASSERT_EQ(Find("QuestWindow"), nullptr) << "no quest is taken yet";
    screen_states::detail::TakeFirstQuest(stage);
    screen_states::detail::EndDialogue(stage);
    // Kept in a local because completing the quest clears npcSelected, and the villager's level is
    // still compared afterwards.
    game::NPCData* npc = level->npcSelected;
    ASSERT_NE(npc, nullptr);
    const int levelBefore = npc->intLevel;
    ASSERT_NE(Find("QuestWindow"), nullptr);

    auto* bag = scene.bag->inventoryController();
    // Puts exactly the requested amounts into the bag, so the quest can be handed in without any
    // farming.
    for (const auto& need : level->questSelected->arrItemRequest) (void)bag->AddItem(need.Item, need.Amount);
    h.Step(2);
    ASSERT_TRUE(stage.TapOn("SubmitButton", Find("QuestWindow")));
    h.Step(5);
    // Handing in opens a second dialogue, the thanks, which has to be ended before the cleared
    // quest and the reward are checked.
    screen_states::detail::EndDialogue(stage);

    EXPECT_EQ(level->questSelected, nullptr);
    EXPECT_EQ(level->npcSelected, nullptr);
    EXPECT_EQ(npc->intLevel, levelBefore + 1);
    EXPECT_EQ(Find("QuestWindow"), nullptr) << "the finished quest's villager and counts stay on screen";
    game::PopUpManager& pops = *scene.popUps.Get();
    ASSERT_TRUE(pops.popReward->GetObject().ActiveSelf());
    ASSERT_TRUE(stage.TapOn("Ok", &pops.popReward->GetObject()));
    // The reward hides over several frames, so the test waits for it to switch off before tapping
    // the villagers' button.
    StepUntilHidden(pops.popReward->GetObject());

    ASSERT_TRUE(stage.TapOn("Villagers"));
    h.Step(20);
    EXPECT_TRUE(game::UIManager::instance->questUI->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

// Going to sleep dims the farm under the night's pop-ups; the morning's greeting lifts it.
TEST_F(FarmScreensTest, SleepDimsTheFarmUntilTheMorningGreeting) {
    Start();
    screen_states::Stage stage = Stage();
    // A reference to the live image, so each later read of its alpha sees the current dimming; 0
    // means the farm is not dimmed.
    const engine::Image& checker = *scene.hud->imgChecker.Get();
    EXPECT_EQ(checker.color.a, 0);
    ASSERT_TRUE(stage.TapOn("NextDay"));
    h.Step(20);
    ASSERT_TRUE(stage.TapOn("Yes", Find("ConfirmNextDay")));
    // Checked straight after the confirming tap, before the wait for the pop-up, so the dimming
    // has to begin with the confirmation. The bound leaves the exact strength open.
    EXPECT_GT(checker.color.a, 0.3f);
    game::PopUpManager& pops = *scene.popUps.Get();
    stage.StepUntil([&] { return pops.objNextDay->ActiveSelf(); });
    ASSERT_TRUE(pops.objNextDay->ActiveSelf());
    h.Step(30);
    ASSERT_TRUE(stage.TapOn("Ok", pops.objNextDay.Get()));
    StepUntilHidden(*pops.objNextDay.Get());
    EXPECT_EQ(checker.color.a, 0);
}

// The farm opens behind parting clouds, which never take a tap while they go.
TEST_F(FarmScreensTest, TheCloudsPartAsTheFarmOpensAndNeverTakeATap) {
    // Start() would go on to finish the run's start before returning, while this test needs the
    // scene's first frame. The level pointer stays null here.
    game::RegisterGameScenes(h.engine);
    h.Build([](engine::Engine& e) { e.CreateObject("GameManager")->AddComponent<game::GameManager>(); });
    scene = game::BuildFarmScene(h.engine, true);
    h.Step();
    engine::SceneObject* clouds = Find("Clouds");
    ASSERT_NE(clouds, nullptr);
    auto* cover = clouds->GetComponent<engine::Image>();
    EXPECT_GT(cover->color.a, 0.9f);
    // Tested while the clouds are still almost opaque, when a cover that took taps would block the
    // whole farm.
    EXPECT_FALSE(cover->raycastTarget);
    h.Step(40);
    // The image component is what must be off after the forty frames; the clouds object itself has
    // to survive, since the pointer into it is still read.
    EXPECT_FALSE(cover->IsEnabled());
}

}  // namespace
