// Builds the premium-cash store's widget tree under a canvas: read-out, entries, and the result pop-ups.
#pragma once
#include "engine/core/engine.h"
#include "game/ui/iap/iap_manager.h"

namespace game {

/// The built store: its panel (list it among the screen manager's full-screen panels; the head-up display's
/// store button and the end-of-week pop-up open it) and its store front.
struct StoreScreen {
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<IAPManager> store;
};

/// Makes the store panel (inactive) under `canvas`: title, close button, coin and cash read-out, the rewarded
/// entry and the five packs with price labels and buy buttons, and the success and failure pop-ups under their
/// common parent. When the installed purchase service is the local stand-in, its catalogue gets the five packs.
/// Call it inside the scene's construction.
StoreScreen BuildStoreScreen(engine::SceneObject& canvas);

}  // namespace game
