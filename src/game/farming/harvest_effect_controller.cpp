// The effect's scatter and flight, and its pool.
#include "game/farming/harvest_effect_controller.h"

#include "engine/log.h"
#include "engine/random.h"
#include "game/farming/farming_texts.h"
#include "game/farming/seams.h"
#include "game/farming/tile_visuals.h"

namespace game {

const std::string& HarvestEffectController::Sprite() const {
    static const std::string none;
    auto* r = sprRenderer.Get();
    return r ? r->sprite : none;
}

void HarvestEffectController::Initialize(const std::string& _spr) {
    auto& self = GetObject();
    if (!captured_) {
        captured_ = true;
        sprRenderer = GetComponent<WorldSprite>();
        transParent = self.Parent();
    }
    self.SetActive(true);
    if (auto* parent = transParent.Get()) self.SetParent(parent, false);
    self.localScale = {0, 0, 0};
    engine::Vec2 p = engine::Random::InsideUnitCircle() * fltSpawnRadius;
    self.localPosition = {p.x, p.y, 0};
    if (auto* r = sprRenderer.Get()) r->sprite = _spr;
    StartRoutine(IEMoveToBag());
}

engine::Routine HarvestEffectController::IEMoveToBag() {
    auto& self = GetObject();
    self.SetParent(nullptr, true);
    co_await engine::Seconds(0.5f + engine::Random::Range(0.0f, 0.1f));
    float t = 0;
    engine::Vec2 start = self.Position().XY();
    auto target = FarmSeams::bagWorldPoint ? FarmSeams::bagWorldPoint() : std::nullopt;
    if (!target) {
        engine::Log::Warning(std::string(farming_texts::NoBagButton));
        self.SetActive(false);
        co_return;
    }
    engine::Vec2 end = *target;
    while (t < 1) {
        float k = t < 0 ? 0 : (t > 1 ? 1 : t);
        engine::Vec2 p = start + (end - start) * k;
        self.SetPosition({p.x, p.y, 0});
        float s = animCurveScale ? animCurveScale(t) : 0.0f;
        self.localScale = {s, s, s};
        co_await engine::NextFrame();
        t += engine::Engine::Current().Time().deltaTime * 2;
    }
    if (FarmSeams::playSfx) FarmSeams::playSfx(audioSFX);
    self.SetActive(false);
}

HarvestEffectController* HarvestEffectPool::Pop() {
    std::erase_if(copies_, [](const auto& h) { return !h; });
    for (auto& h : copies_)
        if (!h->GetObject().ActiveSelf()) return h.Get();
    if (!prefab) {
        engine::Log::Error(std::string(farming_texts::NoEffectTemplate));
        return nullptr;
    }
    auto* copy = GetObject().GetEngine().Instantiate(*prefab, &GetObject());
    auto* effect = copy ? copy->GetComponent<HarvestEffectController>() : nullptr;
    if (effect) copies_.emplace_back(effect);
    return effect;
}

}  // namespace game
