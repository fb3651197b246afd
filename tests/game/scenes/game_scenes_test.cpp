// The title scene's choices and a whole program start: title, farm, a played first day and the next-day button.
#include "game/scenes/game_scenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "game/run/level_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/farm_scene.h"
#include "game/support/day_start_taps.h"
#include "game/ui/inventory/tool_ui_controller.h"
#include "game/ui/menu/main_menu_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

class GameScenesTest : public ::testing::Test {
protected:
    GameScenesTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        game::RegisterGameScenes(h.engine);
    }
    ~GameScenesTest() override { engine::StoredSettings::SetCurrent(nullptr); }
    engine::StoredSettings& Store() { return engine::StoredSettings::Current(); }
    game::MainMenuController* Title() {
        EXPECT_TRUE(h.engine.LoadSceneNow(0));
        return h.engine.FindComponent<game::MainMenuController>();
    }
    engine::SceneObject* Find(const std::string& name) {
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == name) return o;
        return nullptr;
    }
    void TapOn(const engine::SceneObject& widget) {
        engine::InstallUi(h.engine).LayoutAll();
        const engine::Rect r = engine::RectTransform::Of(widget)->ScreenRect();
        h.Tap({r.x + r.width / 2, r.y + r.height / 2});
    }

    /// A stored run on day 3 of its first week at the starting rent, with the tutorial done and no quest taken.
    game::save::SaveData DayThreeOfWeekOne() {
        Store().SetInt("Tutorial", 1);
        game::save::SaveData saved;
        saved.totalRent = 50;
        saved.totalDays = 3;
        saved.currentNPC = -1;
        saved.currentQuest = -1;
        return saved;
    }

    testing_support::Harness h;
    testing_support::TempFolder folder;
    engine::services::Services services{h.engine, folder.Path()};  ///< the store and the ads need it; ends first
};

TEST_F(GameScenesTest, TheTitleSendsANewPlayerToTheTutorialAndOffersToContinueOnlyASavedRun) {
    struct Case {
        bool saved;
        bool tutorialDone;
        const char* scene;  // the scene after the title's first frame
        bool canContinue;
    };
    for (const Case c : {Case{false, false, "Tutorial", false}, Case{false, true, "Title", false},
                         Case{true, false, "Title", true}, Case{true, true, "Title", true}}) {
        Store().DeleteAll();
        if (c.saved) Store().SetString("Data", "{}");
        if (c.tutorialDone) Store().SetInt("Tutorial", 1);
        game::MainMenuController* menu = Title();
        ASSERT_NE(menu, nullptr);
        engine::Handle<engine::Button> resume = menu->btnContinue;
        bool seen = false;
        // Read in the frame's per-frame phase, after the title's start call and before a redirect's load.
        const int hook = h.engine.AddPhaseHook(engine::Phase::Update, [&] {
            if (auto* b = resume.Get(); b && !seen) {
                seen = true;
                EXPECT_EQ(b->interactable, c.canContinue) << c.saved << c.tutorialDone;
            }
        });
        h.Step();
        h.engine.RemovePhaseHook(hook);
        EXPECT_TRUE(seen);
        EXPECT_EQ(h.engine.Frame().targetFrameRate, 60);
        EXPECT_EQ(h.engine.Frame().vSyncCount, 0);
        h.Step();
        EXPECT_EQ(h.engine.ActiveSceneName(), c.scene) << c.saved << c.tutorialDone;
    }
}

TEST_F(GameScenesTest, PlayStartsANewRunAtOnceWithoutASaveAndAsksFirstWithOne) {
    Store().SetInt("Tutorial", 1);
    game::MainMenuController* menu = Title();
    h.Step();
    menu->ClickPlay();
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneName(), "Farm");
    EXPECT_FALSE(game::GameManager::instance->isContinue());

    Store().SetString("Data", "{}");
    menu = Title();
    h.Step();
    menu->ClickPlay();
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneName(), "Title");
    ASSERT_NE(Find("ConfirmNewGame"), nullptr);
    EXPECT_TRUE(Find("ConfirmNewGame")->ActiveSelf());
    EXPECT_TRUE(Store().Has("Data"));
    menu->PlayGame();
    EXPECT_FALSE(Store().Has("Data"));
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneName(), "Farm");
    EXPECT_FALSE(game::GameManager::instance->isContinue());
}

TEST_F(GameScenesTest, ContinueSetsTheContinueFlagAndLoadsTheFarm) {
    Store().SetInt("Tutorial", 1);
    Store().SetString("Data", "{}");
    game::MainMenuController* menu = Title();
    menu->ContinueGame();
    EXPECT_TRUE(game::GameManager::instance->isContinue());
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneName(), "Farm");
    EXPECT_TRUE(Store().Has("Data"));
}

