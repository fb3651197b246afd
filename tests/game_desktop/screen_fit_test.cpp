// The farm's and the tutorial's screens as the desktop draws them: in every state each label fits its box at the
// real font and no sprite falls back to a placeholder; every authored text is tried in the box that shows it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "backends/sdl/offscreen_presenter.h"
#include "engine/services/desktop_overlay.h"
#include "engine/services/local_purchases.h"
#include "engine/services/services.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/iap/iap_manager.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_ui_controller.h"
#include "game/scenes/farm_scene_fixture.h"
#include "game_desktop/screen_check.h"

namespace {

/// What a state's arranging step works on.
struct Farm {
    testing_support::Harness& h;
    game::FarmScene& scene;
};

/// One state of the farm's screens, arranged from a quiet first day.
struct ScreenState {
    const char* name;
    std::function<void(Farm&)> arrange;
};
void PrintTo(const ScreenState& state, std::ostream* out) { *out << state.name; }

game::PowerController* AnyPower() { return game::LevelManager::instance->listTotalDailyPower.front().Get(); }

/// Taps the centre of the first active widget of that name through the pointer, as a player would.
void TapNamed(Farm& t, const std::string& name) {
    for (engine::SceneObject* o : t.h.engine.AllObjects())
        if (o->GetName() == name && o->ActiveInHierarchy()) {
            engine::InstallUi(t.h.engine).LayoutAll();
            const engine::Rect r = engine::RectTransform::Of(*o)->ScreenRect();
            t.h.Tap({r.x + r.width / 2, r.y + r.height / 2});
            return;
        }
    ADD_FAILURE() << "no active widget named " << name;
}

void TakeFirstQuest(Farm& t) {
    game::UIManager::instance->ShowQuestSelection();
    t.h.Step(30);
    TapNamed(t, "TakeButton");
}

/// Taps through the villager's lines until the dialogue has ended.
void FinishDialogue(Farm& t) {
    for (int i = 0; i < 600 && game::UIManager::instance->questUI->IsInDialog(); ++i) t.h.Tap({640, 360});
}

const std::vector<ScreenState>& FarmStates() {
    static const std::vector<ScreenState> states = {
        {"Field", [](Farm&) {}},
        {"Shop", [](Farm&) { game::UIManager::instance->shopUI->Toggle(); }},
        {"ShopSelling",
         [](Farm& t) {
             game::UIManager::instance->shopUI->Toggle();
             t.h.Step(30);
             game::UIManager::instance->shopUI->ShowSell();
         }},
        {"Bag", [](Farm& t) { TapNamed(t, "BagButton"); }},
        {"BagSlotChosen",
         [](Farm& t) {
             TapNamed(t, "BagButton");
             t.h.Step(30);
             TapNamed(t, "Slot0");
         }},
        {"Workshop", [](Farm& t) { TapNamed(t, "WorkshopButton"); }},
        {"Store", [](Farm& t) { t.scene.store->SetActive(true); }},
        {"Statistics", [](Farm& t) { t.scene.share->Show(); }},
        {"QuestSelection", [](Farm&) { game::UIManager::instance->ShowQuestSelection(); }},
        {"VillagerDialogue", TakeFirstQuest},
        {"QuestTaken",
         [](Farm& t) {
             TakeFirstQuest(t);
             FinishDialogue(t);
         }},
        {"RentMessage", [](Farm&) { game::PopUpManager::instance->rent->ShowStarting(); }},
        {"RentFailed", [](Farm&) { game::PopUpManager::instance->rent->ShowFailed(); }},
        {"RentAmount", [](Farm&) { game::PopUpManager::instance->ShowRentAmount(); }},
        {"DayChange", [](Farm&) { game::PopUpManager::instance->ShowDayChange(); }},
        {"News", [](Farm&) { game::PopUpManager::instance->ShowNews(AnyPower()); }},
        {"Gift",
         [](Farm& t) {
             const auto& stacks = t.scene.bag->GetObject().GetComponent<Torvane::Kaddo::InventoryController>()->Items();
             game::PopUpManager::instance->ShowGift(*stacks.front());
         }},
        {"Reward", [](Farm&) { game::PopUpManager::instance->ShowReward(AnyPower()); }},
        {"CurrentQuest",
         [](Farm& t) {
             TakeFirstQuest(t);
             FinishDialogue(t);
             game::PopUpManager::instance->ShowCurrentQuest();
         }},
        {"NextDayConfirmation", [](Farm&) { game::PopUpManager::instance->ShowNextDayConfirmation(); }},
        {"EndOfWeek", [](Farm&) { game::PopUpManager::instance->popEndOfWeek->Show(); }},
        {"PurchaseQuestion",
         [](Farm& t) {
             (void)engine::services::DesktopServiceOverlay::Install(t.h.engine);
             t.scene.store->SetActive(true);
             t.h.Step();
             game::IAPManager::instance->BuyProduct(game::product::cash_150);
         }},
    };
    return states;
}

/// With FARM_SCREENSHOT_DIR set, each checked state is also painted there as <suite>_<state>.png to look at.
void SaveShot(engine::sdl::OffscreenPresenter& desk, engine::Engine& engine, const std::string& name) {
    const char* dir = std::getenv("FARM_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    EXPECT_TRUE(engine::sdl::SavePicture(desk.Paint(engine.Draw()), std::string(dir) + "/" + name + ".png"));
}

class FarmScreensFit : public farm_testing::FarmSceneTest, public ::testing::WithParamInterface<ScreenState> {
protected:
    engine::sdl::OffscreenPresenter measurer;
};

TEST_P(FarmScreensFit, EveryTextFitsItsBoxAndEverySpriteHasAPicture) {
    ASSERT_TRUE(measurer.Ok());
    Start();
    Farm farm{h, scene};
    GetParam().arrange(farm);
    h.Step(90);  // show animations and typewriters settle
    SaveShot(measurer, h.engine, std::string("Farm_") + GetParam().name);
    const auto faults = desktop_check::ScreenFaults(h.engine, measurer);
    EXPECT_TRUE(faults.empty()) << GetParam().name << ":\n" << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Farm, FarmScreensFit, ::testing::ValuesIn(FarmStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

/// The screen rectangle around every drawn command of a sprite (empty when none is drawn).
engine::Rect DrawnBounds(engine::Engine& engine, const std::string& sprite) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& c : engine.Draw().Commands())
        if (c.kind == engine::DrawCommand::Kind::Sprite && c.sprite == sprite && c.color.a > 0) {
            x0 = std::min(x0, c.rect.x);
            y0 = std::min(y0, c.rect.y);
            x1 = std::max(x1, c.rect.x + c.rect.width);
            y1 = std::max(y1, c.rect.y + c.rect.height);
        }
    return x1 < x0 ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

class TilePopUps : public farm_testing::FarmSceneTest {
protected:
    /// The tile drawn highest on screen (top row) and one from the middle of the same land.
    std::pair<game::TilesController*, game::TilesController*> TopAndMiddle() {
        game::LandController* land = scene.lands.front().Get();
        for (const auto& l : scene.lands)
            if (l->GetObject().Position().y > land->GetObject().Position().y) land = l.Get();
        const std::size_t side = static_cast<std::size_t>(std::lround(std::sqrt(land->arrTiles.size())));
        return {land->arrTiles.front().Get(), land->arrTiles[side * (side / 2) + 1].Get()};
    }
    engine::Vec2 ScreenOf(const game::TilesController& tile) {
        return scene.camera->WorldToScreenPoint(tile.GetObject().Position()).XY();
    }
    engine::Rect TopBar() {
        engine::InstallUi(h.engine).LayoutAll();
        return engine::RectTransform::Of(*game::UIManager::instance->arrObjHUD.front().Get())->ScreenRect();
    }
};

// The hand's info is held up while the finger stays on the tile; "bag full" shows the same way.
TEST_F(TilePopUps, APopUpIsReadableAndNeverUnderTheHUDOnTheTopRowOrElsewhere) {
    engine::sdl::OffscreenPresenter desk;
    Start();
    auto [top, middle] = TopAndMiddle();
    struct Case {
        game::TilesController* tile;
        bool bagFull;
        bool above;  // the pop-up over its tile (the middle row has room for it)
    };
    for (const Case c : {Case{top, false, false}, Case{middle, false, true}, Case{top, true, false}}) {
        SCOPED_TRACE(c.tile->GetObject().GetName() + (c.bagFull ? " bag full" : " hand"));
        const engine::Vec2 at = ScreenOf(*c.tile);
        h.Press(at);
        h.Step();
        // The "bag full" banner hangs from the same face as the hand's icons.
        if (c.bagFull) c.tile->objBagInfo->SetActive(true);
        h.Step(20);  // the show animation has ended
        SaveShot(desk, h.engine, std::string("TilePopUp_") + c.tile->GetObject().GetName() + (c.bagFull ? "_BagFull" : ""));
        const engine::Rect pop = DrawnBounds(h.engine, c.bagFull ? "PopBagFull" : "PopFrame");
        ASSERT_GT(pop.height, 0);
        EXPECT_GE(pop.height, 44) << "readable";
        const engine::Rect bar = TopBar();
        EXPECT_LE(pop.y + pop.height, bar.y) << "clear of the top bar";
        EXPECT_EQ(pop.y > at.y, c.above);
        EXPECT_TRUE(desk.HasPicture(c.bagFull ? "PopBagFull" : "PopFrame"));
        h.Release();
        h.Step(2);
        EXPECT_EQ(DrawnBounds(h.engine, "PopFrame").height, 0) << "closed when the finger lifts";
    }
}

}  // namespace

namespace {

class TutorialScreensFit : public farm_testing::FarmSceneTest {};

// Each guided step as it first shows, moved on by the manager rather than by doing the step.
TEST_F(TutorialScreensFit, EveryStepShowsItsTextsInTheirBoxesAndNoPlaceholder) {
    engine::sdl::OffscreenPresenter desk;
    ASSERT_TRUE(desk.Ok());
    game::RegisterGameScenes(h.engine);
    h.Build([](engine::Engine& e) { e.CreateObject("GameManager")->AddComponent<game::GameManager>(); });
    scene = game::BuildTutorialScene(h.engine);
    testing_support::FinishRunStart(h, *scene.level.Get());
    game::TutorialManager* tutorial = game::TutorialManager::instance.Get();
    ASSERT_NE(tutorial, nullptr);
    const int steps = static_cast<int>(tutorial->arrTutorial.size());
    ASSERT_GT(steps, 0);
    for (int step = 0; step < steps && tutorial->intState() == step; ++step) {
        h.Step(60);
        SaveShot(desk, h.engine, "Tutorial_" + std::to_string(step));
        const auto faults = desktop_check::ScreenFaults(h.engine, desk);
        EXPECT_TRUE(faults.empty()) << "step " << step << ":\n" << ::testing::PrintToString(faults);
        tutorial->NextTutorial();
    }
}

}  // namespace

namespace {

class AuthoredTextsFit : public farm_testing::FarmSceneTest {
protected:
    void ExpectSound(const std::string& what) {
        const auto faults = desktop_check::ScreenFaults(h.engine, desk);
        EXPECT_TRUE(faults.empty()) << what << ":\n" << ::testing::PrintToString(faults);
    }
    engine::sdl::OffscreenPresenter desk;
};

// The states above show one villager and one event; every authored line and event must fit where it is shown.
TEST_F(AuthoredTextsFit, EveryDialogueLineEventAndQuestCardFitsTheBoxThatShowsIt) {
    Start();
    Farm farm{h, scene};
    game::PopUpManager& pops = *game::PopUpManager::instance.Get();
    for (const auto& held : game::PowerManager::instance->arrPowerController) {
        game::PowerController* power = held.Get();
        pops.ShowNews(power);
        h.Step(30);
        ExpectSound("news of " + power->GetObject().GetName());
        pops.popNews->GetObject().SetActive(false);
        pops.ShowReward(power);
        h.Step(30);
        ExpectSound("reward " + power->GetObject().GetName());
        pops.popReward->GetObject().SetActive(false);
    }

    game::UIManager::instance->ShowQuestSelection();
    h.Step(30);
    game::QuestItemController* card = game::UIManager::instance->questUI->arrQuestItem.front().Get();
    for (game::NPCData* npc : level->arrNPCs)
        for (int step = 0; step < static_cast<int>(npc->arrQuest.size()); ++step) {
            const int was = npc->intLevel;
            npc->intLevel = step * game::NPCData::kRelationSteps;
            card->Initialize(npc);
            ExpectSound("card of " + npc->GetName() + " at quest " + std::to_string(step));
            npc->intLevel = was;
        }

    TakeFirstQuest(farm);
    h.Step(30);
    game::QuestUIController& quests = *game::UIManager::instance->questUI.Get();
    for (game::NPCData* npc : level->arrNPCs)
        for (const game::QuestData* quest : npc->arrQuest)
            for (const auto* lines : {&quest->arrDialogueStart, &quest->arrDialogueSuccess})
                for (const game::Dialogue& line : *lines) {
                    quests.txtDialog->SetText(line.strDialogue);
                    quests.txtNPCName->SetText(line.npc ? line.npc->GetName() : "");
                    ExpectSound(quest->strName + ": " + line.strDialogue);
                }
}

}  // namespace
