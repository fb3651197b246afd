// The farm's lands: a square of tiles with their crop, tag, pop-up, effects, sounds and forage, as a template.
#pragma once
#include "engine/core/engine.h"

namespace game {

class LandController;

/// Builds one land of `tilesPerSide` x `tilesPerSide` tiles under `parent` (or at the root).
LandController* BuildLand(engine::Engine& engine, engine::SceneObject* parent, int tilesPerSide, const std::string& name);

/// The template the run copies when it gains a land (a bought land, a restored run with more lands).
[[nodiscard]] const engine::Prefab& LandPrefab();

/// Tiles per side of every farm land.
inline constexpr int kFarmTilesPerSide = 4;

}  // namespace game
