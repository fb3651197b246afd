// Keeps a tile's pop-up (its needs, "bag full", "no energy") readable at any zoom and out from under the HUD.
#pragma once
#include "engine/core/engine.h"

namespace game {

/// Owns where a tile's pop-up face sits: scaled so the pop-up is never smaller than a readable height on screen,
/// centred over its tile, or under it when above would put it under a piece of the head-up display; the face's
/// shown cells (icons, the days left) stand in one row centred on the tile. It only places the
/// face; when the pop-up shows and hides stays with the tile.
class TilePopUpPlacement : public engine::Component {
public:
    TilePopUpPlacement() = default;
    TilePopUpPlacement(const TilePopUpPlacement&) = delete;
    TilePopUpPlacement& operator=(const TilePopUpPlacement&) = delete;

    engine::Handle<engine::SceneObject> face;  ///< the child carrying the pop-up's pictures, placed and scaled
    float fltArtHeight = 0.42f;                ///< the pop-up's height in world units at scale 1
    float fltTileHalf = 0.5f;                  ///< half a tile: the pop-up clears its tile's edge
    float fltGap = 0.05f;                      ///< world units between the tile's edge and the pop-up at scale 1
    float fltMinPixels = 48;                   ///< the least screen height the pop-up is drawn at
    float fltCellPitch = 0.45f;                ///< world units between the centres of two cells of the row at scale 1
    float fltWideWidth = 1.1f;                 ///< a banner's width; a row shown with one closes up behind it

    /// Places the face for the current camera and HUD; the per-frame call runs it.
    void Place();

protected:
    void Update() override { Place(); }
};

}  // namespace game
