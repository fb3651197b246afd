// The world label's projection through the main camera, drawn in the world pass over the sprites.
#include "game/farming/world_text.h"

#include <cmath>

#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace game {

// Turns a label into one text draw command and keeps it registered with the world system while it
// is enabled. Each draw request builds the command afresh from the object's current position and
// scale and the main camera, so moves, zooms and text changes show without any refresh call.
std::optional<engine::DrawCommand> WorldText::Command() const {
    if (text.empty() || !IsActiveAndEnabled()) return std::nullopt;
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return std::nullopt;
    const engine::SceneObject& o = GetObject();
    engine::Vec3 scale = o.LossyScale();
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    if (sx <= 0 || sy <= 0) return std::nullopt;
    float ppu = cam->PixelsPerUnit();
    engine::Vec3 centre = cam->WorldToScreenPoint(o.Position());
    // With size 1 by 0.5, scale 2 and 100 pixels per unit the box is 200 by 100, and its corner
    // lies 100 and 50 before the projected centre.
    float w = size.x * sx * ppu, h = size.y * sy * ppu;
    engine::DrawCommand d;
    d.kind = engine::DrawCommand::Kind::Text;
    d.rect = {centre.x - w / 2, centre.y - h / 2, w, h};
    d.color = color;
    d.runs.push_back({text, color, true, {}, {}});
    d.fontSize = fontSize * sy * ppu;
    d.halign = engine::HAlign::Center;
    d.valign = engine::VAlign::Middle;
    d.wrap = false;
    return d;
}

void WorldText::AppendWorldDraw(engine::DrawList& list) const {
    if (auto d = Command()) list.Add(std::move(*d));
}

void WorldText::OnEnable() { engine::InstallUi(GetObject().GetEngine()).World().Register(*this); }

void WorldText::OnDisable() {
    if (auto* world = engine::WorldSystem::Find(GetObject().GetEngine())) world->Unregister(*this);
}

}  // namespace game
