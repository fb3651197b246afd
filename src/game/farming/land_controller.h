// A land: a fixed, ordered set of tiles that registers with the run and passes the day on to its tiles.
#pragma once
#include <vector>

#include "engine/core/engine.h"

namespace game {

class TilesController;

/// Owns the order of its tiles (also the saved order) and its placement spacing.
class LandController : public engine::Component {
public:
    LandController() = default;
    LandController(const LandController&) = delete;
    LandController& operator=(const LandController&) = delete;

    std::vector<engine::Handle<TilesController>> arrTiles;
    float fltDistance = 3;

    [[nodiscard]] const std::vector<engine::Handle<TilesController>>& getArrTiles() const { return arrTiles; }
    [[nodiscard]] float getFltDistance() const { return fltDistance; }
    void Initialize();
    void NextDay();
    /// None when the land has no live tile.
    [[nodiscard]] TilesController* GetRandomTile() const;

protected:
    void Start() override;
};

}  // namespace game
