// The title scene's choices and a whole program start: title, farm, a played first day and the next-day button.
#include <gtest/gtest.h>

#include <memory>

#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/menu/main_menu_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "engine/services/services.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

class GameScenesTest : public ::testing::Test {
protected:
    GameScenesTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        game::RegisterGameScenes(h.engine);
    }
    ~GameScenesTest() override {
        game::LevelManager::links = {};
        engine::StoredSettings::SetCurrent(nullptr);
    }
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

    auto tapChild = [&](engine::SceneObject* root, const std::string& name) {
        for (auto* o : root->GetComponentsInChildren<engine::Button>(false))
            if (o->GetObject().GetName() == name) {
                TapOn(o->GetObject());
                return true;
            }
        return false;
    };
    for (int guard = 0; guard < 900 && level->IsDayStarting(); ++guard) {
        if (pops->rent->GetObject().ActiveInHierarchy()) tapChild(&pops->rent->GetObject(), "Ok");
        else if (pops->objRentInfo->ActiveInHierarchy()) tapChild(pops->objRentInfo.Get(), "Ok");
        else if (game::UIManager::instance->questUI->GetObject().ActiveInHierarchy()) {
            // Take the first card, then tap through the villager's lines.
            if (!tapChild(&game::UIManager::instance->questUI->GetObject(), "TakeButton")) h.Tap({640, 360});
        }
        else if (pops->popNews->GetObject().ActiveInHierarchy()) tapChild(&pops->popNews->GetObject(), "Ok");
        h.Step();
    }
    ASSERT_FALSE(level->IsDayStarting()) << pops->rent->GetObject().ActiveSelf() << pops->objRentInfo->ActiveSelf()
                                         << game::UIManager::instance->questUI->GetObject().ActiveSelf()
                                         << pops->popNews->GetObject().ActiveSelf() << pops->objNextDay->ActiveSelf();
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

}  // namespace
