// The level manager's effect operations as authored lists call them: which field, add or set, the money arithmetic,
// saturation, the list operations and the meteor shower.
#include "game/run/effect_operations.h"

#include <climits>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "../power/power_fixture.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/power/power_controller.h"
#include "game/power/power_texts.h"
#include "game/run/level_manager.h"
#include "game/support/run_start.h"
#include "support/farm_test_scene.h"

namespace {

using engine::ArgKind;
using game::LevelManager;

// The second base gives the tests the harness, the level, the bag and Call as their own members.
// Its constructor has already finished the run's start, so the operations act on a level that is
// set up.
class EffectOperationsTest : public ::testing::Test, public power_testing::FarmFixture {};

// Names do not say whether they add or set, so every operation is checked by applying it twice.
struct FieldCase {
    const char* op;
    // True if a second call adds to the first, false if it replaces the value.
    bool adds;
    // Exactly one of the three pointers must be set. The loop tests the float and the int one and
    // otherwise uses the bool one without a check.
    float LevelManager::*fltField = nullptr;
    int LevelManager::*intField = nullptr;
    bool LevelManager::*boolField = nullptr;
};

TEST_F(EffectOperationsTest, EachOperationChangesItsOwnFieldByAddingOrSetting) {
    using M = LevelManager;
    const FieldCase cases[] = {
        {"AddForageSpawnChance", true, &M::fltForageSpawnChance},
        {"UpdatePlantSkipDayChance", true, &M::fltPlantSkipDayChance},
        {"AddPlantNotGrowingChance", true, &M::fltPlantNotGrowingChance},
        {"UpdateHarvestBonusChance", true, &M::fltHarvestBonusChance},
        {"UpdateHarvestBonusGet", true, nullptr, &M::intHarvestBonusGet},
        {"AddHarvestSeedChance", true, &M::fltHarvestSeedChance},
        {"AddHarvestSeedGet", true, nullptr, &M::intHarvestSeedGet},
        {"AddDailyFreeRefreshShop", true, nullptr, &M::intDailyFreeRefreshShop},
        {"AddLandSlideChance", true, &M::fltLandSlideChance},
        {"AddMushroomChance", true, &M::fltMushroomChance},
        {"AddSeedFromBirdChance", true, &M::fltSeedFromBirdChance},
        {"AddThunderStrikeChance", true, &M::fltThunderStrikeChance},
        {"UpdateHarvestForageGet", false, nullptr, &M::intHarvestForageGet},
        {"UpdatePlantDestroyedChance", false, &M::fltPlantDestroyedChance},
        {"UpdateFlowerGainEnergy", false, nullptr, nullptr, &M::isHarvestFlowerGainEnergy},
        {"UpdateRainy", false, nullptr, nullptr, &M::isRainy},
        {"UpdateHeatwave", false, nullptr, nullptr, &M::isHeatwave},
        {"SetFlowerSelfSustain", false, nullptr, nullptr, &M::isFlowerSelfSustain},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.op);
        // Every other field must stay as it was before the operation.
        struct {
            float fltForageSpawnChance, fltPlantDestroyedChance;
            int intHarvestBonusGet, intRent, intMaxEnergy;
        } before{level->fltForageSpawnChance, level->fltPlantDestroyedChance, level->intHarvestBonusGet, level->intRent,
                 level->intMaxEnergy};
        // The tested field is put back after its case. Without that, a field that is also in the
        // snapshot, such as fltForageSpawnChance, would fail the checks at the end of the loop.
        const float fltBefore = c.fltField ? level->*c.fltField : 0;
        const int intBefore = c.intField ? level->*c.intField : 0;
        if (c.fltField) {
            level->*c.fltField = 5;
            Call(c.op, 7.5f);
            Call(c.op, 7.5f);
            // Starting from 5, adding twice gives 5 + 7.5 + 7.5 = 20, while setting twice leaves
            // 7.5. The int branch tells them apart the same way, 11 against 3.
            EXPECT_FLOAT_EQ(level->*c.fltField, c.adds ? 20.0f : 7.5f);
            level->*c.fltField = fltBefore;
        } else if (c.intField) {
            level->*c.intField = 5;
            Call(c.op, 3);
            Call(c.op, 3);
            EXPECT_EQ(level->*c.intField, c.adds ? 11 : 3);
            if (c.adds) {  // 64-bit sums, saturated at both ends
                level->*c.intField = INT_MAX - 1;
                Call(c.op, 5);
                EXPECT_EQ(level->*c.intField, INT_MAX);
                level->*c.intField = INT_MIN + 1;
                Call(c.op, -5);
                EXPECT_EQ(level->*c.intField, INT_MIN);
            }
            level->*c.intField = intBefore;
        } else {
            Call(c.op, true);
            // The repeated true would show an operation that flips the flag instead of setting it.
            Call(c.op, true);
            EXPECT_TRUE(level->*c.boolField);
            Call(c.op, false);
            EXPECT_FALSE(level->*c.boolField);
        }
        // Nothing else moved.
        EXPECT_EQ(level->fltForageSpawnChance, before.fltForageSpawnChance);
        EXPECT_EQ(level->fltPlantDestroyedChance, before.fltPlantDestroyedChance);
        EXPECT_EQ(level->intHarvestBonusGet, before.intHarvestBonusGet);
        EXPECT_EQ(level->intRent, before.intRent);
        EXPECT_EQ(level->intMaxEnergy, before.intMaxEnergy);
    }
}

