// What the frame draws for a tile, the pooled harvest effect's flight, and the camera the run switches.
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_output.h"
#include "farm_fixture.h"
#include "game/farming/harvest_effect_controller.h"
#include "game/module/pooler_container.h"
#include "game/ui/ui_manager.h"

namespace farm_test {
namespace {

using engine::DrawCommand;

/// The frame's sprite commands whose centre lies inside the tile's square on screen, in draw order.
std::vector<const DrawCommand*> SpritesOn(Farm& f, const TilesController& t) {
    f.h.Step();
    engine::Vec2 c = f.scene.ScreenOf(t);
    std::vector<const DrawCommand*> out;
    for (const auto& d : f.h.engine.Draw().Commands()) {
        if (d.kind != DrawCommand::Kind::Sprite) continue;
        float x = d.rect.x + d.rect.width / 2, y = d.rect.y + d.rect.height / 2;
        if (std::abs(x - c.x) < 32 && std::abs(y - c.y) < 32) out.push_back(&d);
    }
    return out;
}

/// What a player sees on the tile, bottom to top.
std::vector<std::string> Look(Farm& f, const TilesController& t) {
    std::vector<std::string> names;
    for (const auto* d : SpritesOn(f, t)) names.push_back(d->sprite);
    return names;
}

game::SeedItemController* Seed(const char* n) { return game::ItemCatalog::Game().As<game::SeedItemController>(n); }

TEST(TileLook, EveryStateAPlayerMustTellApartIsDrawnDifferently) {
    Farm f;
    auto& t = f.Tile(4);
    std::vector<std::vector<std::string>> looks;
    looks.push_back(Look(f, t));  // grass
    t.SetState(STATE::GROUND);
    t.UpdateVisual();
    looks.push_back(Look(f, t));
    t.SetState(STATE::WATERED);
    t.UpdateVisual();
    looks.push_back(Look(f, t));
    t.PlantSeed(Seed("Carrot Seed"));
    t.UpdateVisual();
    looks.push_back(Look(f, t));  // a seedling with its tag
    t.SetGrowDays(3);
    t.UpdateVisual();
    looks.push_back(Look(f, t));  // ripe: last stage, no tag
    t.Withered();
    looks.push_back(Look(f, t));  // the dead plant
    for (const char* forage : {"Tree", "Stone", "Bush", "Flower", "Mushroom"}) {
        t.SpawnForage(std::string(forage));
        looks.push_back(Look(f, t));
    }
    std::set<std::vector<std::string>> distinct(looks.begin(), looks.end());
    EXPECT_EQ(distinct.size(), looks.size());
    for (const auto& l : looks) ASSERT_FALSE(l.empty());
    EXPECT_EQ(looks[0].front(), t.sprGrass()) << "the ground is drawn first";
    EXPECT_EQ(looks[3].size(), 4u) << "ground, crop, tag and the harvest icon on it";
    EXPECT_EQ(looks[4].size(), 2u) << "a ripe crop hides its tag";
    EXPECT_EQ(looks[6], (std::vector<std::string>{t.sprGrass(), "ForageTree"}));
}

TEST(TileLook, InfoPopUpDrawsItsIconsAndDaysLeftLabelOnlyWhileShowing) {
    Farm f;
    auto& t = f.Tile(4);
    t.SetState(STATE::GROUND);
    t.PlantSeed(Seed("Carrot Seed"));
    t.SetState(STATE::GROUND);
    t.ShowTileInfo();
    f.h.AdvanceSeconds(0.3f);  // past the show animation
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& d : f.h.engine.Draw().Commands())
            if (d.kind == DrawCommand::Kind::Text && !d.runs.empty()) out.push_back(d.runs.front().text);
        return out;
    };
    auto drawn = [&](const std::string& sprite) {
        const auto& c = f.h.engine.Draw().Commands();
        return std::any_of(c.begin(), c.end(), [&](const DrawCommand& d) { return d.sprite == sprite; });
    };
    EXPECT_EQ(texts(), std::vector<std::string>{"3d"});
    EXPECT_TRUE(drawn(t.sprWater));
    t.ClosePopUp();
    f.h.Step();
    EXPECT_TRUE(texts().empty());
    EXPECT_FALSE(drawn(t.sprWater));
}

TEST(TileLook, DoneActionPunchesTheTileScaleAndSettlesBack) {
    Farm f;
    f.Select("Hoe");
    auto& t = f.Tile(4);
    f.Tap(t);
    ASSERT_EQ(t.state(), STATE::GROUND);
    EXPECT_GT(t.GetObject().localScale.x, 1.0f);
    f.h.AdvanceSeconds(0.5f);
    EXPECT_FLOAT_EQ(t.GetObject().localScale.x, 1.0f);
}

