// A farm-scene fixture for the effect, power and quest tests: a level manager whose coins live in a real bag.
#pragma once
#include <bit>
#include <memory>

#include "engine/event/authored.h"
#include "game/run/level_manager.h"
#include "kaddo/inventory_controller.h"
#include "game/support/run_start.h"
#include "support/harness.h"

namespace power_testing {

/// Lands are made by the tile code; the shower only counts them and hands them back, so any scene object stands in.
inline engine::Handle<game::LandController> StandInLand(engine::SceneObject* object) {
    static_assert(sizeof(engine::Handle<game::LandController>) == sizeof(engine::Handle<engine::Object>));
    return std::bit_cast<engine::Handle<game::LandController>>(engine::Handle<engine::Object>(object));
}

class FarmFixture {
public:
    FarmFixture() {
        game::LevelManager::links = {};
        game::LevelManager::questLinks = {};
        bag = h.engine.CreateObject("Bag")->AddComponent<Torvane::Kaddo::InventoryController>();
        game::LevelManager::links.bag = [this] { return bag; };
        game::LevelManager::questLinks.bag = [this] { return bag; };
        level = h.engine.CreateObject("LevelManager")->AddComponent<game::LevelManager>();
        level->itemCoin = &coin;
        game::LevelManager::RegisterBindings(registry);
        testing_support::FinishRunStart(h, *level);
    }
    ~FarmFixture() {
        game::LevelManager::links = {};
        game::LevelManager::questLinks = {};
    }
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
    game::LevelManager* level = nullptr;
    engine::BindingRegistry registry;
};

}  // namespace power_testing
