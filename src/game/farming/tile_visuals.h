// Small look pieces of a tile: a world sprite (the chosen picture), a text label and a replayable animation.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/event/event.h"

namespace game {

/// Holds the picture a world object shows (empty: nothing) and its tint; the renderer draws it by name.
class WorldSprite : public engine::Component {
public:
    std::string sprite;
    engine::Color color = engine::Color::White();
};

/// Holds the text of a small label on a tile's pop-up.
class TileText : public engine::Component {
public:
    std::string text;
};

/// An authored animation as the farm code drives it: restarted from its start, or paused.
struct TileAnimation {
    engine::Event<> onRestart;  ///< what the animation does when it restarts (authored)
    int intRestarts = 0;        ///< times restarted, for the look and for tests
    bool isPaused = false;
    void Restart() {
        ++intRestarts;
        isPaused = false;
        onRestart.Invoke();
    }
    void Pause() { isPaused = true; }
};

}  // namespace game
