// Delivers the pointer to tiles: press, enter, over, leave and release, in the world pointer phase of the frame.
#pragma once
#include "engine/core/engine.h"

namespace game {

class TilesController;

/// Owns the hovered and pressed tile and the screen/world mapping it tests tiles with (a square box per tile),
/// until the engine's world pointer dispatch and colliders are merged.
class TilePointerRelay : public engine::Component {
public:
    TilePointerRelay() = default;
    TilePointerRelay(const TilePointerRelay&) = delete;
    TilePointerRelay& operator=(const TilePointerRelay&) = delete;

    float fltPixelsPerUnit = 64;
    engine::Vec2 screenOrigin{640, 360};  ///< screen point of world (0, 0)
    float fltTileSize = 1;

    [[nodiscard]] engine::Vec2 WorldToScreen(engine::Vec2 world) const {
        return screenOrigin + world * fltPixelsPerUnit;
    }
    [[nodiscard]] engine::Vec2 ScreenToWorld(engine::Vec2 screen) const {
        return (screen - screenOrigin) / fltPixelsPerUnit;
    }
    [[nodiscard]] TilesController* TileAt(engine::Vec2 screen) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Dispatch();
    int hook_ = 0;
    engine::Handle<TilesController> hovered_;
    engine::Handle<TilesController> pressed_;
};

}  // namespace game
