// The effect's scatter and flight.
#include "game/farming/harvest_effect_controller.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "game/farming/farming_texts.h"
#include "game/module/audio_sfx_player_controller.h"
#include "game/ui/ui_manager.h"

namespace game {

// Plays one reusable sprite effect: Initialize resets the object and scatters it around its
// parent, then starts the routine that detaches it, waits and flies it to the bag button.
const std::string& HarvestEffectController::Sprite() const {
    static const std::string none;
    auto* r = sprRenderer.Get();
    return r ? r->sprite : none;
}

void HarvestEffectController::Initialize(const std::string& _spr) {
    auto& self = GetObject();
    // Captured on the first use only, because the flight detaches the object and a later call
    // could no longer read its original parent.
    if (!captured_) {
        captured_ = true;
        if (arrDTween.empty())
            for (auto* a : self.GetComponents<engine::TweenAnimation>()) arrDTween.emplace_back(a);
        if (!sprRenderer) sprRenderer = GetComponent<engine::SpriteRenderer>();
        if (!transParent) transParent = self.Parent();
    }
    self.SetActive(true);
    // Undoes the last flight's detachment, so the local position below is again relative to that
    // parent.
    if (auto* parent = transParent.Get()) self.SetParent(parent, false);
    self.localScale = {0, 0, 0};
    engine::Vec2 p = engine::Random::InsideUnitCircle() * fltSpawnRadius;
    self.localPosition = {p.x, p.y, 0};
    if (auto* r = sprRenderer.Get()) r->sprite = _spr;
    for (auto& h : arrDTween)
        if (auto* a = h.Get()) a->DORestart();
    StartRoutine(IEMoveToBag());
}

engine::Routine HarvestEffectController::IEMoveToBag() {
    auto& self = GetObject();
    // Keeps the world position while leaving the parent, whose later movement then no longer
    // shifts the effect.
    self.SetParent(nullptr, true);
    co_await engine::Seconds(0.5f + engine::Random::Range(0.0f, 0.1f));
    float t = 0;
    engine::Vec2 start = self.Position().XY();
    UIManager* screens = UIManager::instance.Get();
    engine::RectTransform* bag = screens ? screens->getRectBag() : nullptr;
    engine::Camera* cam = engine::Camera::Main();
    if (!bag || !cam) {
        engine::Log::Warning(std::string(farming_texts::NoBagButton));
        self.SetActive(false);
        co_return;
    }
    const engine::Rect button = bag->ScreenRect();
    // The target is the button's centre, worked out once; a camera that moves during the flight
    // does not change it.
    engine::Vec2 end = cam->ScreenToWorldPoint({button.x + button.width / 2, button.y + button.height / 2, 0}).XY();
    while (t < 1) {
        float k = std::clamp(t, 0.0f, 1.0f);
        engine::Vec2 p = start + (end - start) * k;
        self.SetPosition({p.x, p.y, 0});
        float s = animCurveScale.Evaluate(t);
        self.localScale = {s, s, s};
        co_await engine::NextFrame();
        // The factor 2 makes the flight last about half a second: a frame of 0.1 s adds 0.2 to
        // `t`.
        t += engine::Engine::Current().Time().deltaTime * 2;
    }
    if (auto* sfx = audioSFX.Get()) sfx->PlaySFX();
    self.SetActive(false);
}

}  // namespace game
