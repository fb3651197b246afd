// Particle effects: the play clock, emission limits, deactivation, the draw commands and their place in the frame.
#include "engine/particles/particle_effect.h"

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/world/world.h"
#include "support/harness.h"

namespace {

using engine::ParticleEffect;

class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffect* Effect() {
        auto* e = h.engine.CreateObject("Meteor")->AddComponent<ParticleEffect>();
        e->duration = 0.5f;
        e->lifetime = 0.25f;
        e->burst = 5;
        return e;
    }
    testing_support::Harness h;
};

TEST_F(ParticleEffectTest, PlaysForItsDurationThenPlaysOut) {
    auto* e = Effect();
    e->emissionRate = 60;
    e->maxParticles = 12;
    EXPECT_FALSE(e->IsPlaying());
    e->Play();
    EXPECT_EQ(e->Particles().size(), 5u);
    h.Step(10);
    EXPECT_TRUE(e->IsEmitting());
    EXPECT_LE(e->Particles().size(), 12u);
    h.Step(21);  // past half a second: emission ends, the last particles live on briefly
    EXPECT_FALSE(e->IsEmitting());
    EXPECT_TRUE(e->IsPlaying());
    h.Step(16);
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(ParticleEffectTest, LeavesTheGameRandomSourceAlone) {
    engine::Random::ScriptFloats({0.25f});
    auto* e = Effect();
    e->loop = true;
    e->emissionRate = 100;
    e->Play();
    h.Step(60);
    EXPECT_TRUE(e->IsEmitting());
    EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
}

TEST_F(ParticleEffectTest, DeactivationClearsAndStopCanLetThemPlayOut) {
    auto* e = Effect();
    e->Play();
    e->GetObject().SetActive(false);
    EXPECT_FALSE(e->IsPlaying());

    e->GetObject().SetActive(true);
    e->Play();
    e->Stop();
    EXPECT_TRUE(e->IsPlaying());  // the burst plays out
    h.Step(20);
    EXPECT_FALSE(e->IsPlaying());
}

TEST_F(ParticleEffectTest, DrawsOneFadingSquarePerParticle) {
    auto* e = Effect();
    e->GetObject().localPosition = {2, 3, 0};
    e->speed = 0;
    e->size = 0.5f;
    e->Play();
    h.Step(6);  // 0.1 s of 0.25 s lived
    engine::DrawList list;
    e->AppendDrawCommands(
        list, [](engine::Vec3 p) { return engine::Vec2(p.x * 100, p.y * 100); }, 100);
    ASSERT_EQ(list.Size(), 5u);
    const auto& c = list.Commands()[0];
    EXPECT_EQ(c.rect, (engine::Rect{175, 275, 50, 50}));
    EXPECT_NEAR(c.color.a, 0.6f, 1e-3f);
}

// The frame draws an effect's particles through the main camera, over every world sprite.
TEST_F(ParticleEffectTest, TheFrameDrawsItThroughTheCameraOverTheSprites) {
    auto* cam = h.engine.CreateObject("Main Camera");
    cam->localPosition = {1, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;  // 72 pixels a unit on 1280x720
    auto* tile = h.engine.CreateObject("Tile")->AddComponent<engine::SpriteRenderer>();
    tile->sprite = "Grass0";
    tile->sortingOrder = 50;
    auto* e = Effect();
    e->GetObject().localPosition = {3, 3, 0};
    e->speed = 0;
    e->size = 0.5f;
    e->Play();
    h.Step();
    const auto& drawn = h.engine.Draw().Commands();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].sprite, "Grass0");
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].kind, engine::DrawCommand::Kind::Rect);
        EXPECT_EQ(drawn[i].rect, (engine::Rect{640 + 144 - 18, 360 + 216 - 18, 36, 36}));
    }
    // A destroyed effect leaves the world's list with its object (the sanitizer sees any later read).
    h.engine.Destroy(&e->GetObject());
    h.Step(2);
    EXPECT_EQ(h.engine.Draw().Size(), 1u);
}

}  // namespace