// The energy is set to the new maximum in both directions: it rises from 3 to 40, then comes down
// to 20 with the lower maximum.
TEST_F(EffectOperationsTest, MaxEnergySetsBothTheMaximumAndTheEnergy) {
    level->intEnergy = 3;
    Call("UpdateMaxEnergy", 40);
    EXPECT_EQ(level->intMaxEnergy, 40);
    EXPECT_EQ(level->intEnergy, 40);
    Call("UpdateMaxEnergy", 20);
    EXPECT_EQ(level->intMaxEnergy, 20);
    EXPECT_EQ(level->intEnergy, 20);
}

TEST_F(EffectOperationsTest, EveryOperationIsRegisteredUnderItsNameAndArgumentKind) {
    const std::pair<const char*, ArgKind> expected[] = {
        {"AddForageSpawnChance", ArgKind::Float},
        {"UpdatePlantSkipDayChance", ArgKind::Float},
        {"AddPlantNotGrowingChance", ArgKind::Float},
        {"UpdateHarvestBonusChance", ArgKind::Float},
        {"UpdateHarvestBonusGet", ArgKind::Int},
        {"AddHarvestSeedChance", ArgKind::Float},
        {"AddHarvestSeedGet", ArgKind::Int},
        {"AddDailyFreeRefreshShop", ArgKind::Int},
        {"AddLandSlideChance", ArgKind::Float},
        {"AddMushroomChance", ArgKind::Float},
        {"AddSeedFromBirdChance", ArgKind::Float},
        {"AddThunderStrikeChance", ArgKind::Float},
        {"UpdateHarvestForageGet", ArgKind::Int},
        {"UpdatePlantDestroyedChance", ArgKind::Float},
        {"UpdateFlowerGainEnergy", ArgKind::Bool},
        {"UpdateRainy", ArgKind::Bool},
        {"UpdateHeatwave", ArgKind::Bool},
        {"SetFlowerSelfSustain", ArgKind::Bool},
        {"UpdateMaxEnergy", ArgKind::Int},
        {"UpdateBonusSeedList", ArgKind::None},
        {"UpdateBonusSeedList", ArgKind::Object},
        {"AddEvent", ArgKind::Object},
        {"AddShopItem", ArgKind::Object},
        {"AddForage", ArgKind::String},
        {"DiscountRent", ArgKind::Float},
        {"UpdateCurrencyRatio", ArgKind::Float},
        {"UpdateCurrencyFromRentRatio", ArgKind::Float},
        {"Meteor", ArgKind::None},
        {"ChangeBGMVolume", ArgKind::Float},
        {"ChangeBGMPitch", ArgKind::Float},
    };
    // The sizes are compared so that an operation added to the table without an entry here fails
    // the test. UpdateBonusSeedList stands twice because an operation is found by name and
    // argument kind together.
    EXPECT_EQ(game::EffectOperations().size(), std::size(expected));
    for (const auto& [name, kind] : expected) {
        SCOPED_TRACE(name);
        // Checked in two places: the registry that authored calls are made from, and the operation
        // table itself.
        EXPECT_NE(registry.Find("LevelManager", name, kind), nullptr);
        EXPECT_NE(game::FindEffectOperation(name, kind), nullptr);
    }
    // A wrong kind is no operation: data naming it is refused.
    EXPECT_EQ(registry.Find("LevelManager", "UpdateRainy", ArgKind::Int), nullptr);
}

