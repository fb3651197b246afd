// Pointer walks between the title and the farm: a program start, a night, the way back to the title and a Continue.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/title_return_texts.h"
#include "game/scenes/title_scene.h"
#include "game/support/day_start_taps.h"
#include "game/ui/menu/main_menu_controller.h"
#include "support/harness.h"

namespace testing_support {

/// The first active object of that name, or none.
inline engine::SceneObject* ShownObject(engine::Engine& engine, const std::string& name) {
    for (auto* o : engine.AllObjects())
        if (o->GetName() == name && o->ActiveInHierarchy()) return o;
    return nullptr;
}

/// Taps the centre of a shown widget, after a fresh layout.
inline void TapOn(Harness& h, const engine::SceneObject& widget) {
    engine::InstallUi(h.engine).LayoutAll();
    const engine::Rect r = engine::RectTransform::Of(widget)->ScreenRect();
    h.Tap({r.x + r.width / 2, r.y + r.height / 2});
}

/// Next day and Sleep on the farm, then the day start tapped through: from the second day on, it keeps the run.
inline void Sleep(Harness& h) {
    TapOn(h, game::LastFarmScene().btnNextDay->GetObject());
    h.Step(15);
    TapOn(h, game::LastFarmScene().btnConfirmNextDay->GetObject());
    ASSERT_NO_FATAL_FAILURE(TapThroughDayStart(h, *game::LevelManager::instance.Get()));
}

/// Steps until the farm the title asked for has loaded, then taps through its first day start (a restored run's
/// comes after the restore, at the end of the first frame).
inline void PlayFirstDayStart(Harness& h) {
    for (int i = 0; i < 10 && h.engine.ActiveSceneIndex() != game::kFarmSceneIndex; ++i) h.Step();
    ASSERT_EQ(h.engine.ActiveSceneIndex(), game::kFarmSceneIndex);
    h.Step();
    ASSERT_NE(game::LevelManager::instance.Get(), nullptr);
    const game::LevelManager& level = *game::LevelManager::instance.Get();
    for (int i = 0; i < 10 && !level.IsDayStarting(); ++i) h.Step();
    ASSERT_NO_FATAL_FAILURE(TapThroughDayStart(h, level));
}

/// Opens the program as a player finds it: the title scene, whose managers outlive it, then Play, and the first
/// day start of the new farm tapped through.
inline void StartFromTheTitle(Harness& h) {
    game::RegisterGameScenes(h.engine);
    ASSERT_TRUE(h.engine.LoadSceneNow(game::kTitleSceneIndex));
    h.Step(2);
    engine::SceneObject* play = ShownObject(h.engine, "Play");
    ASSERT_NE(play, nullptr);
    TapOn(h, *play);
    ASSERT_NO_FATAL_FAILURE(PlayFirstDayStart(h));
}

/// Taps the farm's Title button and waits for its question to have opened; returns the question.
inline engine::SceneObject* AskToLeave(Harness& h) {
    engine::SceneObject* button = ShownObject(h.engine, game::title_return_texts::kButtonObject);
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    TapOn(h, *button);
    h.Step(15);  // its show animation plays out
    return ShownObject(h.engine, "ConfirmTitle");
}

/// Taps Leave on the open question and steps until the title scene is the one loaded.
inline void AnswerLeave(Harness& h, const engine::SceneObject& question) {
    ASSERT_TRUE(TapButton(h, question, "Leave"));
    for (int i = 0; i < 10 && h.engine.ActiveSceneIndex() != game::kTitleSceneIndex; ++i) h.Step();
    ASSERT_EQ(h.engine.ActiveSceneIndex(), game::kTitleSceneIndex);
    h.Step(2);
}

/// Asks to leave and answers Leave.
inline void LeaveForTheTitle(Harness& h) {
    engine::SceneObject* question = AskToLeave(h);
    ASSERT_NE(question, nullptr);
    ASSERT_NO_FATAL_FAILURE(AnswerLeave(h, *question));
}

/// Taps the title's Continue, then taps through the day start of the farm it restores.
inline void ContinueFromTheTitle(Harness& h) {
    auto* menu = h.engine.FindComponent<game::MainMenuController>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->btnContinue->interactable);
    TapOn(h, menu->btnContinue->GetObject());
    ASSERT_NO_FATAL_FAILURE(PlayFirstDayStart(h));
}

}  // namespace testing_support
