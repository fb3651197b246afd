// Touch timing across tiles, the camera after the last seed, the selection following the bag, and bag filters.
#include <gtest/gtest.h>

#include "farm_fixture.h"

namespace farm_test {
namespace {

// Drives the farm by pointer and by bag calls, and checks how the two meet in the selected item. A
// press acts on the tile under it in the next frame, a move onto another tile acts there at once,
// and staying put repeats only after a delay. When the bag runs out of the selected item the
// selection falls back to the hand, which decides what the next tap does and when the camera is
// released.
TEST(TilePointer, HeldSweepActsOncePerTileThenRepeatsAfterTheDelay) {
    Farm f;
    for (int i : {0, 1, 2}) f.Tile(i).SpawnForage(std::string("Tree"));
    f.Select("Axe");
    f.h.Press(f.scene.ScreenOf(f.Tile(0)));
    f.h.Step();
    f.h.MoveTo(f.scene.ScreenOf(f.Tile(1)));
    f.h.Step();
    f.h.MoveTo(f.scene.ScreenOf(f.Tile(2)));
    f.h.Step();
    for (int i : {0, 1, 2}) EXPECT_EQ(f.Tile(i).forage()->intCurrenctHealth(), 3) << "tile " << i;
    EXPECT_EQ(f.Uses(), 3);
    f.h.Step(4);  // still inside the 0.1 s touch delay
    EXPECT_EQ(f.Uses(), 3);
    f.h.Step(3);
    EXPECT_EQ(f.Uses(), 4);
    // The repeat hits only the tile now under the pointer: two axe blows of 2 take its tree from 5
    // to 1.
    EXPECT_EQ(f.Tile(2).forage()->intCurrenctHealth(), 1);
    f.h.Release();
    f.h.Step();
}

TEST(TilePointer, OneTapActsOnce) {
    Farm f;
    f.Select("Watering Can");
    f.Level().isHeatwave = true;
    auto& t = f.Tile(0);
    t.SetState(STATE::GROUND);
    // In the heat the soil needs two waterings, so the first tap only lowers the need. Each tap
    // costs 1 energy: 35 - 2 = 33.
    t.intWaterNeed = 2;
    f.Tap(t);
    EXPECT_EQ(t.intWaterNeed, 1) << "press and enter in one frame are one touch";
    EXPECT_EQ(t.state(), STATE::GROUND);
    f.Tap(t);
    EXPECT_EQ(t.state(), STATE::WATERED);
    EXPECT_EQ(f.Level().intEnergy, 33);
}

TEST(TilePointer, CameraComesBackWhenTheFingerLiftsAfterTheLastSeed) {
    game::FarmTestScene::Options o = Farm::Quiet();
    o.bag = {{"Hand", 1}, {"Pumpkin Seed", 1}};
    Farm f(o);
    auto& t = f.Tile(0);
    t.SetState(STATE::GROUND);
    f.Select("Pumpkin Seed");
    // Armed after Select, which itself switches the camera off, so that only later switches are
    // recorded.
    f.ArmCamera();
    f.h.Press(f.scene.ScreenOf(t));
    f.h.Step();
    ASSERT_NE(t.seed(), nullptr);
    EXPECT_EQ(f.Manager().itemToolSelected(), Farm::Item("Hand"));
    f.h.Step(5);
    EXPECT_TRUE(f.CameraCalls().empty()) << "held: the camera stays off";
    f.h.Release();
    f.h.Step();
    EXPECT_EQ(f.CameraCalls(), std::vector<bool>{true});
}

TEST(BagManager, SeedSoldOutOfTheBagIsNotPlanted) {
    Farm f;
    auto& t = f.Tile(0);
    t.SetState(STATE::GROUND);
    f.Select("Carrot Seed");
    (void)f.Bag().RemoveItem(Farm::Item("Carrot Seed"), 3);  // sold from the bag screen
    EXPECT_EQ(f.Manager().itemToolSelected(), Farm::Item("Hand"));
    f.Tap(t);
    EXPECT_EQ(t.seed(), nullptr);
    EXPECT_EQ(f.Level().intEnergy, 35);
}

TEST(BagManager, HandIsSelectedAtTheEndOfTheFirstFrameAndPricesReset) {
    auto* turnip = game::ItemCatalog::Game().As<game::EconomicItemController>("Turnip");
    // Set before the farm is built, because starting the run is what resets it; the catalog item
    // exists outside the farm.
    turnip->intIncreaseSellPrice = 7;
    Farm f;
    EXPECT_EQ(f.Manager().itemToolSelected(), Farm::Item("Hand"));
    EXPECT_EQ(turnip->intIncreaseSellPrice, 0);
    EXPECT_EQ(f.Bag().Capacity(), 13u);
    // 13 - 20 is -7, which as an unsigned 32-bit capacity would be 4294967289.
    f.Manager().IncreaseBackpack(-20);
    EXPECT_EQ(f.Bag().Capacity(), 0u) << "a negative raise stops at an empty bag, never wraps";
}

TEST(BagManager, ExactFlagTestAgainstCaseBlindFilters) {
    Farm f;
    EXPECT_TRUE(f.Manager().HasItemWithFlag("Seed"));
    EXPECT_FALSE(f.Manager().HasItemWithFlag("seed"));
    std::vector<Torvane::Kaddo::InventoryItem*> items = {Farm::Item("Turnip Seed"), nullptr, Farm::Item("Hoe"),
                                                         Farm::Item("Sunflower Seed")};
    using M = game::InventoryManager;
    // An item must carry all the flags given, so Turnip Seed drops out for want of the flower
    // flag. Null slots are kept by both filters.
    EXPECT_EQ(M::GetItemWithFlags({"seed", "FLOWER"}, items),
              (std::vector<Torvane::Kaddo::InventoryItem*>{nullptr, Farm::Item("Sunflower Seed")}));
    EXPECT_EQ(M::RemoveItemWithFlags({"Seed"}, items),
              (std::vector<Torvane::Kaddo::InventoryItem*>{nullptr, Farm::Item("Hoe")}));
    EXPECT_EQ(M::GetItemWithFlags({}, items), items);
}

TEST(BagManager, RemoveToolKeepsAHeldSelection) {
    Farm f;
    f.Select("Turnip Seed");
    // Four seeds are still in the bag, so neither argument clears the selection or takes a seed.
    f.Manager().RemoveTool(true);
    EXPECT_EQ(f.Manager().itemToolSelected(), Farm::Item("Turnip Seed"));
    EXPECT_EQ(f.Amount("Turnip Seed"), 4);
    f.Manager().RemoveTool(false);
    EXPECT_EQ(f.Manager().itemToolSelected(), Farm::Item("Turnip Seed"));
}

}  // namespace
}  // namespace farm_test