TEST_F(EffectOperationsTest, RentDiscountIsTheCeilingOfASinglePrecisionPercentage) {
    struct Case {
        int rent;
        float percent;
        int expected;
    };
    // The discount is rounded up and then taken off: 10 percent of 85 is 8.5, so 9 goes and 76
    // remains; 25 percent of 50 is 12.5, so 13 goes and 37 remains.
    const Case cases[] = {
        {85, 10, 76},
        {50, 25, 37},
        {85, 0, 85},
        {85, -10, 93},                 // ceil(-8.5) = -8: a raise
        {100, 150, -50},               // allowed; paid as 0 coins
        {INT_MAX, -100, INT_MAX},      // the raise saturates
        {INT_MIN + 10, 200, INT_MAX},  // so does the fall below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rent) + " at " + std::to_string(c.percent));
        level->intRent = c.rent;
        Call("DiscountRent", c.percent);
        EXPECT_EQ(level->intRent, c.expected);
    }
}

TEST_F(EffectOperationsTest, CoinRatiosRoundHalfToEvenAndGoThroughTheBag) {
    struct Case {
        const char* op;
        int coins;
        int rent;
        float percent;
        int added;
    };
    // 10 percent of 125 is 12.5, so 12, while 10 percent of 135 is 13.5, so 14; -5 percent of 125
    // is -6.25, so -6. In the rows for the rent the coin count is only the starting amount and has
    // no part in the change.
    const Case cases[] = {
        {"UpdateCurrencyRatio", 125, 0, 10, 12},
        {"UpdateCurrencyRatio", 135, 0, 10, 14},
        {"UpdateCurrencyRatio", 125, 0, -5, -6},
        {"UpdateCurrencyRatio", 250, 0, 1, 2},            // 2.5 -> 2
        {"UpdateCurrencyFromRentRatio", 10, 85, 50, 42},  // 42.5 -> 42
        {"UpdateCurrencyFromRentRatio", 10, 87, 50, 44},  // 43.5 -> 44
        {"UpdateCurrencyFromRentRatio", 100, 60, -25, -15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.coins));
        // The bag is emptied so that each case starts with exactly its own number of coins.
        bag->Items().clear();
        (void)bag->AddItem(&coin, c.coins);
        level->intRent = c.rent;
        // Reset after the coins are added, so that only the operation's own gain can appear in it.
        level->intTotalMoney = 0;
        Call(c.op, c.percent);
        EXPECT_EQ(level->intCurrency(), c.coins + c.added);
        // Only gains count toward the total; a loss such as -6 leaves it at 0.
        EXPECT_EQ(level->intTotalMoney, c.added > 0 ? c.added : 0);
    }
}

TEST_F(EffectOperationsTest, AZeroRatioStillAsksTheBagForAChangeOfZero) {
    std::vector<int> removed;
    bag->OnRemoveEvent().AddListener([&](Torvane::Kaddo::InventoryItem*, int amount) { removed.push_back(amount); });
    Call("UpdateCurrencyRatio", 10.0f);
    EXPECT_EQ(level->intCurrency(), 0);
    // A change of zero takes the removal path: the listener hears one removal with the amount 0,
    // where skipping the call would leave the list empty.
    EXPECT_EQ(removed, std::vector<int>{0});
}

