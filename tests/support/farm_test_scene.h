// A small farm scene: lands of tiles, the bag manager with a starting bag, a level manager and the camera.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/world/camera_controller.h"

namespace game {

class LevelManager;
class InventoryManager;
class LandController;
class TilesController;

/// What the builder makes; every object belongs to the engine's scene.
struct FarmTestScene {
    struct Options {
        int intLands = 1;
        int intTilesPerSide = 3;
        /// Starting bag in order: (item name, amount); the hand comes first so it is selected at frame one's end.
        std::vector<std::pair<std::string, int>> bag = {{"Hand", 1},        {"Hoe", 1},         {"Watering Can", 1},
                                                        {"Scythe", 1},      {"Axe", 1},         {"Pickaxe", 1},
                                                        {"Turnip Seed", 5}, {"Carrot Seed", 3}, {"Coin", 50}};
        std::vector<std::string> forage = {"Tree", "Stone", "Bush", "Flower", "Mushroom"};
        float fltForageSpawnChance = 40;
    };

    engine::Handle<LevelManager> level;
    engine::Handle<InventoryManager> manager;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::CameraController> cameraController;  ///< the run's pan-and-zoom switches reach it
    std::vector<engine::Handle<LandController>> lands;

    [[nodiscard]] TilesController* Tile(int land, int index) const;
    /// The screen point at a tile's centre, through the scene's camera.
    [[nodiscard]] engine::Vec2 ScreenOf(const TilesController& tile) const;

    /// Builds the scene into `engine` under one construction: lands first, then the bag manager, then the run,
    /// then the camera (64 pixels to a world unit at any screen height).
    static FarmTestScene Build(engine::Engine& engine, const Options& options);
    static FarmTestScene Build(engine::Engine& engine) { return Build(engine, Options{}); }
};

}  // namespace game
