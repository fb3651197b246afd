// The harvest effect: a pooled world sprite that scatters on the tile, then flies to the bag button.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/curve/animation_curve.h"
#include "engine/tween/tween_animation.h"
#include "engine/world/world.h"

namespace game {

class AudioSFXPlayerController;

/// Owns one effect's flight; it lives in a PoolerContainer, and deactivating it at the end returns it there.
class HarvestEffectController : public engine::Component {
public:
    HarvestEffectController() = default;
    HarvestEffectController(const HarvestEffectController&) = delete;
    HarvestEffectController& operator=(const HarvestEffectController&) = delete;

    float fltSpawnRadius = 1;
    /// Scale over the flight (0..1); the authored curve replaces this flat 0.
    engine::AnimationCurve animCurveScale = engine::AnimationCurve::Constant(0, 1, 0);
    engine::Handle<AudioSFXPlayerController> audioSFX;  ///< played on arrival

    void Initialize(const std::string& _spr);
    [[nodiscard]] const std::string& Sprite() const;

protected:
    engine::Routine IEMoveToBag();

private:
    std::vector<engine::Handle<engine::TweenAnimation>> arrDTween;
    engine::Handle<engine::SceneObject> transParent;
    engine::Handle<engine::SpriteRenderer> sprRenderer;
    bool captured_ = false;
};

}  // namespace game
