// The sound part of the content check: the WAV header walk, and the one line that names a missing or broken file.
#include "game/content/sound_check.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "game/content/game_content.h"
#include "game/sound_clips.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Writes the lowest byte first, as WAV files store numbers, whatever the byte order of the
// machine: 22050 is 0x5622 and becomes 22 56 00 00.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
}
void Put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v));
    s.push_back(static_cast<char>(v >> 8));
}

// The defaults describe plain 16-bit mono samples, so a case spells out only what differs from
// them, in member order.
struct Format {
    std::uint16_t tag = 1, channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    int blockAlign = -1;  ///< -1: the right one
};

std::string FmtChunk(const Format& f) {
    std::string s = "fmt ";
    Put32(s, 16);
    Put16(s, f.tag);
    Put16(s, f.channels);
    Put32(s, f.rate);
    // The right frame size is channels times whole bytes per sample: 2 for 16-bit mono. With 12
    // bits the division gives 1 and with 4 bits 0, so those cases pass a size of their own.
    const auto align = static_cast<std::uint16_t>(f.blockAlign >= 0 ? f.blockAlign : f.channels * (f.bits / 8));
    Put32(s, f.rate * align);
    Put16(s, align);
    Put16(s, f.bits);
    return s;
}
// The length written is the number of sample bytes that follow; 400 bytes make 200 frames of
// 16-bit mono.
std::string DataChunk(std::uint32_t bytes) {
    std::string s = "data";
    Put32(s, bytes);
    s.append(bytes, '\x10');
    return s;
}
std::string Riff(const std::string& chunks) {
    std::string s = "RIFF";
    // The RIFF size leaves out its own 8-byte header but counts the word WAVE. For the whole clip
    // that is 4 + 24 for the format + 408 for the data = 436, in a file of 444 bytes.
    Put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
    return s + "WAVE" + chunks;
}

