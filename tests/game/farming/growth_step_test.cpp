// The daily growth step with scripted draws: growth, skip days, withering, rain, grass return and crop stages.
#include <functional>

#include <gtest/gtest.h>

#include "farm_fixture.h"
#include "game/farming/land_controller.h"
#include "game/save/save_data.h"

namespace farm_test {
namespace {

using engine::Random;

// Pushes farm tiles through NextDay with the random draws queued in advance, then checks what the
// day left behind. A test sets chances on the level, brings a tile into a starting state, queues
// floats and ints in the order the step takes them, and calls NextDay. Where ScriptedLeft is
// expected to be 0, a draw that the step no longer makes is caught even if the outcome stays the
// same. The later tests call SpawnForage, CropStage or UpdateVisual directly, without a day
// passing.
constexpr float kHit = 0;    // a draw below any positive chance
constexpr float kMiss = 99;  // a draw above the chances set here

game::SeedItemController* Seed(const char* n) { return game::ItemCatalog::Game().As<game::SeedItemController>(n); }

struct GrowRow {
    const char* name;
    float skip, notGrowing;
    // One day of growth, plus one when the skip draw wins, minus one when the not-growing draw
    // wins: 1 + 1 - 1 = 1 for the row where both win.
    int daysAfter;
};

class WateredCropGrowth : public ::testing::TestWithParam<GrowRow> {};

TEST_P(WateredCropGrowth, SkipAndNotGrowingDrawsAreBothMade) {
    Farm f;
    // A draw wins when it falls below the chance, so at 50 a kHit of 0 wins and a kMiss of 99
    // loses.
    f.Level().fltPlantSkipDayChance = 50;
    f.Level().fltPlantNotGrowingChance = 50;
    auto& t = f.Tile(0);
    // Planted straight onto grass, the tile comes out watered. The crop needs that, since a dry
    // crop makes neither the skip nor the not-growing draw.
    t.PlantSeed(Seed("Carrot Seed"));
    f.Level().isRainy = true;  // keeps the soil watered for the check
    Random::ScriptFloats(
        {kMiss, GetParam().skip, GetParam().notGrowing, kMiss});  // destroyed, skip, not-growing, slide
    t.NextDay();
    EXPECT_EQ(t.intGrowDays(), GetParam().daysAfter);
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Draws, WateredCropGrowth,
                         ::testing::Values(GrowRow{"None", kMiss, kMiss, 1}, GrowRow{"SkipDay", kHit, kMiss, 2},
                                           GrowRow{"NotGrowing", kMiss, kHit, 0}, GrowRow{"Both", kHit, kHit, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// Two dry day starts kill a crop: the first raises intWitherDays to 1, the second removes the
// seed. A crop with 0 grown days leaves bare soil, one with 2 leaves the dead plant as a forage.
TEST(GrowthStep, DryCropWithersAtTheSecondDryDayStart) {
    for (int grown : {0, 2}) {
        Farm f;
        auto& t = f.Tile(0);
        t.PlantSeed(Seed("Carrot Seed"));
        t.SetGrowDays(grown);
        // Must follow PlantSeed, which leaves this tile watered; on watered soil the crop would
        // grow instead of drying out.
        t.SetState(STATE::GROUND);
        // A dry crop draws twice a day, so two days take 2 x 2 = 4 floats.
        Random::ScriptFloats({kMiss, kMiss, kMiss, kMiss});  // two days of destroyed and landslide draws
        t.NextDay();
        ASSERT_NE(t.seed(), nullptr);
        EXPECT_EQ(t.intWitherDays(), 1);
        t.NextDay();
        EXPECT_EQ(t.seed(), nullptr);
        EXPECT_EQ(t.state(), STATE::GROUND);
        if (grown == 0) {
            EXPECT_EQ(t.forage(), nullptr) << "a seed that never grew vanishes";
        } else {
            ASSERT_NE(t.forage(), nullptr);
            EXPECT_EQ(t.forage(), t.forageDead.Get());
        }
        EXPECT_EQ(Random::ScriptedLeft(), 0u);
    }
}

// A winning destroyed draw takes the place of the day's count: on dry soil intWitherDays would
// otherwise go to 1. The landslide draw is still made, hence the second float.
TEST(GrowthStep, DestroyedDrawLeavesTheCountsAlone) {
    Farm f;
    f.Level().fltPlantDestroyedChance = 50;
    auto& t = f.Tile(0);
    t.PlantSeed(Seed("Carrot Seed"));
    t.SetState(STATE::GROUND);
    Random::ScriptFloats({kHit, kMiss});
    t.NextDay();
    EXPECT_EQ(t.intWitherDays(), 0);
    EXPECT_EQ(t.intGrowDays(), 0);
    EXPECT_TRUE(t.tweenOnCrops->IsPlaying());
}

// The dry count must not outlive the crop. Carried over from the harvested turnip, the 1 would
// become 2 at the new crop's first dry day start and kill it.
TEST(GrowthStep, ReplantedCropStartsItsOwnDryCount) {
    Farm f;
    auto& t = f.Tile(0);
    auto* turnip = Seed("Turnip Seed");
    t.PlantSeed(turnip);
    t.SetGrowDays(turnip->intGrowth);
    t.SetState(STATE::GROUND);
    Random::ScriptFloats({kMiss, kMiss});
    t.NextDay();  // one dry day start on the ripe crop
    ASSERT_EQ(t.intWitherDays(), 1);
    f.Select("Scythe");
    Random::ScriptInts({1});
    f.Tap(t);
    ASSERT_EQ(t.seed(), nullptr);
    f.Select("Turnip Seed");
    f.Tap(t);
    ASSERT_EQ(t.seed(), turnip);
    Random::ScriptFloats({kMiss, kMiss});
    t.NextDay();
    EXPECT_EQ(t.seed(), turnip) << "the new crop survives its first dry day start";
    Random::ScriptFloats({kMiss, kMiss});
    t.NextDay();
    EXPECT_EQ(t.seed(), nullptr);
}

TEST(GrowthStep, RainWatersEveryTilledTileAndLeavesGrass) {
    Farm f;
    f.Level().isRainy = true;
    auto& grass = f.Tile(0);
    auto& tilled = f.Tile(1);
    auto& dead = f.Tile(2);
    tilled.SetState(STATE::GROUND);
    tilled.SetGrowDays(0);  // freshly tilled, as a hoe leaves it
    dead.SetState(STATE::GROUND);
    dead.SpawnForage(dead.forageDead.Get());
    // The day runs over the lands instead of single tiles, so tile 4, which nothing here touched,
    // gets it too.
    for (auto& l : f.scene.lands) l->NextDay();
    EXPECT_EQ(grass.state(), STATE::GRASS);
    EXPECT_EQ(tilled.state(), STATE::WATERED);
    EXPECT_EQ(dead.state(), STATE::WATERED);
    EXPECT_EQ(f.Tile(4).renderer->sprite, f.Tile(4).sprGrass());
    EXPECT_EQ(tilled.renderer->sprite, tilled.sprWatered);
}

TEST(GrowthStep, EmptyTilledSoilTurnsToGrassOnTheSecondDayExactly) {
    Farm f;
    auto& t = f.Tile(0);
    t.SetState(STATE::WATERED);
    // Empty soil goes back to grass by this count: from 0, the first day only dries the soil and
    // the second turns it to grass.
    t.SetGrowDays(0);
    // The int picks the grass sprite, 1 for Grass1, and is drawn even on a day that ends in bare
    // soil.
    Random::ScriptInts({1});
    Random::ScriptFloats({kMiss, kMiss});  // landslide, bird
    t.NextDay();
    EXPECT_EQ(t.state(), STATE::GROUND);
    EXPECT_EQ(t.sprGrass(), "Grass1");
    Random::ScriptInts({2});
    Random::ScriptFloats({kMiss});  // landslide only: grass now, so no bird draw
    t.NextDay();
    EXPECT_EQ(t.state(), STATE::GRASS);
    EXPECT_EQ(t.renderer->sprite, "Grass2");
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
}

// NextDay decides the strike, but it lands after a drawn delay: 0.2 s for the crop and 0.4 s for
// the tree. Both are over once 0.5 s have passed.
TEST(GrowthStep, LandslideAndThunderClearTheTileWithinHalfASecond) {
    Farm f;
    f.Level().fltLandSlideChance = 50;
    f.Level().fltThunderStrikeChance = 50;
    auto& crop = f.Tile(0);
    auto& tree = f.Tile(1);
    crop.PlantSeed(Seed("Carrot Seed"));
    tree.SpawnForage(std::string("Tree"));
    Random::ScriptFloats({kMiss, kMiss, kMiss, kHit, 0.2f});  // crop: destroyed, skip, not-growing, slide + delay
    crop.NextDay();
    Random::ScriptFloats({kMiss, kHit, 0.4f});  // tree on grass keeps its forage: slide miss, thunder + delay
    tree.NextDay();
    EXPECT_EQ(Random::ScriptedLeft(), 0u);
    ASSERT_NE(crop.seed(), nullptr);
    EXPECT_FALSE(crop.vfxLandSlide->IsPlaying());
    f.h.AdvanceSeconds(0.5f);
    EXPECT_EQ(crop.seed(), nullptr);
    EXPECT_EQ(crop.state(), STATE::GROUND);
    EXPECT_EQ(tree.forage(), nullptr);
    EXPECT_EQ(tree.state(), STATE::WATERED);
    // Each strike bursts its own effect over its tile, and only there.
    EXPECT_TRUE(crop.vfxLandSlide->IsPlaying());
    EXPECT_FALSE(crop.vfxThunderStrike->IsPlaying());
    EXPECT_TRUE(tree.vfxThunderStrike->IsPlaying());
    EXPECT_FALSE(tree.vfxLandSlide->IsPlaying());
}

TEST(GrowthStep, TheTilesForageKindFollowsEveryWayAForageIsSetAndOnlyATreeDrawsForThunder) {
    Farm f;
    f.Level().fltThunderStrikeChance = 50;
    auto& t = f.Tile(0);
    auto named = [&](const char* n) {
        for (const auto& h : t.arrForagePossibility)
            if (h && h->GetObject().GetName() == n) return h.Get();
        return static_cast<game::ForageController*>(nullptr);
    };
    const struct {
        const char* how;
        std::function<void()> set;
        bool tree;
    } cases[] = {
        {"by name", [&] { t.SpawnForage(std::string("Tree")); }, true},
        {"the meteor's stone", [&] { t.Meteor(); }, false},
        {"by object", [&] { t.SpawnForage(named("Tree")); }, true},
        {"a name that matches nothing", [&] { t.SpawnForage(std::string("tree")); }, false},
        {"restored",
         [&] {
             t.LoadData({"", "Tree", 3, static_cast<int>(STATE::GRASS)});
         },
         true},
        {"restored as a crop",
         [&] {
             t.LoadData({"Carrot Seed", "", 1, static_cast<int>(STATE::WATERED)});
         },
         false},
        {"by kind", [&] { t.SpawnForageOfType(game::ForageController::Type::ROCK); }, false},
    };
    // The cases run in order on one tile, so each must also replace the kind left by the case
    // before: the unmatched name has to clear what the tree set.
    for (const auto& c : cases) {
        c.set();
        EXPECT_EQ(t.forageIsTree(), c.tree) << c.how;
        if (!t.forage() || t.seed()) continue;
        // On grass with a forage the day makes the landslide draw, then the thunder draw only under a tree.
        Random::ScriptFloats({kMiss, kMiss});
        t.NextDay();
        // A tree takes both floats; a stone takes the landslide draw only and leaves 1.
        EXPECT_EQ(Random::ScriptedLeft(), c.tree ? 0u : 1u) << c.how;
        Random::ClearScript();
    }
}

TEST(GrowthStep, MeteorBurstsAndLeavesGrassHoldingAStoneAtFullHealth) {
    Farm f;
    auto& t = f.Tile(0);
    t.PlantSeed(Seed("Carrot Seed"));
    t.Meteor();
    EXPECT_TRUE(t.vfxMeteor->IsPlaying());
    EXPECT_EQ(t.seed(), nullptr);
    EXPECT_EQ(t.state(), STATE::GRASS);
    ASSERT_NE(t.forage(), nullptr);
    EXPECT_EQ(t.forage()->GetObject().GetName(), "Stone");
    EXPECT_EQ(t.forage()->intCurrenctHealth(), t.forage()->maxHealth);
}

TEST(SpawnForage, NameWithoutMatchClearsToGrass) {
    Farm f;
    auto& t = f.Tile(0);
    t.SpawnForage(std::string("Tree"));
    t.SpawnForage(std::string("tree"));  // names are exact
    EXPECT_EQ(t.forage(), nullptr);
    EXPECT_EQ(t.state(), STATE::GRASS);
    EXPECT_EQ(t.intGrowDays(), 0);
}

// A grass draw that wins but has nothing allowed to show still restarts the day count, as a shown forage would;
// a lost draw leaves it be.
TEST(SpawnForage, AWinningGrassDrawWithNothingToShowStillRestartsTheDayCount) {
    struct Case {
        const char* what;
        std::vector<std::string> allowed;
        std::vector<float> draws;  ///< mushroom draw, then the forage draw when the first one missed
        int days;
        std::size_t left;  ///< scripted floats not drawn
    };
    const Case cases[] = {
        {"mushroom drawn, none allowed", {"Tree"}, {kHit, kHit}, 0, 1},
        {"forage drawn, none allowed", {}, {kMiss, kHit}, 0, 0},
        {"forage missed, none allowed", {}, {kMiss, kMiss}, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::FarmTestScene::Options o = Farm::Quiet();
        o.forage = c.allowed;
        Farm f(o);
        f.Level().fltMushroomChance = 50;
        f.Level().fltForageSpawnChance = 50;
        auto& t = f.Tile(0);
        t.SetGrowDays(5);
        Random::ScriptFloats(c.draws);
        Random::ScriptInts({0});
        t.SpawnForage();
        EXPECT_EQ(t.forage(), nullptr);
        EXPECT_EQ(t.intGrowDays(), c.days);
        // The queued int stays untaken and adds 1 to the floats left: 1 + 1 = 2 in the first case.
        EXPECT_EQ(Random::ScriptedLeft(), c.left + 1);  // no forage index is drawn from an empty choice
        Random::ClearScript();
    }
}

// The table fits days / growth * (count - 1), rounded and capped at the last stage. Ties go to the
// even number: 1/4 of 2 is 0.5 and gives 0, 3/4 of 2 is 1.5 and gives 2. Nine days of three stop
// at stage 3. A growth of 0 gives stage 0 on day 0 and the last stage on day 2.
TEST(CropStage, RoundsHalfToEvenInSinglePrecision) {
    struct R {
        int days, growth, count, stage;
    };
    for (R r : {R{0, 3, 4, 0}, R{1, 3, 4, 1}, R{2, 3, 4, 2}, R{3, 3, 4, 3}, R{1, 4, 3, 0}, R{3, 4, 3, 2}, R{1, 6, 4, 0},
                R{9, 3, 4, 3}, R{0, 0, 4, 0}, R{2, 0, 4, 3}})
        EXPECT_EQ(TilesController::CropStage(r.days, r.growth, r.count), r.stage)
            << r.days << "/" << r.growth << " of " << r.count;
}

TEST(CropStage, TagHidesOnceRipeAndEachStageLooksDifferent) {
    Farm f;
    auto& t = f.Tile(0);
    auto* carrot = Seed("Carrot Seed");
    t.PlantSeed(carrot);
    std::vector<std::string> seen;
    // Runs up to and including intGrowth, so the comparison below needs arrSprGrowth to hold
    // exactly intGrowth + 1 sprites, one per day.
    for (int d = 0; d <= carrot->intGrowth; ++d) {
        t.SetGrowDays(d);
        t.UpdateVisual();
        seen.push_back(t.rendererCrop->sprite);
        EXPECT_EQ(t.objTag->ActiveSelf(), d < carrot->intGrowth);
    }
    EXPECT_EQ(seen, carrot->arrSprGrowth);
}

}  // namespace
}  // namespace farm_test
