// A farm scene on the headless harness, past its first frame (tiles set up, hand selected), with no random forage.
#pragma once
#include <string>
#include <vector>

#include "game/content/item_catalog.h"
#include "game/data_manager.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/run/level_manager.h"
#include "game/support/camera_switches.h"
#include "game/support/run_start.h"
#include "support/farm_test_scene.h"
#include "support/harness.h"

namespace farm_test {

using game::TilesController;
using STATE = game::TilesController::STATE;

struct Farm {
    explicit Farm(game::FarmTestScene::Options options = Quiet()) {
        // The day's tool uses are counted where the analytics keep them.
        h.Build([](engine::Engine& e) { e.CreateObject("DataManager")->AddComponent<game::DataManager>(); });
        scene = game::FarmTestScene::Build(h.engine, options);
        testing_support::FinishRunStart(h, *scene.level);
        engine::Random::ClearScript();
    }
    ~Farm() { game::DataManager::instance.Reset(); }
    static game::FarmTestScene::Options Quiet() {
        game::FarmTestScene::Options o;
        o.fltForageSpawnChance = 0;
        return o;
    }
    [[nodiscard]] game::LevelManager& Level() const { return *scene.level; }
    [[nodiscard]] game::InventoryManager& Manager() const { return *scene.manager; }
    [[nodiscard]] Torvane::Kaddo::InventoryController& Bag() const { return *scene.manager->inventoryController(); }
    [[nodiscard]] TilesController& Tile(int i) const { return *scene.Tile(0, i); }
    [[nodiscard]] static Torvane::Kaddo::InventoryItem* Item(const std::string& n) {
        return game::ItemCatalog::Game().Find(n);
    }
    [[nodiscard]] int Amount(const std::string& n) const { return Bag().GetItemAmount(Item(n)); }
    /// Selects as the tool bar does: a tool or seed holds the camera still, so a held sweep reaches the tiles.
    void Select(const std::string& n) {
        Manager().SetTools(Item(n));
        if (n != "Hand") scene.cameraController->SetPanAndZoom(false);
    }
    void Tap(const TilesController& t) { h.Tap(scene.ScreenOf(t)); }
    /// The day's counted uses of every item, and of one.
    [[nodiscard]] static int Uses() {
        int total = 0;
        for (const auto& [name, count] : game::DataManager::instance->dictTotalItemUse.Entries()) total += count;
        return total;
    }
    [[nodiscard]] static int Uses(const std::string& item) {
        return game::DataManager::instance->dictTotalItemUse.Count(item);
    }

    testing_support::Harness h;
    game::FarmTestScene scene;
    /// Which way the camera was switched since the last ArmCamera (see camera_switches.h).
    void ArmCamera() const { testing_support::ArmCameraSwitches(*scene.cameraController); }
    [[nodiscard]] std::vector<bool> CameraCalls() const {
        return testing_support::CameraSwitches(*scene.cameraController);
    }
};

}  // namespace farm_test
