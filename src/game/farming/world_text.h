// A short label placed in the world (a tile's days-left count), drawn on top of the world's sprites.
#pragma once
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/world/world.h"

namespace game {

/// Owns one line of text centred on its object; each frame it is drawn where the main camera sees the object,
/// sized with the object's scale and the camera's zoom, after the sprites. Hidden objects and a zero scale
/// (a closed pop-up) draw nothing.
class WorldText : public engine::Component, public engine::WorldOverlay {
public:
    WorldText() = default;
    WorldText(const WorldText&) = delete;
    WorldText& operator=(const WorldText&) = delete;

    std::string text;
    float fontSize = 0.35f;      ///< world units at scale 1
    engine::Vec2 size{1, 0.5f};  ///< the label's box in world units at scale 1
    engine::Color color = engine::Color::Black();

    /// The command this label adds now, or none (inactive, empty, unscaled or no main camera).
    [[nodiscard]] std::optional<engine::DrawCommand> Command() const;
    void AppendWorldDraw(engine::DrawList& list) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
