// The tile pointer relay's hit test and handler order.
#include "game/farming/tile_pointer_relay.h"

#include <cmath>

#include "game/farming/tiles_controller.h"

namespace game {

void TilePointerRelay::Awake() {
    // The hook captures this, so OnDestroy must remove it before the relay goes away.
    hook_ = GetObject().GetEngine().AddPhaseHook(engine::Phase::WorldPointer, [this] { Dispatch(); });
}

void TilePointerRelay::OnDestroy() {
    if (hook_) GetObject().GetEngine().RemovePhaseHook(hook_);
    hook_ = 0;
}

TilesController* TilePointerRelay::TileAt(engine::Vec2 screen) const {
    engine::Vec2 w = ScreenToWorld(screen);
    // The box is centred on the tile, edges included: with fltTileSize 1, a tile at x = 2 takes
    // 1.5 to 2.5. On a shared edge the first tile found wins.
    float half = fltTileSize / 2;
    for (auto* tile : GetObject().GetEngine().FindComponents<TilesController>()) {
        if (!tile->IsActiveAndEnabled()) continue;
        engine::Vec2 p = tile->GetObject().Position().XY();
        if (std::fabs(w.x - p.x) <= half && std::fabs(w.y - p.y) <= half) return tile;
    }
    return nullptr;
}

void TilePointerRelay::Dispatch() {
    if (!IsActiveAndEnabled()) return;
    const auto& pointer = GetObject().GetEngine().Pointer();
    TilesController* hit = pointer.present ? TileAt(pointer.position) : nullptr;
    TilesController* old = hovered_.Get();
    // A press is delivered before enter and over, and the old tile hears its exit only after the
    // new one has been entered.
    if (pointer.down && hit) {
        pressed_ = hit;
        hit->OnPointerDown();
    }
    if (hit != old) {
        hovered_ = hit;
        if (hit) hit->OnPointerEnter();
    }
    if (hit) hit->OnPointerOver();
    if (old && hit != old) old->OnPointerExit();
    if (pointer.up) {
        // The release goes to the tile that was pressed, even when the pointer has since moved off
        // it.
        if (auto* p = pressed_.Get()) p->OnPointerUp();
        pressed_.Reset();
    }
}

}  // namespace game
