// The harvest effect: a pooled world sprite that scatters on the tile, then flies to the bag button.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace game {

class WorldSprite;

/// Owns one effect's flight; deactivating it at the end returns it to its pool.
class HarvestEffectController : public engine::Component {
public:
    HarvestEffectController() = default;
    HarvestEffectController(const HarvestEffectController&) = delete;
    HarvestEffectController& operator=(const HarvestEffectController&) = delete;

    float fltSpawnRadius = 1;
    std::function<float(float)> animCurveScale = [](float) { return 0.0f; };  ///< scale over the flight (0..1)
    std::string audioSFX = "Harvest";  ///< sound played on arrival

    void Initialize(const std::string& _spr);
    [[nodiscard]] const std::string& Sprite() const;

protected:
    engine::Routine IEMoveToBag();

private:
    engine::Handle<engine::SceneObject> transParent;
    engine::Handle<WorldSprite> sprRenderer;
    bool captured_ = false;
};

/// Owns a tile's idle and flying effects: hands out an idle copy, or a new copy of the template when none is idle.
class HarvestEffectPool : public engine::Component {
public:
    const engine::Prefab* prefab = nullptr;
    [[nodiscard]] HarvestEffectController* Pop();
    [[nodiscard]] std::size_t CopyCount() const { return copies_.size(); }

private:
    std::vector<engine::Handle<HarvestEffectController>> copies_;
};

}  // namespace game
