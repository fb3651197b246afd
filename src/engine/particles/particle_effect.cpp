// ParticleEffect: emission, the simple integration step and the draw commands.
#include "engine/particles/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/event/authored.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"

namespace engine {

// Runs a particle effect on a per-frame step. Play resets the clock and emits the burst; Update
// then moves and expires the live particles before it emits new ones, and Emit is the one place
// that adds them. Enabling registers the effect with the world system, and disabling clears and
// unregisters it.
void ParticleEffect::Play() {
    particles_.clear();
    clock_ = 0;
    emitDebt_ = 0;
    emitting_ = true;
    Emit(burst);
}

void ParticleEffect::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
    std::uniform_real_distribution<float> angle(0, 2 * std::numbers::pi_v<float>);
    std::uniform_real_distribution<float> spread(0.5f, 1.0f);
    Vec3 origin = GetObject().Position();
    // The cap drops the excess instead of postponing it: with 195 alive and a maximum of 200, a
    // burst of 10 adds 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float a = angle(generator_);
        // Speeds vary from half to full, so a speed of 2 gives 1 to 2 units per second in the XY
        // plane.
        float v = speed * spread(generator_);
        particles_.push_back(Particle{origin, Vec3(std::cos(a) * v, std::sin(a) * v, 0), 0, lifetime, size, color});
    }
}

void ParticleEffect::Start() {
    if (playOnAwake) Play();
}

void ParticleEffect::Update() {
    float dt = GetObject().GetEngine().Time().deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes first, so the move below already includes this frame's gravity.
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Expired particles leave before emission, which frees room under the cap.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Placed after the movement step so that live particles play out once emission has stopped.
    if (!emitting_) return;
    clock_ += dt;
    if (!loop && clock_ >= duration) {
        emitting_ = false;
        return;
    }
    if (loop && duration > 0 && clock_ >= duration) {
        // Keeps the overshoot so loops do not drift: 1.05 with a duration of 1 becomes 0.05. A
        // frame spanning several loops still emits one burst.
        clock_ = std::fmod(clock_, duration);
        Emit(burst);
    }
    // Carries the fraction between frames: 6 per second at 0.25 s gives 1.5, so one is emitted now
    // and two next frame.
    emitDebt_ += emissionRate * dt;
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleEffect::OnEnable() { InstallUi(GetObject().GetEngine()).World().Register(*this); }

void ParticleEffect::OnDisable() {
    Stop(true);
    // The world system may be absent here, and then there is nothing to unregister from.
    if (auto* world = WorldSystem::Find(GetObject().GetEngine())) world->Unregister(*this);
}

void ParticleEffect::AppendDrawCommands(DrawList& list, const std::function<Vec2(Vec3)>& worldToScreen,
                                        float pixelsPerUnit) const {
    for (const auto& p : particles_) {
        Vec2 c = worldToScreen(p.position);
        float side = p.size * pixelsPerUnit;
        Color col = p.color;
        // Alpha falls linearly, to half at age 0.3 of 0.6; the tiny minimum prevents division by a
        // zero lifetime.
        col.a *= std::clamp(1 - p.age / std::max(p.lifetime, 1e-6f), 0.0f, 1.0f);
        list.FillRect(Rect{c.x - side / 2, c.y - side / 2, side, side}, col);
    }
}

void ParticleEffect::RegisterBindings(BindingRegistry& r) {
    r.Register("ParticleEffect", "Play", &ParticleEffect::Play);
    r.Register("ParticleEffect", "Stop", &ParticleEffect::Stop);
}

}  // namespace engine
