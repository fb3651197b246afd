// The layers every scene's screens are drawn in, back to front.
#include "game/scenes/screen_layers.h"

#include "game/scenes/screen_kit.h"

namespace game {

ScreenLayers AddScreenLayers(engine::SceneObject& canvas) {
    ScreenLayers layers;
    layers.hud = kit::Fill(&canvas, "HUDLayer");
    layers.panels = kit::Fill(&canvas, "PanelLayer");
    layers.popUps = kit::Fill(&canvas, "PopUpLayer");
    layers.tutorial = kit::Fill(&canvas, "TutorialLayer");
    layers.transition = kit::Fill(&canvas, "TransitionLayer");
    return layers;
}

}  // namespace game