TEST(HarvestEffect, FliesFromThePoolToTheBagButtonAndGoesBackIdle) {
    engine::RecordingAudioOutput audio;
    engine::ScopedAudioOutput installed{audio};
    Farm f;
    f.h.Step(4);  // the pools fill one copy a frame
    auto& t = f.Tile(4);
    auto* pool = t.poolHarvestVFX.Get();
    ASSERT_NE(pool, nullptr);
    const auto idle = pool->IdleCount();
    ASSERT_GE(idle, 2);
    t.SpawnForage(std::string("Tree"));
    t.forage()->Initialize();
    f.Select("Axe");
    f.Level().intEnergy = 35;
    engine::Random::ScriptInts({0, 2});  // the yield item, then two logs on the final blow
    for (int hit = 0; hit < 3; ++hit) f.Tap(t);
    ASSERT_EQ(t.forage(), nullptr);
    EXPECT_EQ(pool->IdleCount(), idle - 2);

    f.h.AdvanceSeconds(0.55f);  // scattering over, flying now
    std::vector<game::HarvestEffectController*> flying;
    for (auto* fx : f.h.engine.FindComponents<game::HarvestEffectController>())
        if (fx->GetObject().ActiveSelf()) flying.push_back(fx);
    ASSERT_EQ(flying.size(), 2u);
    for (auto* fx : flying) EXPECT_EQ(fx->Sprite(), game::ItemCatalog::Game().Find("Wood")->Icon());

    f.h.AdvanceSeconds(1.0f);
    EXPECT_EQ(pool->IdleCount(), idle) << "both landed and went back to the pool";
    // The flight stops at its last frame before t reaches 1: within a frame's step of the bag button.
    const engine::Rect button = game::UIManager::instance->getRectBag()->ScreenRect();
    const engine::Vec2 bag{button.x + button.width / 2, button.y + button.height / 2};
    engine::Vec2 from = f.scene.ScreenOf(t);
    float flight = std::hypot(bag.x - from.x, bag.y - from.y);
    for (auto* fx : flying) {
        engine::Vec3 at = f.scene.camera->WorldToScreenPoint(fx->GetObject().Position());
        EXPECT_LT(std::hypot(bag.x - at.x, bag.y - at.y), flight * 0.1f);
    }
    int harvestSounds = 0;
    for (const auto& v : audio.Voices()) harvestSounds += v.clip == "Harvest";
    EXPECT_EQ(harvestSounds, 2);

    // A second yield reuses the idle copies: nothing new is made.
    auto copies = f.h.engine.FindComponents<game::HarvestEffectController>(true).size();
    t.SpawnForage(std::string("Tree"));
    engine::Random::ScriptInts({0, 2});
    for (int hit = 0; hit < 3; ++hit) f.Tap(t);
    EXPECT_EQ(f.h.engine.FindComponents<game::HarvestEffectController>(true).size(), copies);
}

TEST(FarmCamera, RunSwitchesPanAndZoomAndTheTileUnderTheFingerFollowsTheCamera) {
    Farm f;
    auto& pan = *f.scene.cameraController;
    f.Level().SetCamera(false);
    EXPECT_FALSE(pan.isPanEnabled);
    EXPECT_FALSE(pan.isZoomEnabled);
    f.Level().SetCamera(true);
    EXPECT_TRUE(pan.isPanEnabled && pan.isZoomEnabled);

    // Under the hand a drag pans; a tap at the same screen point then lands on the neighbouring tile.
    engine::Vec2 at = f.scene.ScreenOf(f.Tile(4));
    f.h.Press(at);
    f.h.Step();
    f.h.MoveTo(at + engine::Vec2{-64, 0});
    f.h.Step();
    f.h.Release();
    f.h.Step();
    EXPECT_NEAR(f.scene.camera->GetObject().Position().x, 1.0f, 1e-4f);
    f.Manager().SetTools(nullptr);  // nothing selected: a tap tills for free
    f.h.Tap(at);
    EXPECT_EQ(f.Tile(5).state(), STATE::GROUND);
    EXPECT_EQ(f.Tile(4).state(), STATE::GRASS);
}

TEST(FarmCamera, LoadedAsASceneTheFrameDrawsEveryTileThroughItsCamera) {
    testing_support::Harness h;
    h.engine.RegisterScene(1, "FarmTest", [](engine::Engine& e) { (void)game::FarmTestScene::Build(e); });
    ASSERT_TRUE(h.engine.LoadSceneNow(1));
    h.Step(2);
    int grounds = 0;
    for (const auto& d : h.engine.Draw().Commands())
        grounds += d.kind == engine::DrawCommand::Kind::Sprite && d.sprite.rfind("Grass", 0) == 0;
    EXPECT_EQ(grounds, 9);
}

}  // namespace
}  // namespace farm_test
