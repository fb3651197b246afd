// ParticleEffect: a timed burst-and-stream of simple particles in world space, drawn through the main camera.
#pragma once
#include <functional>
#include <random>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

class BindingRegistry;
class DrawList;

/// One live particle, in world units.
struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    Color color{};
};

/// Owns its particles and its play clock: emits for `duration` seconds (or for ever when looping), then lets
/// the last particles fade out. It simulates in its per-frame call, so it rests while its object is inactive, and
/// deactivation clears it. Its own generator keeps emission off the game's random source. While enabled the world
/// system draws it over the world's sprites.
class ParticleEffect final : public Component {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = false;
    int burst = 10;          ///< particles at the start of each play
    float emissionRate = 0;  ///< further particles per second while emitting
    float lifetime = 0.6f;
    float speed = 2;  ///< initial speed in a random direction
    float size = 0.2f;
    Color color = Color::White();
    Vec3 gravity{0, 0, 0};
    int maxParticles = 200;

    void Play();
    /// Stops emitting; the live particles play out unless `clear`.
    void Stop(bool clear = false);
    /// Emitting or any particle alive.
    [[nodiscard]] bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    [[nodiscard]] bool IsEmitting() const { return emitting_; }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return particles_; }
    /// Adds one square per particle, its alpha falling over its life.
    void AppendDrawCommands(DrawList& list, const std::function<Vec2(Vec3)>& worldToScreen, float pixelsPerUnit) const;

    static void RegisterBindings(BindingRegistry& registry);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Emit(int count);
    std::vector<Particle> particles_;
    std::minstd_rand generator_{12345};
    bool emitting_ = false;
    float clock_ = 0;
    float emitDebt_ = 0;  ///< fractional particles owed by the emission rate
};

}  // namespace engine
