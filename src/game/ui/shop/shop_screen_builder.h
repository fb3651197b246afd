// Builds the shop screen's widget tree under a canvas and wires its slots, tabs, refresh button and sounds.
#pragma once
#include "engine/core/engine.h"
#include "game/ui/shop/audio_sfx_manager.h"
#include "game/ui/shop/item_native_ads_ui_controller.h"
#include "game/ui/shop_ui_controller.h"

namespace game {

/// What the farm scene may change before building the shop; the defaults make the usual screen.
struct ShopScreenOptions {
    int intBuySlots = 5;          ///< the first three open in a new run, the rest locked until the stock grows
    int intSellSlots = 15;        ///< at least the bag's largest capacity
    int intNativeAdPosition = 3;  ///< the place in the buy row the native ad takes once loaded
};

/// The pieces of the built shop the scene links to: the panel's controller (list it among the screen manager's
/// panels and as its shop), the sound manager, and the native ad slot, whose Initialize the scene calls once its
/// ads manager is live (the buy tab and the refresh button call it again).
struct ShopScreen {
    engine::Handle<ShopUIController> shop;
    engine::Handle<AudioSFXManager> sounds;
    engine::Handle<ItemNativeAdsUIController> nativeAd;
};

/// Makes the shop panel (inactive) under `canvas`: title, close button, buy and sell tabs, a row of buy slots with
/// the native ad slot, a grid of sell slots, the keeper's box, the days-left label and the refresh button with its
/// free and paid markers. Call it inside the scene's construction.
ShopScreen BuildShopScreen(engine::SceneObject& canvas, const ShopScreenOptions& options = {});

}  // namespace game