TEST(SoundCheck, TellsAWholeWavFromADamagedOne) {
    testing_support::TempFolder folder;
    const std::string whole = Riff(FmtChunk({}) + DataChunk(400));
    std::string cut = whole;
    // The data chunk still claims 400 bytes while only 390 are left.
    cut.resize(cut.size() - 10);
    std::string listFirst = "LIST";
    // The length says 3, without the padding byte, so a reader that steps 3 bytes instead of 4
    // lands off the next chunk.
    Put32(listFirst, 3);
    listFirst += "abc";
    listFirst.push_back('\0');  // an odd chunk is padded to an even length
    struct Case {
        const char* what;
        std::string bytes;
        bool wellFormed;
    };
    // Each broken case spoils one thing. No channels passes a frame size of 2 so that only the
    // channel count is wrong, and half a frame has 402 bytes where a frame takes 4, which gives
    // 100.5 frames.
    const Case cases[] = {
        {"16-bit mono", whole, true},
        {"8-bit stereo", Riff(FmtChunk({1, 2, 44100, 8}) + DataChunk(400)), true},
        {"32-bit float", Riff(FmtChunk({3, 1, 48000, 32}) + DataChunk(400)), true},
        {"a padded chunk before the format", Riff(listFirst + FmtChunk({}) + DataChunk(400)), true},
        {"cut short", cut, false},
        {"empty", "", false},
        {"not a wave", std::string("RIFF\x04\0\0\0AVI ", 12), false},
        {"text", "hello", false},
        {"compressed samples", Riff(FmtChunk({2, 1, 22050, 4, 256}) + DataChunk(512)), false},
        {"no channels", Riff(FmtChunk({1, 0, 22050, 16, 2}) + DataChunk(400)), false},
        {"no rate", Riff(FmtChunk({1, 1, 0, 16}) + DataChunk(400)), false},
        {"12-bit samples", Riff(FmtChunk({1, 1, 22050, 12, 2}) + DataChunk(400)), false},
        {"a wrong frame size", Riff(FmtChunk({1, 1, 22050, 16, 4}) + DataChunk(400)), false},
        {"half a frame", Riff(FmtChunk({1, 2, 22050, 16}) + DataChunk(402)), false},
        {"no samples", Riff(FmtChunk({}) + DataChunk(0)), false},
        {"samples before their format", Riff(DataChunk(400) + FmtChunk({})), false},
        {"no format", Riff(DataChunk(400)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("clip.wav", c.bytes);
        EXPECT_EQ(game::IsWellFormedWav(folder.Path() / "clip.wav"), c.wellFormed);
    }
    // A file that does not exist gives false and not an exception.
    EXPECT_FALSE(game::IsWellFormedWav(folder.Path() / "absent.wav"));
}

/// The message for the first forage broken by a tool whose hit has no file.
std::string ForageHitMissing(std::string_view tool) {
    // The expected text is worked out from the loaded forage, so reordering the entries does not
    // break the test. The first match is taken because the load stops at the first error. The
    // second flag names the tool's kind, hence the size check before it is read.
    const auto& forage = game::CurrentGameContent().Catalog().Forage();
    for (std::size_t i = 0; i < forage.size(); ++i)
        if (forage[i].toolToHarvest && forage[i].toolToHarvest->Flags().size() > 1 &&
            forage[i].toolToHarvest->Flags()[1] == tool)
            return "Forage.json: entry " + std::to_string(i) + " \"" + forage[i].name +
                   "\": field toolToHarvest: no sound audio/" + std::string(tool) + ".wav";
    // Reached when no forage uses the tool: the test then fails with the reason and not just with
    // a puzzling text mismatch.
    ADD_FAILURE() << "no forage is broken by " << tool;
    return {};
}

TEST(SoundCheck, AMissingOrBrokenSoundStopsTheLoadWithOneLineNamingItsFile) {
    struct Case {
        const char* what;
        std::function<void(testing_support::TempFolder&)> breakIt;
        std::string error;
    };
    // A missing hit sound is blamed on the forage entry that needs it, the other faults on the
    // sound file itself. The stray file shows that files no code plays are checked too.
    const Case cases[] = {
        {"the music removed", [](auto& d) { fs::remove(d.Path() / "audio/Music.wav"); },
         "audio/Music.wav: " + std::string(game::sound_texts::kSceneClipMissing)},
        {"a tool's hit removed", [](auto& d) { fs::remove(d.Path() / "audio/Pickaxe.wav"); },
         ForageHitMissing("Pickaxe")},
        {"a click that is no sound", [](auto& d) { d.Write("audio/Click.wav", "hello"); },
         "audio/Click.wav: " + std::string(game::sound_texts::kUndecodable)},
        {"a stray broken file", [](auto& d) { d.Write("audio/Unused.wav", "RIFF"); },
         "audio/Unused.wav: " + std::string(game::sound_texts::kUndecodable)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder copy;
        // Each case damages a fresh copy, so neither the source data nor the next case is
        // affected.
        fs::copy(fs::path(FARM_SOURCE_DIR) / "data", copy.Path(), fs::copy_options::recursive);
        c.breakIt(copy);
        engine::LogCapture log;
        const game::ContentLoad load = game::LoadGameContent(copy.Path());
        EXPECT_FALSE(load.content);
        EXPECT_EQ(load.error, c.error);
        // The fault is handed back in load.error and must not be logged as well, so that the
        // player sees one line.
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(SoundCheck, TheDecoderTheProgramPassesIsAskedAboutEveryFile) {
    std::set<std::string> asked;
    const game::ContentLoad load =
        game::LoadGameContent(engine::AssetDatabase::DefaultRoot(), game::IsWellFormedPng, [&](const fs::path& file) {
            // Records the file and then refuses only the Sell clip. That file is sound in the
            // shipped data, so the expected error can come only from this decoder's answer.
            asked.insert(file.filename().string());
            return file.stem() != game::sound_clips::kSell;
        });
    EXPECT_EQ(load.error, "audio/Sell.wav: " + std::string(game::sound_texts::kUndecodable));
    EXPECT_TRUE(asked.contains("Music.wav"));
}

}  // namespace
