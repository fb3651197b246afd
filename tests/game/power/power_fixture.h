// A farm-scene fixture for the effect, power and quest tests: a level manager whose coins live in a real bag.
#pragma once
#include <memory>

#include "engine/event/authored.h"
#include "game/item/inventory_manager.h"
#include "game/run/level_manager.h"
#include "game/support/run_start.h"
#include "game/support/shop_stock.h"
#include "kaddo/inventory_controller.h"
#include "support/harness.h"

namespace power_testing {

class FarmFixture {
public:
    FarmFixture() {
        auto* bagObject = h.engine.CreateObject("Bag");
        bag = bagObject->AddComponent<Torvane::Kaddo::InventoryController>();
        bagManager = bagObject->AddComponent<game::InventoryManager>();
        // The run's set-up resets the shop's stock capacity through the screen manager; no other screen is here.
        testing_support::AddShopStock(h.engine);
        level = h.engine.CreateObject("LevelManager")->AddComponent<game::LevelManager>();
        level->itemCoin = &coin;
        game::LevelManager::RegisterBindings(registry);
        testing_support::FinishRunStart(h, *level);
    }
    ~FarmFixture() = default;
    FarmFixture(const FarmFixture&) = delete;
    FarmFixture& operator=(const FarmFixture&) = delete;

    /// Runs one authored call on the level manager, as a power's list would.
    void Call(const std::string& op, engine::Argument arg = {}) {
        engine::AuthoredCall call;
        ASSERT_TRUE(registry.MakeCall(engine::Handle<engine::Object>(level), "LevelManager", op, std::move(arg), call));
        call.Invoke();
    }

    testing_support::Harness h;
    Torvane::Kaddo::InventoryItem coin{Torvane::Kaddo::InventoryItemSettings{.ItemName = "Coin", .MaxAmount = 1000000}};
    Torvane::Kaddo::InventoryController* bag = nullptr;
    game::InventoryManager* bagManager = nullptr;  ///< the run and the price powers reach the bag and the items here
    game::LevelManager* level = nullptr;
    engine::BindingRegistry registry;
};

}  // namespace power_testing
