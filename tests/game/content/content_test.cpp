// The whole authored content as the program loads it: the shipped data passes, its items are the ones the item
// framework hands out, and the picture check tells a whole PNG from a damaged one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/content/game_content.h"
#include "game/content/picture_check.h"
#include "game/content/power_data.h"
#include "kaddo/item_data.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(GameContent, TheShippedDataLoadsWithoutAProblemAndSharesTheFrameworksItems) {
    engine::LogCapture log;
    const game::ContentLoad load = game::LoadGameContent(engine::AssetDatabase::DefaultRoot());
    ASSERT_TRUE(load.content) << load.error;
    EXPECT_TRUE(load.error.empty());
    EXPECT_TRUE(log.Problems().empty()) << ::testing::PrintToString(log.Problems());
    // The framework's controllers read the item folder on their own; they must get the very same definitions.
    EXPECT_EQ(load.content->Catalog().All(), Torvane::Kaddo::LoadItemResources("Items"));
    EXPECT_EQ(load.content->Catalog().All(), game::ItemCatalog::Game().All());
    EXPECT_FALSE(load.content->Catalog().Forage().empty());
    EXPECT_NE(load.content->Database().Definitions<game::EventScheduleDefinition>(game::kEventsPath)->Find("Farm"),
              nullptr);
    EXPECT_EQ(load.content->Run().intLands, game::CurrentGameContent().Run().intLands);
}

TEST(GameContent, TheFirstErrorIsTheOnlyOneAndNothingIsLoaded) {
    testing_support::TempFolder copy;
    fs::copy(fs::path(FARM_SOURCE_DIR) / "data", copy.Path(), fs::copy_options::recursive);
    // Two broken files: only the first in load order is reported.
    copy.Write("Items/crops.json", "[");
    copy.Write("Run.json", R"({"intLands": 0})");
    engine::LogCapture log;
    const game::ContentLoad load = game::LoadGameContent(copy.Path());
    EXPECT_FALSE(load.content);
    EXPECT_TRUE(load.error.starts_with("Items/crops.json: not valid JSON")) << load.error;
    EXPECT_TRUE(log.Entries().empty());
}

TEST(PictureCheck, TellsAWholePngFromADamagedOne) {
    testing_support::TempFolder folder;
    const fs::path good = fs::path(FARM_SOURCE_DIR) / "data" / "sprites" / "Button.png";
    const std::string bytes = testing_support::ReadText(good);
    ASSERT_GT(bytes.size(), 60u);
    EXPECT_TRUE(game::IsWellFormedPng(good));
    struct Case {
        const char* what;
        std::string text;
    };
    std::string badChecksum = bytes, zeroWidth = bytes, badDepth = bytes;
    badChecksum[29] = static_cast<char>(badChecksum[29] ^ 1);
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    badDepth[24] = 3;
    const Case cases[] = {
        {"missing", ""},
        {"text", "hello, this is not a picture"},
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"header checksum", badChecksum},
        {"no width", zeroWidth},
        {"bit depth", badDepth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder.Path() / (std::string(c.what) + ".png");
        if (!c.text.empty()) folder.Write(file.filename(), c.text);
        EXPECT_FALSE(game::IsWellFormedPng(file));
    }
}

}  // namespace
