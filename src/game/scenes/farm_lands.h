// The farm's tiles and lands: a square of tiles with their crop, tag, pop-up, effects, sounds and forage, and the
// land template. Every scene with tiles builds them here, so they all look and behave alike.
#pragma once
#include <string>

#include "engine/core/engine.h"

namespace game {

class LandController;
class TilesController;

/// One tile at `position` under `land`: its ground, crop, tag, pop-up, harvest effects, sounds and one object for
/// each authored forage.
TilesController* BuildTile(engine::Engine& engine, engine::SceneObject* land, const std::string& name,
                           engine::Vec3 position);

/// Makes `landObject` a land of `tilesPerSide` x `tilesPerSide` tiles centred on it, one unit apart.
LandController* FillLand(engine::SceneObject& landObject, int tilesPerSide);

/// Builds one land of `tilesPerSide` x `tilesPerSide` tiles under `parent` (or at the root).
LandController* BuildLand(engine::Engine& engine, engine::SceneObject* parent, int tilesPerSide,
                          const std::string& name);

/// The template the run copies when it gains a land (a bought land, a restored run with more lands).
[[nodiscard]] const engine::Prefab& LandPrefab();

/// Tiles per side of every farm land.
inline constexpr int kFarmTilesPerSide = 4;

}  // namespace game