TEST_F(EffectOperationsTest, CoinRatioTotalsCountTheRequestEvenWhenTheStackIsFull) {
    Torvane::Kaddo::InventoryItem smallCoin{
        Torvane::Kaddo::InventoryItemSettings{.ItemName = "Coin", .MaxAmount = 130}};
    level->itemCoin = &smallCoin;
    (void)bag->AddItem(&smallCoin, 125);
    // 10 percent of 125 asks for 12 coins, but the stack has room for only 5. The total counts the
    // 12 asked for, while the highest amount is the 130 really held.
    Call("UpdateCurrencyRatio", 10.0f);
    EXPECT_EQ(level->intCurrency(), 130);
    EXPECT_EQ(level->intTotalMoney, 12);
    EXPECT_EQ(level->intHighestMoney, 130);
}

TEST_F(EffectOperationsTest, ListOperationsAppendDuplicatesAndTheSeedListIsMadeOnFirstUse) {
    auto* seed = reinterpret_cast<game::SeedItemController*>(&coin);  // only its identity is used
    ASSERT_FALSE(level->hasListSeedEffect);
    level->UpdateBonusSeedList(seed);
    EXPECT_TRUE(level->hasListSeedEffect);
    EXPECT_EQ(level->listSeedEffect.size(), 1U);
    // Called without an argument, the operation empties the list but leaves the flag set, so a
    // list that was made and is empty can be told from one that was never made.
    Call("UpdateBonusSeedList");
    EXPECT_TRUE(level->hasListSeedEffect);
    EXPECT_TRUE(level->listSeedEffect.empty());

    auto* rain = h.engine.CreateObject("Rain")->AddComponent<game::PowerController>();
    // The first handle names the component and the second its object; both lead to the same power.
    // Nothing removes duplicates, so the power is in the list twice.
    Call("AddEvent", engine::Handle<engine::Object>(rain));
    Call("AddEvent", engine::Handle<engine::Object>(&rain->GetObject()));  // the power's object names it too
    ASSERT_EQ(level->listPowerDaily.size(), 2U);
    EXPECT_EQ(level->listPowerDaily[0].Get(), rain);
    EXPECT_EQ(level->listPowerDaily[1].Get(), rain);

    Call("AddForage", std::string("Stone"));
    Call("AddForage", std::string("Stone"));
    EXPECT_EQ(level->listStrForage, (std::vector<std::string>{"Stone", "Stone"}));
}

TEST_F(EffectOperationsTest, AnObjectArgumentThatIsGoneIsASkippedCallWithAWarning) {
    auto* rain = h.engine.CreateObject("Rain")->AddComponent<game::PowerController>();
    // The handle is taken while the power still exists and goes stale when its object is
    // destroyed.
    engine::Handle<engine::Object> gone(rain);
    h.engine.Destroy(&rain->GetObject());
    h.Step();
    // Call asserts that the call can be made, so the missing object is noticed only when the call
    // is invoked.
    Call("AddEvent", gone);
    EXPECT_TRUE(level->listPowerDaily.empty());
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{game::power_texts::MissingArgument("AddEvent")});
}

/// Real lands of four tiles, nothing growing: a strike is the meteor's stone on the tile it hit. Each strike draws
/// its land and its tile, then its sound's pitch and the wait after it.
class MeteorShowerTest : public ::testing::Test {
protected:
    void Build(int lands) {
        game::FarmTestScene::Options o;
        o.intLands = lands;
        o.intTilesPerSide = 2;
        o.forage = {"Stone"};
        // With no chance of forage appearing by itself, each stone found later comes from a
        // strike.
        o.fltForageSpawnChance = 0;
        scene = game::FarmTestScene::Build(h.engine, o);
        testing_support::FinishRunStart(h, *scene.level);
        // Drops scripted draws left from the set-up. Tests must therefore script their own draws
        // after Build, not before it.
        engine::Random::ClearScript();
    }
    /// Per land, the tiles (by index) that carry a stone.
    [[nodiscard]] std::vector<std::vector<int>> Stones() const {
        std::vector<std::vector<int>> out;
        for (std::size_t land = 0; land < scene.lands.size(); ++land) {
            out.emplace_back();
            // Four is two tiles per side squared; it has to follow intTilesPerSide in Build.
            for (int i = 0; i < 4; ++i)
                if (auto* f = scene.Tile(static_cast<int>(land), i)->forage(); f && f->GetObject().GetName() == "Stone")
                    out.back().push_back(i);
        }
        return out;
    }
    // Counts the tiles that carry a stone, so a second strike on the same tile does not raise the
    // number.
    [[nodiscard]] std::size_t Strikes() const {
        std::size_t n = 0;
        for (const auto& land : Stones()) n += land.size();
        return n;
    }
    /// The draws of strikes on (land, tile), each followed by a wait of `wait` seconds.
    static void ScriptStrikes(std::vector<int> counts, const std::vector<std::pair<int, int>>& targets, float wait) {
        // Whole numbers and floats are scripted in separate queues, so only the order within each
        // matters. A count of 3 with targets (0, 0) and (1, 0) gives the ints 3, 0, 0, 1, 0 and
        // the floats 1, wait, 1, wait.
        std::vector<float> floats;
        for (std::size_t i = 0; i < targets.size(); ++i) floats.insert(floats.end(), {1.0f, wait});
        engine::Random::ScriptFloats(floats);
        for (auto [land, tile] : targets) counts.insert(counts.end(), {land, tile});
        engine::Random::ScriptInts(counts);
    }
    testing_support::Harness h;
    game::FarmTestScene scene;
};

