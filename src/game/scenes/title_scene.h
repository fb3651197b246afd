// The title scene (index 0): the program, data and ads managers, and the title screen.
#pragma once
#include "engine/core/engine.h"

namespace game {

class MainMenuController;

inline constexpr int kTitleSceneIndex = 0;
inline constexpr const char* kTitleSceneName = "Title";

/// Builds the title scene into `engine`; returns the title screen's controller.
MainMenuController* BuildTitleScene(engine::Engine& engine);

}  // namespace game
