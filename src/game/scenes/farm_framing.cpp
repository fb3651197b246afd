// The farm's framing: the lands' bounds, the free area's rectangle on screen and the camera that joins them.
#include "game/scenes/farm_framing.h"

#include <algorithm>

#include "engine/ui/ui_system.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/run/level_manager.h"

namespace game {

namespace {

std::size_t LandCount(const LevelManager& level) {
    std::size_t n = 0;
    for (const LandController* land : level.arrLands()) n += land ? 1 : 0;
    return n;
}

}  // namespace

void FarmFraming::Update() {
    const LevelManager* level = LevelManager::instance.Get();
    if (!level) return;
    const auto& screen = GetObject().GetEngine().Screen();
    const std::size_t lands = LandCount(*level);
    if (framed_ && lands == lands_ && screen.width == width_ && screen.height == height_) return;
    lands_ = lands;
    width_ = screen.width;
    height_ = screen.height;
    Frame();
}

void FarmFraming::Frame() {
    engine::Camera* cam = camera.Get();
    engine::RectTransform* view = rectView.Get();
    const LevelManager* level = LevelManager::instance.Get();
    if (!cam || !view || !level) return;
    // Every tile is one unit square around its centre.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const LandController* land : level->arrLands()) {
        if (!land) continue;
        for (const auto& held : land->arrTiles) {
            const TilesController* tile = held.Get();
            if (!tile) continue;
            const engine::Vec3 p = tile->GetObject().Position();
            x0 = any ? std::min(x0, p.x - 0.5f) : p.x - 0.5f;
            y0 = any ? std::min(y0, p.y - 0.5f) : p.y - 0.5f;
            x1 = any ? std::max(x1, p.x + 0.5f) : p.x + 0.5f;
            y1 = any ? std::max(y1, p.y + 0.5f) : p.y + 0.5f;
            any = true;
        }
    }
    engine::Engine& engine = GetObject().GetEngine();
    const auto& screen = engine.Screen();
    if (!any || screen.width <= 0 || screen.height <= 0) return;
    // The HUD's pieces stand where this frame's screen puts them.
    engine::InstallUi(engine).LayoutAll();
    const engine::Rect area = view->ScreenRect();
    if (area.width <= 0 || area.height <= 0) return;
    const float pixelsPerUnit = std::min(area.width / (x1 - x0), area.height / (y1 - y0));
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    cam->orthographicSize = h / (2 * pixelsPerUnit);
    const engine::Vec2 centre = area.Center();
    engine::SceneObject& o = cam->GetObject();
    o.SetPosition({(x0 + x1) / 2 - (centre.x - w / 2) / pixelsPerUnit,
                   (y0 + y1) / 2 - (centre.y - h / 2) / pixelsPerUnit, o.Position().z});
    // The player zooms from the framing on: the range must hold it, or the first wheel step would snap away.
    if (engine::CameraController* pan = controller.Get()) {
        pan->minSize = std::min(pan->minSize, cam->orthographicSize);
        pan->maxSize = std::max(pan->maxSize, cam->orthographicSize);
    }
    framed_ = true;
}

}  // namespace game
