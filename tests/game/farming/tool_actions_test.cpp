// What each selected item does to each kind of tile: state, energy, bag, pop-up and counted uses.
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_output.h"
#include "farm_fixture.h"
#include "game/sound_clips.h"

namespace farm_test {
namespace {

// Checks the rules for using an item on a tile, mostly from tables. For each row a new farm is
// built, Prepare brings tile 4 into its starting state, an item is selected and the energy is set;
// then a press acts on the tile and the outcome is compared. The pop-up has to be read between
// press and release, since the release closes it. Further tests follow a tree through its blows,
// the icons the hand's pop-up shows, and the sounds that are played.
enum class Setup { Grass, Tilled, Watered, Growing, Ripe, Withered, Tree, Stone, Bush, Mushroom, Flower, Clay };
enum class Pop { None, Info, Energy, Bag };

struct Row {
    const char* name;
    Setup setup;
    const char* item;
    // Set just before the press. An action needs at least its full cost: 1 is enough for the hoe
    // on grass but not for the axe, which costs 2 on a tree.
    int energy;
    // Must match the draws exactly, as the test ends by checking that none are left. Tilling grass
    // and reaping a crop take one int, the amount. A forage that falls takes two, the yield index
    // and then the amount, and a blow that leaves it standing takes none.
    std::vector<int> ints;  ///< scripted integer draws (yield index, counts)
    int energyAfter;
    STATE stateAfter;
    bool cropAfter;
    std::optional<std::string> forageAfter;  ///< name of the forage left, none when cleared or absent
    std::string gained;                      ///< item whose amount changes, with `delta`
    // Signed: planting gives -1 for the seed used up, and 0 asserts that the amount did not move.
    int delta;
    Pop pop;
    // Not the same as energy spent: the mushroom refused by a full bag still counts 1 use while
    // the energy stays at 35.
    int usesCounted;
    // Leaves no room for a new stack. A yield of 0 needs no room, so that harvest goes through
    // even with this set.
    bool fullBag = false;
};

void Prepare(Farm& f, TilesController& t, Setup s) {
    auto* turnip = game::ItemCatalog::Game().As<game::SeedItemController>("Turnip Seed");
    switch (s) {
        case Setup::Grass: break;
        case Setup::Tilled: t.SetState(STATE::GROUND); break;
        case Setup::Watered: t.SetState(STATE::WATERED); break;
        // PlantSeed on the untouched grass tile leaves it watered, which is why the rows for a
        // growing or ripe crop expect WATERED.
        case Setup::Growing: t.PlantSeed(turnip); break;
        case Setup::Ripe:
            t.PlantSeed(turnip);
            // A crop is ripe once its grown days reach intGrowth.
            t.SetGrowDays(turnip->intGrowth);
            break;
        case Setup::Withered:
            // The soil is tilled first, so the dead plant stands on GROUND and clearing it leaves
            // GROUND; the tree, stone and bush below go on grass instead.
            t.SetState(STATE::GROUND);
            t.SpawnForage(t.forageDead.Get());
            break;
        case Setup::Clay:
            t.SetState(STATE::GROUND);
            t.SpawnForage(t.forageClay.Get());
            break;
        case Setup::Tree: t.SpawnForage(std::string("Tree")); break;
        case Setup::Stone: t.SpawnForage(std::string("Stone")); break;
        case Setup::Bush: t.SpawnForage(std::string("Bush")); break;
        case Setup::Mushroom: t.SpawnForage(std::string("Mushroom")); break;
        case Setup::Flower: t.SpawnForage(std::string("Flower")); break;
    }
    (void)f;
}

// The energy and bag panels are asked only while the pop-up is showing. With neither of them
// active, it is the plain info.
Pop ShownPop(const TilesController& t) {
    if (!t.isPopShowing) return Pop::None;
    if (t.objEnergyInfo->ActiveSelf()) return Pop::Energy;
    if (t.objBagInfo->ActiveSelf()) return Pop::Bag;
    return Pop::Info;
}

class ToolActions : public ::testing::TestWithParam<Row> {};

TEST_P(ToolActions, ChangeTheTileAsTheSelectedItemSays) {
    const Row& r = GetParam();
    Farm f;
    auto& t = f.Tile(4);
    Prepare(f, t, r.setup);
    f.Select(r.item);
    f.Level().intEnergy = r.energy;
    // Capacity is cut to the number of stacks now held, so it has to come after anything that
    // could change the bag.
    if (r.fullBag) f.Bag().SetCapacity(static_cast<std::uint32_t>(f.Bag().Items().size()));
    int before = r.gained.empty() ? 0 : f.Amount(r.gained);
    int healthBefore = t.forage() ? t.forage()->intCurrenctHealth() : 0;
    // Queued last, so that building the farm and preparing the tile cannot use up draws meant for
    // the action.
    engine::Random::ScriptInts(r.ints);

    f.h.Press(f.scene.ScreenOf(t));
    f.h.Step();
    Pop shown = ShownPop(t);  // read while held: a release closes the pop-up
    f.h.Release();
    f.h.Step();

    EXPECT_EQ(f.Level().intEnergy, r.energyAfter);
    EXPECT_EQ(t.state(), r.stateAfter);
    EXPECT_EQ(t.seed() != nullptr, r.cropAfter);
    if (r.forageAfter) {
        ASSERT_NE(t.forage(), nullptr);
        EXPECT_EQ(t.forage()->GetObject().GetName(), *r.forageAfter);
    } else {
        EXPECT_EQ(t.forage(), nullptr);
    }
    if (!r.gained.empty()) {
        EXPECT_EQ(f.Amount(r.gained), before + r.delta);
    }
    EXPECT_EQ(shown, r.pop);
    EXPECT_FALSE(t.isPopShowing);
    EXPECT_EQ(f.Uses(), r.usesCounted);
    // Covers the refused blows on a forage: the tree with too little energy and the mushroom with
    // a full bag must keep their health.
    if (r.pop == Pop::Energy || r.pop == Pop::Bag) {
        if (t.forage()) {
            EXPECT_EQ(t.forage()->intCurrenctHealth(), healthBefore);  // a refusal changes nothing
        }
    }
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
}

const std::string kTree = "Tree", kStone = "Stone", kBush = "Bush", kClay = "Clay", kDead = "DeadPlant",
                  kMush = "Mushroom";

// Rows list setup, item, energy, draws, energy left, state, crop, forage, item watched, its
// change, pop-up and uses. In the first, the hoe on grass spends 35 - 34 = 1 energy, the drawn 1
// adds one Grass, the soil is tilled and one use counts. A refusal keeps energy and tile as they
// were and names its reason in the pop-up, except for a seed on a forage, which shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolActions,
    ::testing::Values(
        Row{"HoeTillsGrass", Setup::Grass, "Hoe", 35, {1}, 34, STATE::GROUND, false, {}, "Grass", 1, Pop::None, 1},
        Row{"HoeWithExactEnergy", Setup::Grass, "Hoe", 1, {0}, 0, STATE::GROUND, false, {}, "Grass", 0, Pop::None, 1},
        Row{"HoeTiredOnGrass", Setup::Grass, "Hoe", 0, {}, 0, STATE::GRASS, false, {}, "Grass", 0, Pop::Energy, 0},
        Row{"HoeOnTilledShowsInfo", Setup::Tilled, "Hoe", 35, {}, 35, STATE::GROUND, false, {}, "", 0, Pop::Info, 0},
        Row{"CanWatersTilled",
            Setup::Tilled,
            "Watering Can",
            35,
            {},
            34,
            STATE::WATERED,
            false,
            {},
            "",
            0,
            Pop::None,
            1},
        Row{"CanOnGrassShowsInfo",
            Setup::Grass,
            "Watering Can",
            35,
            {},
            35,
            STATE::GRASS,
            false,
            {},
            "",
            0,
            Pop::Info,
            0},
        Row{"CanTiredOnWatered",
            Setup::Watered,
            "Watering Can",
            0,
            {},
            0,
            STATE::WATERED,
            false,
            {},
            "",
            0,
            Pop::Energy,
            0},
        Row{"SeedPlantsTilled",
            Setup::Tilled,
            "Turnip Seed",
            35,
            {},
            34,
            STATE::GROUND,
            true,
            {},
            "Turnip Seed",
            -1,
            Pop::None,
            1},
        Row{"SeedOnGrassShowsInfo",
            Setup::Grass,
            "Turnip Seed",
            35,
            {},
            35,
            STATE::GRASS,
            false,
            {},
            "Turnip Seed",
            0,
            Pop::Info,
            0},
        Row{"SeedOnCropShowsInfo",
            Setup::Growing,
            "Turnip Seed",
            35,
            {},
            35,
            STATE::WATERED,
            true,
            {},
            "Turnip Seed",
            0,
            Pop::Info,
            0},
        Row{"ScytheOnGrowingShowsInfo",
            Setup::Growing,
            "Scythe",
            35,
            {},
            35,
            STATE::WATERED,
            true,
            {},
            "Turnip",
            0,
            Pop::Info,
            0},
        Row{"ScytheHarvestsRipe",
            Setup::Ripe,
            "Scythe",
            35,
            {2},
            34,
            STATE::WATERED,
            false,
            {},
            "Turnip",
            2,
            Pop::None,
            1},
        Row{"ScytheRipeFullBag",
            Setup::Ripe,
            "Scythe",
            35,
            {2},
            35,
            STATE::WATERED,
            true,
            {},
            "Turnip",
            0,
            Pop::Bag,
            0,
            true},
        Row{"ZeroYieldMakesNoStack",
            Setup::Ripe,
            "Scythe",
            35,
            {0},
            34,
            STATE::WATERED,
            false,
            {},
            "Turnip",
            0,
            Pop::None,
            1,
            true},
        Row{"ScytheClearsDeadPlant",
            Setup::Withered,
            "Scythe",
            35,
            {0, 1},
            34,
            STATE::GROUND,
            false,
            {},
            "Fiber",
            1,
            Pop::None,
            1},
        Row{"AxeHitsTree", Setup::Tree, "Axe", 35, {}, 33, STATE::GRASS, false, kTree, "Wood", 0, Pop::None, 1},
        Row{"PickaxeOnTreeShowsInfo",
            Setup::Tree,
            "Pickaxe",
            35,
            {},
            35,
            STATE::GRASS,
            false,
            kTree,
            "",
            0,
            Pop::Info,
            0},
        Row{"AxeTiredOnTree", Setup::Tree, "Axe", 1, {}, 1, STATE::GRASS, false, kTree, "", 0, Pop::Energy, 0},
        Row{"PickaxeHitsStone", Setup::Stone, "Pickaxe", 35, {}, 33, STATE::GRASS, false, kStone, "", 0, Pop::None, 1},
        Row{"ScytheHitsBush", Setup::Bush, "Scythe", 35, {}, 34, STATE::GRASS, false, kBush, "", 0, Pop::None, 1},
        Row{"ScytheCutsMushroom",
            Setup::Mushroom,
            "Scythe",
            35,
            {0, 2},
            34,
            STATE::GRASS,
            false,
            {},
            "Mushroom",
            2,
            Pop::None,
            1},
        Row{"MushroomFullBagCountsUse",
            Setup::Mushroom,
            "Scythe",
            35,
            {0, 2},
            35,
            STATE::GRASS,
            false,
            kMush,
            "Mushroom",
            0,
            Pop::Bag,
            1,
            true},
        Row{"ScythePicksFlower",
            Setup::Flower,
            "Scythe",
            35,
            {0, 1},
            34,
            STATE::GRASS,
            false,
            {},
            "Wildflower",
            1,
            Pop::None,
            1},
        Row{"HoeHitsClay", Setup::Clay, "Hoe", 35, {}, 34, STATE::GROUND, false, kClay, "", 0, Pop::None, 1},
        Row{"SeedOnForageDoesNothing",
            Setup::Tree,
            "Turnip Seed",
            35,
            {},
            35,
            STATE::GRASS,
            false,
            kTree,
            "Turnip Seed",
            0,
            Pop::None,
            0},
        Row{"HandOnTreeShowsInfo", Setup::Tree, "Hand", 35, {}, 35, STATE::GRASS, false, kTree, "", 0, Pop::Info, 0},
        Row{"HandOnRipeShowsInfo", Setup::Ripe, "Hand", 35, {}, 35, STATE::WATERED, true, {}, "", 0, Pop::Info, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each blow takes 2 health and 2 energy: 5, 3, 1, and the third fells the tree. Three blows cost 6
// energy, and the grass under the tree is left as it was.
TEST(ToolActionsForage, TreeOfHealthFiveFallsAtTheThirdAxeBlow) {
    Farm f;
    auto& t = f.Tile(4);
    t.SpawnForage(std::string("Tree"));
    f.Select("Axe");
    f.Tap(t);
    f.Tap(t);
    EXPECT_EQ(t.forage()->intCurrenctHealth(), 1);
    // Queued only now because the first two blows draw nothing: index 0 picks the yield, then 3 is
    // the number of logs.
    engine::Random::ScriptInts({0, 3});
    f.Tap(t);
    EXPECT_EQ(t.forage(), nullptr);
    EXPECT_EQ(f.Amount("Wood"), 3);
    EXPECT_EQ(f.Level().intEnergy, 35 - 6);
    EXPECT_EQ(f.Uses("Axe"), 3);
    // The total equals the axe's own count, so no other item was credited with a use.
    EXPECT_EQ(f.Uses(), 3);
    EXPECT_EQ(t.state(), STATE::GRASS);
}

/// The sprites of the pop-up's icons whose frames are shown, in slot order.
std::vector<std::string> ShownIcons(const TilesController& t) {
    // Empty slots are skipped, and it is the parent frame's active flag that decides, not the
    // image's own.
    std::vector<std::string> out;
    for (const auto& image : t.arrImageIcon)
        if (image && image->GetObject().Parent()->ActiveSelf()) out.push_back(image->sprite);
    return out;
}

TEST(ToolActionsInfo, HandShowsWhatTheTileNeeds) {
    auto* carrot = game::ItemCatalog::Game().As<game::SeedItemController>("Carrot Seed");
    struct Case {
        const char* what;
        bool crop;
        // The carrot ripens at 3 days, so 0 days gives the label "3d" and 3 days gives no label.
        int days;  ///< growth days of the crop
        STATE state;
        // A function, since the sprites belong to a tile that does not exist until the loop builds
        // its farm.
        std::function<std::vector<std::string>(const TilesController&)> icons;
        const char* daysLeft;  ///< the days label, none when it stays hidden
    };
    const Case cases[] = {
        {"growing on dry soil", true, 0, STATE::GROUND,
         [&](const TilesController& t) {
             // Order counts, because ShownIcons lists the slots from first to last and the vectors
             // are compared whole.
             return std::vector<std::string>{t.sprWater, carrot->itemHarvest->Icon()};
         },
         "3d"},
        {"growing, watered: nothing to do", true, 1, STATE::WATERED,
         [](const TilesController&) { return std::vector<std::string>{}; }, nullptr},
        {"ripe", true, 3, STATE::GROUND, [](const TilesController& t) { return std::vector<std::string>{t.sprSycthe}; },
         nullptr},
        {"empty, watered", false, 0, STATE::WATERED,
         [](const TilesController& t) { return std::vector<std::string>{t.sprSeed}; }, nullptr},
        {"empty, tilled", false, 0, STATE::GROUND,
         [](const TilesController& t) {
             return std::vector<std::string>{t.sprSeed, t.sprWater};
         },
         nullptr},
        {"grass", false, 0, STATE::GRASS, [](const TilesController& t) { return std::vector<std::string>{t.sprHoe}; },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Farm f;
        auto& t = f.Tile(4);
        t.SpawnForage(std::string());  // bare grass
        if (c.crop) {
            t.PlantSeed(carrot);
            t.SetGrowDays(c.days);
        }
        // Comes after PlantSeed, which would otherwise leave the soil watered and hide the need
        // for water.
        t.SetState(c.state);
        f.h.Press(f.scene.ScreenOf(t));
        f.h.Step();
        // The watered, growing crop has no icons at all, so an open pop-up must be shown first; a
        // closed one could pass the icon check too.
        ASSERT_TRUE(t.isPopShowing);
        EXPECT_EQ(ShownIcons(t), c.icons(t));
        EXPECT_EQ(t.objDaysLeft->ActiveSelf(), c.daysLeft != nullptr);
        if (c.daysLeft) {
            EXPECT_EQ(t.txtDaysLeft->text, c.daysLeft);
        }
        f.h.Release();
        f.h.Step();
        EXPECT_FALSE(t.isPopShowing);  // the hand's pop-up lives only while the pointer is held
    }
}

// Each tool's hit sounds as the tool it is, also on a forage, which sounds as the tool that breaks it; a tap the
// rules refuse makes no hit.
TEST(ToolActionsSound, EachDoneActionPlaysItsToolsHitAndARefusalPlaysNone) {
    namespace clips = game::sound_clips;
    struct Case {
        const char* what;
        // Qualified because GoogleTest's Test class declares a member function named Setup, which
        // hides the enum inside a test body. Setup::Grass below still works, as a name before ::
        // is looked up among types and namespaces only.
        farm_test::Setup setup;
        const char* item;
        int energy;
        // The whole list is compared, so a hit that sounds twice fails as well as a missing one.
        std::vector<std::string> heard;
    };
    const std::string hoe(clips::kTill), water(clips::kWater), seed(clips::kSow), reap(clips::kReap);
    const Case cases[] = {
        {"hoe on grass", Setup::Grass, "Hoe", 35, {hoe}},
        {"can on tilled soil", Setup::Tilled, "Watering Can", 35, {water}},
        {"seed on tilled soil", Setup::Tilled, "Turnip Seed", 35, {seed}},
        {"scythe on a ripe crop", Setup::Ripe, "Scythe", 35, {reap}},
        {"axe on a tree", Setup::Tree, "Axe", 35, {"Axe"}},
        {"pickaxe on a stone", Setup::Stone, "Pickaxe", 35, {"Pickaxe"}},
        {"scythe on a bush", Setup::Bush, "Scythe", 35, {reap}},
        {"hoe on clay", Setup::Clay, "Hoe", 35, {hoe}},
        {"hoe too tired", Setup::Grass, "Hoe", 0, {}},
        {"hoe on tilled soil", Setup::Tilled, "Hoe", 35, {}},
        {"pickaxe on a tree", Setup::Tree, "Pickaxe", 35, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RecordingAudioOutput audio;
        engine::ScopedAudioOutput installed{audio};
        // Declared after the recorder, so the farm is built with the recorder installed and is
        // destroyed before it.
        Farm f;
        auto& t = f.Tile(4);
        Prepare(f, t, c.setup);
        f.Select(c.item);
        f.Level().intEnergy = c.energy;
        f.Tap(t);
        std::vector<std::string> heard;
        for (const auto& v : audio.Voices())
            if (v.clip != clips::kHarvest) heard.push_back(v.clip);  // the yield's own sound lands later
        EXPECT_EQ(heard, c.heard);
        // Goes over all the recorded voices, including the harvest clips left out of the list
        // above.
        for (const auto& v : audio.Voices()) EXPECT_FLOAT_EQ(v.pitch, 1.0f);
    }
}

}  // namespace
}  // namespace farm_test
