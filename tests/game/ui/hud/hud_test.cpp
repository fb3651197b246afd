// The head-up display and its read-outs rebuild their figures each frame from the run.
#include <gtest/gtest.h>

#include "../../scenes/farm_scene_fixture.h"
#include "game/content/item_catalog.h"
#include "game/item/inventory_manager.h"
#include "game/module/peltro_module.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/scenes/screen_kit.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/hud/nav_ui_controller.h"
#include "game/ui/ui_manager.h"

namespace {

using farm_testing::FarmSceneTest;

// The handle is dereferenced unchecked, so it must be set. The reference is to the live component,
// so a call after a Step reads that frame's text.
const engine::Text& Label(const engine::Handle<engine::Text>& t) { return *t.Get(); }

TEST_F(FarmSceneTest, HudShowsTheDayCashRentAndEnergyAndColoursTheRentByTheBalance) {
    Start();
    game::HUDController& hud = *scene.hud.Get();
    EXPECT_EQ(Label(hud.txtTotalDay).GetText(), "Day 1");
    // This label counts down through seven days: day 1 gives 7 - 1 = 6, and day 7 further down
    // gives 0.
    EXPECT_EQ(Label(hud.txtDay).GetText(), "6");
    EXPECT_EQ(Label(hud.txtCash).GetText(), "0");

    auto* rentObject = h.engine.CreateObject("RentReadOut");
    auto* rentInfo = rentObject->AddComponent<game::UICoinInfoController>();
    rentInfo->txtCurrency = rentObject->AddComponent<engine::Text>();
    rentInfo->isRent = true;
    rentInfo->colorRed = game::kit::kRed;
    rentInfo->colorDefault = game::kit::kWhite;
    auto* bothObject = h.engine.CreateObject("CashAndRent");
    auto* both = bothObject->AddComponent<game::UICoinInfoController>();
    both->txtCurrency = bothObject->AddComponent<engine::Text>();
    // Blue is neither of the two rent colours, so any write to the colour by the read-out would
    // show.
    both->txtCurrency->color = {0, 0, 1, 1};
    both->isRent = both->isCash = true;

    struct Case {
        int coins;
        engine::Color colour;
    };
    // The cases sit on either side of the rent of 50. An equal balance still counts as enough, 49
    // turns the figure red, and 51 checks that the colour recovers instead of staying red.
    for (const Case c : {Case{50, game::kit::kWhite}, Case{49, game::kit::kRed}, Case{51, game::kit::kWhite}}) {
        level->intRent = 50;
        level->SetIntCurrency(c.coins);
        h.Step();
        EXPECT_EQ(Label(hud.txtRent).GetText(), "50");
        EXPECT_EQ(Label(hud.txtRent).color, c.colour) << c.coins;
        // The rent form of the money read-out colours alike; the coin form shows the balance.
        for (auto* info : h.engine.FindComponents<game::UICoinInfoController>()) {
            // The search finds the scene's own read-outs as well as the two made above. The one
            // with both flags set matches neither branch and is checked separately below.
            if (info->isRent && !info->isCash) {
                EXPECT_EQ(info->txtCurrency->color, c.colour) << c.coins;
            }
            if (!info->isRent && !info->isCash) {
                EXPECT_EQ(info->txtCurrency->GetText(), std::to_string(c.coins));
            }
        }
        EXPECT_EQ(rentInfo->txtCurrency->GetText(), "50");
        // The cash form wins over the rent form and never touches the colour.
        EXPECT_EQ(both->txtCurrency->GetText(), "0");
        EXPECT_EQ(both->txtCurrency->color, (engine::Color{0, 0, 1, 1}));
    }

    // UpdateCash adds to the balance, which is still 0 here, so the total becomes 1234.
    game::GameManager::instance->UpdateCash(1234);
    level->intDay = 7;
    level->intTotalDay = 14;
    level->intEnergy = 12;
    h.Step();
    EXPECT_EQ(Label(hud.txtCash).GetText(), game::PeltroModule::ConvertCurency(1234));
    EXPECT_EQ(Label(hud.txtDay).GetText(), "0");
    EXPECT_EQ(Label(hud.txtTotalDay).GetText(), "Day 14");
    auto* energy = h.engine.FindComponent<game::UIEnergyInfoController>();
    // The same pair of figures drives both the text and the bar: 12 of 35 fills it to about 0.34.
    EXPECT_EQ(energy->txtEnergy->GetText(), "12/35");
    EXPECT_FLOAT_EQ(energy->imgEnergy->FillAmount(), 12.0f / 35.0f);
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

// Changes the run's data directly and expects the icons to catch up one frame later.
TEST_F(FarmSceneTest, HudEventIconQuestIconAndTapCheckerFollowTheRun) {
    Start();
    game::HUDController& hud = *scene.hud.Get();
    game::PowerController* power = level->powerSelected.Get();
    ASSERT_NE(power, nullptr);
    const std::string icon = power->sprIcon;
    // The default icon has two causes, a power without an icon name and no power at all. The named
    // icon between them shows that the image really changes back.
    power->sprIcon.clear();
    h.Step();
    EXPECT_EQ(hud.imgEvent->sprite, hud.sprDefaultEvent);
    power->sprIcon = "rain_icon";
    h.Step();
    EXPECT_EQ(hud.imgEvent->sprite, "rain_icon");
    level->powerSelected.Reset();
    h.Step();
    EXPECT_EQ(hud.imgEvent->sprite, hud.sprDefaultEvent);

    EXPECT_FALSE(hud.objQuest->ActiveSelf());
    // The quest icon stays hidden until the run has a selected quest, so taking one from the first
    // NPC is enough to reveal it.
    level->questSelected = level->arrNPCs.at(0)->getActiveQuest();
    h.Step();
    EXPECT_TRUE(hud.objQuest->ActiveSelf());

    // The hand lets taps through to the farm; any other tool is caught by the checker.
    auto* bag = game::InventoryManager::instance.Get();
    ASSERT_TRUE(bag->itemToolSelected()->GetFlag("Finger"));
    EXPECT_FALSE(hud.imgChecker->raycastTarget);
    bag->SetTools(game::ItemCatalog::Game().Find("Hoe"));
    h.Step();
    EXPECT_TRUE(hud.imgChecker->raycastTarget);
    // This takes effect without a Step and sets the alpha, leaving the checker black.
    hud.SetTransparancy(0.25f);
    EXPECT_EQ(hud.imgChecker->color, (engine::Color{0, 0, 0, 0.25f}));
}

TEST_F(FarmSceneTest, HudTogglesAndCloseAllResetTheNavigationIcons) {
    Start();
    game::UIManager& ui = *scene.ui.Get();
    ASSERT_GE(ui.arrObjHUD.size(), 2u);
    // Switches the first HUD object alone, while ToggleHUD below switches every one; the size
    // check above keeps index 1 valid.
    ui.ToggleTopHUD(false);
    EXPECT_FALSE(ui.arrObjHUD[0]->ActiveSelf());
    EXPECT_TRUE(ui.arrObjHUD[1]->ActiveSelf());
    ui.ToggleHUD(false);
    for (auto& o : ui.arrObjHUD) EXPECT_FALSE(o->ActiveSelf());
    ui.ToggleHUD(true);

    auto* navObject = h.engine.CreateObject("Nav");
    auto* nav = navObject->AddComponent<game::NavUIController>();
    nav->imgIcon = navObject->AddComponent<engine::Image>();
    nav->sprSelected = "on";
    nav->sprUnselected = "off";
    nav->SetSelected(true);
    // Replaces the navigation list with the single icon under test, so CloseAll has just this one
    // to reset.
    ui.arrNavUI = {nav};
    ui.arrPanels[0]->SetActive(true);
    // A panel is passed here instead of a flag; while that panel is open the icon shows as
    // selected.
    nav->SetSelected(ui.arrPanels[0].Get());
    EXPECT_EQ(nav->imgIcon->sprite, "on");
    ui.CloseAll();
    EXPECT_FALSE(ui.arrPanels[0]->ActiveSelf());
    EXPECT_EQ(nav->imgIcon->sprite, "off");
    nav->SetSelected(true);
    ui.CloseAll();  // nothing open: the icons still go back to unselected
    EXPECT_EQ(nav->imgIcon->sprite, "off");
}

}  // namespace