// The whole program headless: the title's play button, the farm's first day played through its pop-ups by taps,
// 300 frames of farming, then the next-day button and its confirmation by taps.
TEST_F(GameScenesTest, ANewRunPlaysThroughItsFirstDayAndTheNextDayButtonByThePointer) {
    Store().SetInt("Tutorial", 1);
    game::MainMenuController* menu = Title();
    h.Step();
    TapOn(*Find("Play"));
    h.Step();
    ASSERT_EQ(h.engine.ActiveSceneName(), "Farm");
    game::LevelManager* level = game::LevelManager::instance.Get();
    game::PopUpManager* pops = game::PopUpManager::instance.Get();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(pops, nullptr);
    (void)menu;

    ASSERT_NO_FATAL_FAILURE(testing_support::TapThroughDayStart(h, *level));
    EXPECT_NE(level->npcSelected, nullptr);
    for (int i = 0; i < 20 && pops->popNews->GetObject().ActiveSelf(); ++i) h.Step();
    h.Step(300);

    const game::FarmScene& farm = game::LastFarmScene();
    TapOn(farm.btnNextDay->GetObject());
    ASSERT_TRUE(pops->popConfirmNextDay->GetObject().ActiveSelf());
    TapOn(farm.btnConfirmNextDay->GetObject());
    EXPECT_EQ(level->intDay, 2);
    EXPECT_EQ(level->intTotalDay, 2);
    h.Step(30);
    EXPECT_TRUE(pops->objNextDay->ActiveSelf());
    EXPECT_EQ(pops->txtDayEnd->GetText(), "Day 1 Ended");
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

// Continue from the title: the tool and seed bars show the restored bag (an upgraded scythe, other seeds), not the
// stacks the scene started with.
TEST_F(GameScenesTest, AfterContinueTheToolAndSeedBarsShowTheRestoredBag) {
    game::save::SaveData saved = DayThreeOfWeekOne();
    saved.items = {{"Coin", 200}, {"Hand", 1},    {"Hoe", 1},         {"Watering Can", 1}, {"Iron Scythe", 1},
                   {"Axe", 1},    {"Pickaxe", 1}, {"Carrot Seed", 3}, {"Wheat Seed", 2}};
    saved.eventNames = {"Rain", "Rain", "Heatwave"};
    saved.possibleEventNames = {"Rain", "Heatwave"};
    saved.currentLevel = {0, 0, 0, 0};
    Store().SetString("Data", game::save::ToJson(saved));
    (void)Title();
    h.Step();
    TapOn(*Find("Continue"));
    h.Step();
    ASSERT_EQ(h.engine.ActiveSceneName(), "Farm");
    h.Step(3);
    game::UIManager* ui = game::UIManager::instance.Get();
    ASSERT_NE(ui, nullptr);

    // What a bar shows: each active slot's item and its badge, in the bar's order on screen.
    auto shown = [](const game::ToolUIController& bar) {
        std::vector<std::pair<const engine::SceneObject*, std::string>> slots;
        for (const auto& handle : bar.listItems) {
            const game::ItemUIController* slot = handle.Get();
            if (!slot || !slot->GetObject().ActiveInHierarchy() || !slot->HasStack()) continue;
            std::string badge;
            if (const engine::Text* t = slot->txtAmount.Get(); t && t->GetObject().Parent()->ActiveInHierarchy())
                badge = " x" + t->GetText();
            slots.emplace_back(&slot->GetObject(), slot->item()->Item()->ItemName() + badge);
        }
        std::stable_sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) {
            return a.first->SiblingIndex() < b.first->SiblingIndex();
        });
        std::vector<std::string> out;
        for (const auto& s : slots) out.push_back(s.second);
        return out;
    };
    EXPECT_EQ(shown(*ui->toolUI.Get()),
              (std::vector<std::string>{"Hand", "Hoe", "Watering Can", "Iron Scythe", "Axe", "Pickaxe"}));
    EXPECT_EQ(shown(*ui->seedUI.Get()), (std::vector<std::string>{"Carrot Seed x3", "Wheat Seed x2"}));
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

// Every villager's quests are done, so a Continue replays every reward a replay may replay; none of them may pay the
// rent rebate again, lower the rent again or report the won run again, however often the player comes back.
TEST_F(GameScenesTest, ContinuingThreeTimesWithEveryQuestDoneChangesNeitherMoneyNorRentNorTheRunsResult) {
    game::save::SaveData saved = DayThreeOfWeekOne();
    saved.items = {{"Coin", 150}, {"Hand", 1}, {"Hoe", 1},    {"Watering Can", 1},
                   {"Scythe", 1}, {"Axe", 1},  {"Pickaxe", 1}};
    // Rain only: the day's event of every restored day start touches neither coins nor rent.
    saved.eventNames = {"Rain", "Rain", "Rain", "Rain"};
    saved.possibleEventNames = {"Rain"};
    saved.currentLevel = {3, 3, 3, 3};
    Store().SetString("Data", game::save::ToJson(saved));
    auto runResults = [this] {
        const std::string events = testing_support::ReadText(folder.Path() / "analytics-events.jsonl");
        int finished = 0;
        for (std::size_t at = events.find("GameFinished"); at != std::string::npos;
             at = events.find("GameFinished", at + 1))
            ++finished;
        return finished;
    };
    for (int time = 1; time <= 3; ++time) {
        SCOPED_TRACE("Continue " + std::to_string(time));
        (void)Title();
        h.Step();
        TapOn(*Find("Continue"));
        h.Step(240);  // the restore, then the saved day start played again up to its save
        ASSERT_EQ(h.engine.ActiveSceneName(), "Farm");
        game::LevelManager* level = game::LevelManager::instance.Get();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->intRent, 50);
        EXPECT_EQ(level->intCurrency(), 150);
        const auto stored = game::save::FromJson(Store().GetString("Data", ""));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored.Value().totalRent, 50);
        EXPECT_EQ(stored.Value().possibleEventNames, saved.possibleEventNames);
        const auto coins =
            std::ranges::find(stored.Value().items, std::string("Coin"), &game::save::ItemInstance::typeName);
        ASSERT_NE(coins, stored.Value().items.end());
        EXPECT_EQ(coins->amount, 150);
        EXPECT_EQ(runResults(), 0);
    }
}

}  // namespace
