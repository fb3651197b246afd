// The tiles' part of the saved run: what a tile holds comes back from the text, a land the scene did not register
// is made for the save, and faulty tiles restore with the warnings and never crash.
#include <gtest/gtest.h>

#include "game/save/save_texts.h"
#include "save_fixture.h"

namespace save_test {
namespace {

TEST(TileRestore, ACropOnWateredGroundAndAStoneOnGrassComeBackAndTheTextReadsTheSame) {
    SavedFarm f;
    f.Build(false);
    TilesController& crop = f.Tile(0, 0);
    TilesController& stone = f.Tile(0, 1);
    crop.LoadData({"Carrot Seed", "", 2, static_cast<int>(STATE::WATERED)});
    stone.LoadData({"", "Stone", 5, static_cast<int>(STATE::GRASS)});
    f.level->NextDay();  // the save is written by the day start
    // The stored text holds the tiles as they were before the day's growth step.
    const std::string text = SavedFarm::Stored();
    auto record = game::save::FromJson(text);
    ASSERT_TRUE(record);
    ASSERT_EQ(record.Value().lands.size(), 1u);
    EXPECT_EQ(record.Value().lands[0].tiles[0], (game::save::TileData{"Carrot Seed", "", 2, 2}));
    EXPECT_EQ(record.Value().lands[0].tiles[1], (game::save::TileData{"", "Stone", 5, 0}));
    f.FinishDay();

    // A fresh run in a new scene takes the record: every key, and the two tiles as they were saved.
    f.NewScene();
    f.Build(false);
    f.h.log.Clear();
    f.level->Load(record.Value());
    EXPECT_TRUE(f.h.log.Problems().empty()) << ::testing::PrintToString(f.h.log.Problems());
    TilesController& crop2 = f.Tile(0, 0);
    ASSERT_NE(crop2.seed(), nullptr);
    EXPECT_EQ(crop2.seed()->ItemName(), "Carrot Seed");
    EXPECT_EQ(crop2.intGrowDays(), 2);
    EXPECT_EQ(crop2.state(), STATE::WATERED);
    EXPECT_EQ(crop2.forage(), nullptr);
    TilesController& stone2 = f.Tile(0, 1);
    ASSERT_NE(stone2.forage(), nullptr);
    EXPECT_EQ(stone2.forage()->GetObject().GetName(), "Stone");
    EXPECT_EQ(stone2.intGrowDays(), 5);
    EXPECT_EQ(stone2.state(), STATE::GRASS);
    EXPECT_EQ(crop2.seed(), game::ItemCatalog::Game().Find("Carrot Seed"));
    // The restore stands a day before the saved one: the continue's day start brings it to the saved day.
    game::save::SaveData back = game::DataManager::Collect();
    back.totalDays += 1;
    EXPECT_EQ(game::save::ToJson(back), text);
}

TEST(TileRestore, ALandTheSceneDidNotRegisterIsMadeFromTheTemplate) {
    SavedFarm f;
    f.Build(false, 2, 2);
    f.Tile(1, 3).LoadData({"", "Stone", 5, 0});
    f.Tile(1, 0).LoadData({"Wheat Seed", "", 1, 1});
    const game::save::SaveData saved = game::DataManager::Collect();
    ASSERT_EQ(saved.lands.size(), 2u);

    f.NewScene();
    f.Build(false, 1, 2);
    ASSERT_EQ(f.level->listLands.size(), 1u);
    f.h.log.Clear();
    f.level->Load(saved);
    EXPECT_TRUE(f.h.log.Problems().empty()) << ::testing::PrintToString(f.h.log.Problems());
    ASSERT_EQ(f.level->listLands.size(), 2u);
    const game::LandController* added = f.level->listLands[1].Get();
    ASSERT_NE(added, nullptr);
    const TilesController* stone = added->arrTiles[3].Get();
    ASSERT_NE(stone->forage(), nullptr);
    EXPECT_EQ(stone->forage()->GetObject().GetName(), "Stone");
    EXPECT_EQ(stone->intGrowDays(), 5);
    const TilesController* wheat = added->arrTiles[0].Get();
    ASSERT_NE(wheat->seed(), nullptr);
    EXPECT_EQ(wheat->state(), STATE::GROUND);
    // The new land's tiles keep what the restore gave them past their own first frame.
    f.h.Step(3);
    EXPECT_EQ(stone->forage()->GetObject().GetName(), "Stone");
    EXPECT_EQ(game::DataManager::Collect().lands, saved.lands);
}

TEST(TileRestore, FaultyTilesRestoreWithWarningsAndTheRestOfTheRunStillComesBack) {
    SavedFarm f;
    f.Build(false, 1, 2);
    game::save::SaveData d = game::DataManager::Collect();
    d.totalDays = 9;
    d.intTotalMoney = 77;
    d.lands = {{{{"", "", 0, 7}, {"Golden Seed", "", 2, 1}, {"Wheat", "", 1, 2}}}};
    d.items = {{"Wheat Seed", 3}, {"Moon Rock", 2}};
    d.eventNames = {"Rain", "Blizzard"};
    engine::StoredSettings::Current().SetString("Data", game::save::ToJson(d));

    f.NewScene();
    f.Build(true, 1, 2);
    const std::vector<std::string> expected = {
        game::save_texts::UnknownItem("Moon Rock"), game::save_texts::UnknownPower("Blizzard"),
        game::save_texts::MissingTiles(3, 4),       game::save_texts::BadGround(7),
        game::save_texts::NotASeed("Golden Seed"),  game::save_texts::NotASeed("Wheat")};
    auto problems = f.h.log.Problems();
    for (const auto& line : expected)
        EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end()) << line;
    EXPECT_EQ(problems.size(), expected.size()) << ::testing::PrintToString(problems);
    EXPECT_FALSE(engine::StoredSettings::Current().Has("DataBackup"));  // a readable record is not set aside
    EXPECT_EQ(f.level->intTotalDay, 9);
    EXPECT_EQ(f.level->intTotalMoney, 77);
    EXPECT_EQ(f.Amount("Wheat Seed"), 3);
    EXPECT_EQ(f.Tile(0, 0).seed(), nullptr);
    EXPECT_EQ(f.Tile(0, 1).seed(), nullptr);
    EXPECT_EQ(f.Tile(0, 2).seed(), nullptr);
}

}  // namespace
}  // namespace save_test
