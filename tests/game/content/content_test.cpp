// The whole authored content as the program loads it: the shipped data passes, its items are the ones the item
// framework hands out, and the picture check tells a whole PNG from a damaged one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/content/game_content.h"
#include "game/content/picture_check.h"
#include "game/power/power_data.h"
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

/// A PNG of the given sides whose pixel data is a few bytes: whole in its structure, so only its header tells it
/// apart from a small picture. `crc` is its header chunk's checksum.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height, std::uint32_t crc) {
    auto big = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    using namespace std::string_literals;
    return "\x89PNG\r\n\x1a\n"s + big(13) + "IHDR" + big(width) + big(height) + "\x08\x06\0\0\0"s + big(crc) +
           big(11) + "IDAT\x78\x9c\x63\x60\x80\0\0\0\x08\0\x01\xb7\x58\x73\x95"s + big(0) +
           "IEND\xae\x42\x60\x82";
}

// A picture above the side limit is refused from its header and never reaches the decoder, which would allocate
// all its pixels first; one at the limit goes on to the decoder.
TEST(PictureCheck, APictureAboveTheSideLimitIsRefusedBeforeTheDecoderSeesIt) {
    testing_support::TempFolder root;
    struct Case {
        const char* name;
        std::uint32_t width, height, crc;
        bool refused;
    };
    const Case cases[] = {{"AtTheLimit", 4096, 4096, 0xf2a32417u, false},
                          {"OneTooWide", 4097, 1, 0xb1e30042u, true},
                          {"OneTooHigh", 1, 4097, 0x78cb5847u, true},
                          {"Huge", 60000, 60000, 0x80d27542u, true}};
    static_assert(game::kMaxPictureSide == 4096);
    std::vector<std::string> decoded;
    const game::PictureCheck decoder = [&](const fs::path& file) {
        decoded.push_back(file.stem().string());
        return true;
    };
    game::SpriteCheck check(root.Path(), decoder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root.Write(fs::path("sprites") / (std::string(c.name) + ".png"), PngDeclaring(c.width, c.height, c.crc));
        const fs::path file = root.Path() / "sprites" / (std::string(c.name) + ".png");
        const auto sides = game::WellFormedPngSides(file);
        ASSERT_TRUE(sides);
        EXPECT_EQ(sides->width, c.width);
        EXPECT_EQ(sides->height, c.height);
        EXPECT_EQ(game::IsWellFormedPng(file), !c.refused);
        const std::string problem = check.Problem(c.name);
        EXPECT_EQ(problem, c.refused ? "the picture sprites/" + std::string(c.name) + ".png is " +
                                           std::to_string(c.width) + "x" + std::to_string(c.height) +
                                           " pixels, more than the 4096 a side a picture may have"
                                     : "");
    }
    EXPECT_EQ(decoded, (std::vector<std::string>{"AtTheLimit"}));
}

}  // namespace
