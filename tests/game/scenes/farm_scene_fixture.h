// A fixture over the real farm scene as the game builds it, with a program manager and memory settings.
#pragma once
#include <memory>

#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "game/support/run_start.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace farm_testing {

class FarmSceneTest : public ::testing::Test {
protected:
    FarmSceneTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        engine::StoredSettings::Current().SetInt("Tutorial", 1);
    }
    ~FarmSceneTest() override { engine::StoredSettings::SetCurrent(nullptr); }

    /// The tutorial farm starts its first day without pop-ups, so the tests begin on a quiet day 1.
    void Start(bool isTutorial = true) {
        game::RegisterGameScenes(h.engine);
        h.Build([](engine::Engine& e) { e.CreateObject("GameManager")->AddComponent<game::GameManager>(); });
        scene = game::BuildFarmScene(h.engine, isTutorial);
        level = scene.level.Get();
        testing_support::FinishRunStart(h, *level);
    }

    /// The screen point at the centre of a widget, after a fresh layout.
    engine::Vec2 CentreOf(const engine::SceneObject& widget) {
        engine::InstallUi(h.engine).LayoutAll();
        const engine::Rect r = engine::RectTransform::Of(widget)->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void TapOn(const engine::SceneObject& widget) { h.Tap(CentreOf(widget)); }
    /// Steps until the object's hide animation has switched it off.
    void StepUntilHidden(const engine::SceneObject& o, int maxFrames = 120) {
        for (int i = 0; i < maxFrames && o.ActiveSelf(); ++i) h.Step();
    }

    testing_support::Harness h;
    testing_support::TempFolder folder;
    engine::services::Services services{h.engine, folder.Path()};  ///< the store and the ads need it; ends first
    game::FarmScene scene;
    game::LevelManager* level = nullptr;
};

}  // namespace farm_testing
