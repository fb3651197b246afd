// The least of a shop screen that a run's set-up needs, for fixtures that build no shop of their own.
#pragma once
#include "engine/core/engine.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"

namespace testing_support {

/// A hidden shop with its stock, as the screen manager's `shopUI`: a new run resets the stock's capacity there. A
/// screen manager is made when the fixture has none.
inline game::ShopUIController* AddShopStock(engine::Engine& engine, game::UIManager* screens = nullptr) {
    if (!screens) screens = engine.CreateObject("Screens")->AddComponent<game::UIManager>();
    auto* object = engine.CreateObject("Shop", &screens->GetObject());
    auto* shop = object->AddComponent<game::ShopUIController>();
    shop->inventory = object->AddComponent<Torvane::Kaddo::InventoryController>();
    object->SetActive(false);
    screens->shopUI = shop;
    return shop;
}

}  // namespace testing_support