TEST_F(MeteorShowerTest, StrikesTwoOrThreeTimesPerLandWithAWaitAfterEachStrike) {
    Build(3);
    // The count is per land, so 3 on three lands makes nine strikes, one for each target listed.
    ScriptStrikes({3}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {0, 3}, {1, 2}}, 0.2f);
    scene.level->Meteor();
    EXPECT_EQ(Strikes(), 1U);  // the first strike comes at once, inside the activation
    h.AdvanceSeconds(0.1f);
    EXPECT_EQ(Strikes(), 1U);
    // 0.1 + 0.15 = 0.25 seconds have passed, which is beyond the first wait of 0.2 but short of
    // the second at 0.4.
    h.AdvanceSeconds(0.15f);
    EXPECT_EQ(Strikes(), 2U);
    h.AdvanceSeconds(3);
    // The land is drawn anew for each strike, so the nine need not be spread evenly: here they
    // fall as four, three and two.
    EXPECT_EQ(Stones(), (std::vector<std::vector<int>>{{0, 1, 2, 3}, {0, 1, 2}, {0, 1}}));
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{});
}

TEST_F(MeteorShowerTest, WithoutLandsNothingIsStruck) {
    Build(0);
    engine::Random::ScriptInts({3});
    scene.level->Meteor();
    h.AdvanceSeconds(2);
    // The count is still drawn, but 3 times no lands is no strikes, and no land is drawn from an
    // empty list.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0U);
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{});
}

TEST_F(MeteorShowerTest, ShowersSideBySideEachKeepTheirCount) {
    Build(1);
    // Draws: the first shower's count and strike, the second's count and strike, then one strike after another.
    engine::Random::ScriptInts({2, 0, 0, 3, 0, 1, 0, 2, 0, 3, 0, 0});
    engine::Random::ScriptFloats({1, 0.2f, 1, 0.2f, 1, 0.2f, 1, 0.2f, 1, 0.2f});
    scene.level->Meteor();
    scene.level->Meteor();
    // Both showers strike at once when started, on tiles 0 and 1.
    EXPECT_EQ(Strikes(), 2U);
    h.AdvanceSeconds(2);
    EXPECT_EQ(Strikes(), 4U);  // five strikes, the last on the first tile again
    h.AdvanceSeconds(2);
    // All draws are used up: a shower of two strikes and one of three, each with its own count on
    // the single land.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0U);
}

TEST_F(MeteorShowerTest, TheShowerEndsWithItsOwner) {
    Build(2);
    // A count of 3 on two lands would make six strikes, but only the first is scripted, as the
    // shower is stopped during the wait after it.
    ScriptStrikes({3}, {{0, 0}}, 0.2f);
    scene.level->Meteor();
    EXPECT_EQ(Strikes(), 1U);
    scene.level->GetObject().SetActive(false);
    h.AdvanceSeconds(3);
    // Three seconds would have been time for many more waits of 0.2, so the single stone shows
    // that the shower stopped with the inactive object.
    EXPECT_EQ(Strikes(), 1U);
}

}  // namespace
