// Placing a tile's pop-up face: its scale from the camera's zoom, its side of the tile from the HUD's rectangles.
#include "game/ui/hud/tile_pop_up_placement.h"

#include <algorithm>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/world/world.h"
#include "game/ui/ui_manager.h"

namespace game {
namespace {

/// The banners that fill the face on their own ("no energy", "bag full"): centred already, not cells of the row.
constexpr const char* kWideInfoNames[] = {"EnergyInfo", "BagInfo"};

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

void TilePopUpPlacement::Place() {
    engine::SceneObject* f = face.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!f || !camera || camera->PixelsPerUnit() <= 0) return;
    const float scale = std::max(1.0f, fltMinPixels / (fltArtHeight * camera->PixelsPerUnit()));
    f->localScale = {scale, scale, 1};
    // The face's offset is from the pop-up's own anchor point above the tile.
    const engine::SceneObject& pop = GetObject();
    const float anchor = pop.localPosition.y;
    const float half = fltArtHeight * scale / 2;
    const float above = fltTileHalf + fltGap + half;

    // Only the cells shown now make the row, so two icons sit over the tile's middle, not off to its left.
    std::vector<engine::SceneObject*> cells;
    bool banner = false;
    for (engine::SceneObject* child : f->Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->GetName() == kWideInfoNames[0] || child->GetName() == kWideInfoNames[1])
            banner = true;
        else
            cells.push_back(child);
    }
    // Under a banner the row closes up to the banner's width, so no cell's edge sticks out at either end.
    float pitch = fltCellPitch;
    if (banner && cells.size() > 1)
        pitch = std::min(pitch, std::max(0.0f, fltWideWidth - fltArtHeight) / static_cast<float>(cells.size() - 1));
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->localPosition = {(static_cast<float>(i) - static_cast<float>(cells.size() - 1) / 2) * pitch, 0,
                                   cells[i]->localPosition.z};

    const engine::SceneObject* tile = pop.Parent();
    const engine::Vec3 centre = tile ? tile->Position() : pop.Position();
    const engine::Vec3 low = camera->WorldToScreenPoint({centre.x - half * 4, centre.y + above - half, centre.z});
    const engine::Vec3 high = camera->WorldToScreenPoint({centre.x + half * 4, centre.y + above + half, centre.z});
    const engine::Rect onScreen{low.x, low.y, high.x - low.x, high.y - low.y};
    bool blocked = false;
    if (UIManager* ui = UIManager::instance.Get())
        for (const auto& held : ui->arrObjHUD)
            if (const engine::SceneObject* hud = held.Get(); hud && hud->ActiveInHierarchy())
                if (const auto* rect = engine::RectTransform::Of(*hud); rect && Overlaps(onScreen, rect->ScreenRect()))
                    blocked = true;
    f->localPosition = {0, (blocked ? -above : above) - anchor, 0};
}

}  // namespace game
