// The sprite names an engine's last frame drew, for tests that compare them with the pictures checked at start.
#pragma once
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"

namespace testing_support {

/// Adds each sprite the last frame drew (widgets, the world and the icons inside labels alike) with `where`, the
/// state that drew it first.
inline void AddDrawnSprites(engine::Engine& engine, const std::string& where,
                            std::map<std::string, std::string>& drawn) {
    for (const engine::DrawCommand& c : engine.Draw().Commands()) {
        if (c.kind == engine::DrawCommand::Kind::Sprite && !c.sprite.empty()) drawn.emplace(c.sprite, where);
        for (const engine::TextRun& run : c.runs)
            if (!run.sprite.empty()) drawn.emplace(run.sprite, where + " (inside a label)");
    }
}

}  // namespace testing_support
