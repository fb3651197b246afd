// A bag with its manager, a level manager and a data manager on the headless harness, plus test-only items.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data_manager.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/support/camera_switches.h"
#include "game/support/run_start.h"
#include "game/support/shop_stock.h"
#include "game/ui/inventory/item_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"
#include "support/harness.h"

namespace bag_test {

using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemInstance;
using Torvane::Kaddo::InventoryItemSettings;

inline InventoryItemSettings Named(std::string name, std::vector<std::string> flags, int max = 99) {
    InventoryItemSettings s;
    s.ItemName = std::move(name);
    s.Description = s.ItemName + " description";
    s.Icon = "Icon" + s.ItemName;
    s.Flags = std::move(flags);
    s.MaxAmount = max;
    return s;
}

/// The items every bag test draws from; the hand bears "Tool" so that using it selects it.
struct Items {
    Items() {
        hoe.intEnergyUsage = 3;
        hoe.toolUpgrade = &ironHoe;
        berry.intEnergyGet = 10;
        seed.intGrowth = 4;
        seed.intMinHarvest = 2;
        seed.intMaxHarvest = 5;
        seed.itemHarvest = &turnip;
        turnip.intSellPrice = 10;
        turnip.intIncreaseSellPrice = 3;
    }
    game::ToolItemController hand{Named("Hand", {"Tool", "Finger"}, 1)};
    game::ToolItemController hoe{Named("Hoe", {"Tool", "Hoe"}, 1)};
    game::ToolItemController ironHoe{Named("Iron Hoe", {"Tool", "Hoe"}, 1)};
    game::ToolItemController can{Named("Watering Can", {"Tool", "Water"}, 1)};
    game::EconomicItemController berry{Named("Berry", {"Food", "Sellable"})};
    game::EconomicItemController apple{Named("Apple", {"Food"})};
    game::EconomicItemController turnip{Named("Turnip", {"Sellable"})};
    game::SeedItemController seed{Named("Turnip Seed", {"Seed"})};
    game::EconomicItemController wood{Named("Wood", {"Forage"})};
    game::EconomicItemController stone{Named("Stone", {"Forage"})};
    game::EconomicItemController coin{Named("Coin", {}, 999)};
};

/// The bag (capacity 13 after its manager's start), the run past its first day start, and camera calls recorded.
struct Scene {
    explicit Scene(std::function<void(engine::Engine&)> more = nullptr) {
        h.Build([&](engine::Engine& e) {
            auto* bagObject = e.CreateObject("Bag");
            bag = bagObject->AddComponent<InventoryController>();
            bag->SetLimit(false);
            manager = bagObject->AddComponent<game::InventoryManager>();
            manager->listAllItems = {&items.hand,  &items.hoe,   &items.ironHoe, &items.can,
                                     &items.berry, &items.apple, &items.turnip,  &items.seed,
                                     &items.wood,  &items.stone, &items.coin};
            level = e.CreateObject("LevelManager")->AddComponent<game::LevelManager>();
            level->itemCoin = &items.coin;
            camera = e.CreateObject("Camera")->AddComponent<engine::CameraController>();
            level->cameraPanAndZoom = camera;
            data = e.CreateObject("DataManager")->AddComponent<game::DataManager>();
            // The bag manager asks both every frame, as in every scene that has one.
            screens = e.CreateObject("Screens")->AddComponent<game::UIManager>();
            testing_support::AddShopStock(e, screens);
            e.CreateObject("PopUps")->AddComponent<game::PopUpManager>();
            if (more) more(e);
        });
        testing_support::FinishRunStart(h, *level);
        bag->Items().clear();
        testing_support::ArmCameraSwitches(*camera);
    }
    ~Scene() {
        EXPECT_EQ(h.log.Problems(), expectedProblems);
        game::DataManager::instance.Reset();
    }
    /// Appends a stack directly, as authored content is.
    std::shared_ptr<InventoryItemInstance> Put(InventoryItem& item, int amount) {
        auto stack = std::make_shared<InventoryItemInstance>(&item, amount);
        bag->Items().push_back(stack);
        return stack;
    }

    Items items;  // before the harness, so the definitions outlive every object that points at them
    testing_support::Harness h;
    InventoryController* bag = nullptr;
    game::InventoryManager* manager = nullptr;
    game::UIManager* screens = nullptr;
    game::LevelManager* level = nullptr;
    game::DataManager* data = nullptr;
    engine::CameraController* camera = nullptr;
    /// Which way the camera was switched since the scene was set up or ArmCameraSwitches was last called.
    [[nodiscard]] std::vector<bool> CameraCalls() const { return testing_support::CameraSwitches(*camera); }
    std::vector<std::string> expectedProblems;  ///< the warnings and errors the test expects, in order
};

/// How a slot looks: the item's name, "-" when empty, "L" when locked.
inline std::string Look(const game::ItemUIController& slot) {
    if (slot.HasStack()) return slot.item()->Item()->ItemName();
    return slot.objLock && slot.objLock->ActiveSelf() ? "L" : "-";
}

}  // namespace bag_test
