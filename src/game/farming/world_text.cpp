// The world label's projection through the main camera and its draw hook.
#include "game/farming/world_text.h"

#include <cmath>

#include "engine/world/world.h"

namespace game {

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

void WorldText::OnEnable() {
    // Hooks added after the world system's own draw run after it, so the label sits above the sprites.
    engine::Handle<WorldText> self(this);
    hook_ = GetObject().GetEngine().AddPhaseHook(engine::Phase::LayoutDraw, [self] {
        WorldText* t = self.Get();
        if (!t) return;
        if (auto d = t->Command()) t->GetObject().GetEngine().Draw().Add(std::move(*d));
    });
}

void WorldText::OnDisable() {
    if (hook_) GetObject().GetEngine().RemovePhaseHook(hook_);
    hook_ = 0;
}

}  // namespace game
