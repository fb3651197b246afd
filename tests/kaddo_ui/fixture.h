// The shared set-up of the framework screen tests: an engine with the row templates, a registry and a few items.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/ui/layout.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo_ui/kaddo_templates.h"
#include "support/harness.h"

namespace Torvane::Kaddo::testing {

using Lines = std::vector<std::string>;

/// A registry over a list the test fills.
class TestRegistry : public KaddoController {
public:
    std::vector<InventoryItem*> items;
    std::vector<InventoryItem*>& GetItems() override { return items; }
};

/// Wood and stone as materials; a plank (5 wood) and a wall (2 wood, 3 stone) to craft; a hidden key.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKaddoTemplates(engine::AssetDatabase::Current().Prefabs());
        registry = h.engine.CreateObject("Registry")->AddComponent<TestRegistry>();
        registry->items = {&wood, &stone, &plank, &wall, &key};
        bag = h.engine.CreateObject("Bag")->AddComponent<InventoryController>();
    }
    void TearDown() override { engine::AssetDatabase::Current().Prefabs().Clear(); }

    /// A widget object with a rectangle and a vertical layout, as the screens' row parents are.
    engine::VerticalLayoutGroup* Column(const std::string& name) {
        engine::SceneObject* o = h.engine.CreateObject(name);
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<engine::VerticalLayoutGroup>();
    }
    [[nodiscard]] Lines Infos() const { return h.log.Messages(engine::LogLevel::Info); }
    [[nodiscard]] Lines Errors() const { return h.log.Messages(engine::LogLevel::Error); }

    testing_support::Harness h;
    InventoryItem wood{{.ItemName = "Wood", .MaxAmount = 50, .AssetName = "WoodAsset"}};
    InventoryItem stone{{.ItemName = "Stone", .MaxAmount = 50, .AssetName = "StoneAsset"}};
    InventoryItem plank{{.ItemName = "Plank",
                         .CraftingRequirements = {{&wood, 5}},
                         .Craftable = true,
                         .MaxAmount = 10,
                         .BuildTime = 1,
                         .AssetName = "PlankAsset"}};
    InventoryItem wall{{.ItemName = "Wall",
                        .CraftingRequirements = {{&wood, 2}, {&stone, 3}},
                        .Craftable = true,
                        .MaxAmount = 10,
                        .BuildTime = 2,
                        .AssetName = "WallAsset"}};
    InventoryItem key{{.ItemName = "Key", .InvisibleInInventory = true, .MaxAmount = 5, .AssetName = "KeyAsset"}};
    TestRegistry* registry = nullptr;
    InventoryController* bag = nullptr;
};

}  // namespace Torvane::Kaddo::testing
