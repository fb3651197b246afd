// The layers every scene's screens are drawn in, back to front.
#pragma once
#include "engine/core/engine.h"

namespace game {

/// The one drawing order of every scene's screens, over the world the camera draws first: head-up display and
/// bars, then full-screen panels, then pop-ups, then the tutorial's overlay, then the transition. Hit tests walk
/// the same order, so whatever is open in front catches the taps meant for what lies behind it. Each layer fills
/// its canvas and takes no hits itself.
struct ScreenLayers {
    engine::Handle<engine::SceneObject> hud;
    engine::Handle<engine::SceneObject> panels;
    engine::Handle<engine::SceneObject> popUps;
    engine::Handle<engine::SceneObject> tutorial;
    engine::Handle<engine::SceneObject> transition;
};

/// Adds the layers to `canvas` as its last children, in drawing order.
ScreenLayers AddScreenLayers(engine::SceneObject& canvas);

}  // namespace game
