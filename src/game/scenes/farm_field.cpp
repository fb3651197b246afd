// The meadow under the farm: it spreads, patch by patch, under every land the run gains, and the camera's bounds
// spread with it, so a bought land is always on grass and always in reach.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/world/camera_controller.h"
#include "engine/world/world.h"
#include "game/farming/land_controller.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene_parts.h"

namespace game::farm {

namespace {

/// A land's edge stays at least this far inside the meadow, so no land sits on the rim of the world.
constexpr float kLandMargin = 3;

/// Owns the meadow's extra patches: copies of the first patch laid edge to edge around it, so the grass keeps its
/// grain however far the farm grows. It only grows, as the run only ever gains lands.
class FieldSpread final : public engine::Component {
public:
    FieldSpread() = default;
    FieldSpread(const FieldSpread&) = delete;
    FieldSpread& operator=(const FieldSpread&) = delete;

    engine::Handle<engine::SpriteRenderer> firstPatch;  ///< the patch every other copies
    engine::Handle<LevelManager> level;
    engine::Handle<engine::CameraController> camera;
    engine::Rect patch;  ///< the first patch's world area
    int columnsOut = 0;  ///< patches laid on each side of the first, left and right
    int rowsOut = 0;     ///< and above and below

protected:
    void Update() override {
        const LevelManager* run = level.Get();
        const engine::SpriteRenderer* first = firstPatch.Get();
        if (!run || !first) return;
        const engine::Vec2 centre = patch.Center();
        // How many patches each side needs so that every land, with its margin, lies on grass.
        auto needed = [](float reach, float patchSize) {
            return std::max(0, static_cast<int>(std::ceil((reach - patchSize / 2) / patchSize)));
        };
        int columns = columnsOut, rows = rowsOut;
        for (const auto& held : run->listLands) {
            const LandController* land = held.Get();
            if (!land) continue;
            const engine::Vec3 at = land->GetObject().Position();
            const float half = land->fltDistance / 2 + kLandMargin;
            columns = std::max(columns, needed(std::abs(at.x - centre.x) + half, patch.width));
            rows = std::max(rows, needed(std::abs(at.y - centre.y) + half, patch.height));
        }
        if (columns == columnsOut && rows == rowsOut) return;
        for (int i = -columns; i <= columns; ++i)
            for (int j = -rows; j <= rows; ++j) {
                if (std::abs(i) <= columnsOut && std::abs(j) <= rowsOut) continue;  // laid already
                engine::SceneObject* copy = GetObject().GetEngine().CreateObject(
                    "FieldPatch " + std::to_string(i) + "," + std::to_string(j), &GetObject());
                copy->localPosition = {static_cast<float>(i) * patch.width, static_cast<float>(j) * patch.height, 0};
                auto* ground = copy->AddComponent<engine::SpriteRenderer>();
                ground->sprite = first->sprite;
                ground->sortingOrder = first->sortingOrder;
                ground->size = first->size;
            }
        columnsOut = columns;
        rowsOut = rows;
        if (auto* pan = camera.Get())
            pan->bounds = {
                patch.x - static_cast<float>(columns) * patch.width, patch.y - static_cast<float>(rows) * patch.height,
                patch.width * static_cast<float>(2 * columns + 1), patch.height * static_cast<float>(2 * rows + 1)};
    }
};

}  // namespace

void SpreadFieldUnderLands(engine::SpriteRenderer& field, engine::Rect area, engine::CameraController& camera,
                           LevelManager& level) {
    auto* spread = field.GetObject().AddComponent<FieldSpread>();
    spread->firstPatch = &field;
    spread->level = &level;
    spread->camera = &camera;
    spread->patch = area;
}

}  // namespace game::farm
