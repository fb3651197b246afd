// The program's own start over broken copies of the shipped data: each stops before the window with one line.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/json/json.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

/// What one run of the program left behind.
struct Outcome {
    // Stays -1 when the fork or the wait fails or a signal ends the program, so such a run matches
    // neither the 0 nor the 1 the tests expect.
    int status = -1;
    std::vector<std::string> errorLines;
    bool screenshot = false;
    bool playerFolder = false;
    // In the unit Linux gives ru_maxrss. Zero means that no usage was read.
    long peakKilobytes = 0;  ///< the program's largest resident size
};

/// Runs the built program headless over the asset root `assets`, with a fresh player folder and a screenshot path.
Outcome Start(const testing_support::TempFolder& scratch, const fs::path& assets) {
    // Only the path is named here and the folder is not created, so finding it after the run shows
    // that the program got far enough to make it.
    const fs::path player = scratch.Path() / "player";
    const fs::path shot = scratch.Path() / "shot.png";
    const fs::path errors = scratch.Path() / "stderr.txt";
    std::vector<std::string> environment;
    // Inherited values of the two variables are left out, so the entries added below are the only
    // ones. With duplicates in the list, a lookup could return the inherited one.
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("FARM_ASSET_DIR=") && !std::string_view(*e).starts_with("ASAN_OPTIONS="))
            environment.emplace_back(*e);
    environment.push_back("FARM_ASSET_DIR=" + assets.string());
    // On the shared test machine a picture decoded whole by mistake must fail its allocation, not take the memory.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Options already set are kept in front, separated by a colon: "detect_leaks=0" becomes
    // "detect_leaks=0:max_allocation_size_mb=1024". A build without the address sanitizer ignores
    // the variable.
    environment.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                          "max_allocation_size_mb=1024");
    std::vector<std::string> args = {FARM_BINARY,  "--headless",    "--frames",     "2",
                                     "--data-dir", player.string(), "--screenshot", shot.string()};
    // These arrays point into the strings of args and environment, so neither vector may change
    // from here on. Both end in a null pointer, as execve requires, and are built before the fork
    // so that the child has nothing to allocate.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    Outcome run;
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open("/dev/null", O_WRONLY);
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The child leaves through _exit, so it does not run the test program's exit handlers or
        // flush its copied buffers. 126 stands for a failed redirection and 127 for a failed
        // execve, both distinct from the statuses the tests expect.
        if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(126);
        ::execve(FARM_BINARY, argv.data(), envp.data());
        ::_exit(127);
    }
    if (child < 0) return run;
    int raw = 0;
    struct rusage usage {};
    // Blocks until this child has ended and returns the usage of that child alone, so earlier runs
    // do not count in the peak. The error file is complete by the time it is read below.
    if (::wait4(child, &raw, 0, &usage) != child) return run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.peakKilobytes = usage.ru_maxrss;
    std::istringstream text(testing_support::ReadText(errors));
    // An empty file gives no lines, and a last line without a newline still counts. Blank lines
    // count as well, so stray output of that kind also breaks the one-line check.
    for (std::string line; std::getline(text, line);) run.errorLines.push_back(line);
    run.screenshot = fs::exists(shot);
    run.playerFolder = fs::exists(player);
    return run;
}

/// A copy of the shipped data to break.
fs::path CopyOfTheData(const testing_support::TempFolder& scratch) {
    // The copy lies inside the scratch folder, next to the run's outputs, so breaking it leaves
    // the shipped data as it was.
    const fs::path copy = scratch.Path() / "data";
    fs::copy(fs::path(FARM_SOURCE_DIR) / "data", copy, fs::copy_options::recursive);
    return copy;
}

// The file is read and parsed whole before it is opened for truncation. The stream is a temporary,
// closed at the end of its statement, so the edited text is on disk before the program starts.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json json = engine::ParseJson(testing_support::ReadText(file)).Value();
    edit(json);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << engine::DumpJson(json, 2);
}

// Writes the string by its length and without newline translation, so zero bytes and binary data
// pass through unchanged.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// Flips a byte inside the first pixel data chunk, leaving the file's structure and its header whole.
void DamagePixelData(const fs::path& file) {
    std::string bytes = testing_support::ReadText(file);
    const auto at = bytes.find("IDAT");
    // A failed ASSERT returns from this helper only, not from the test that called it; the file
    // then stays undamaged.
    ASSERT_NE(at, std::string::npos) << file;
    ASSERT_LT(at + 8, bytes.size());
    // The four bytes after the chunk's type name are two of zlib header and two of compressed
    // data, so offset 8 changes the fifth data byte. XOR with a nonzero value changes the byte
    // whatever it held, and the chunk's checksum no longer fits.
    bytes[at + 8] = static_cast<char>(bytes[at + 8] ^ 0x5A);
    WriteText(file, bytes);
}

/// A PNG of 68 bytes: the signature, a header declaring 60000x60000 RGBA pixels, a few bytes of data, the end.
constexpr char kHugePicture[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\xea\x60\x00\x00\xea\x60"
    "\x08\x06\x00\x00\x00\x80\xd2\x75\x42\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x80\x00\x00"
    "\x00\x08\x00\x01\xb7\x58\x73\x95\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

// One way to break a fresh copy and the three pieces of text expected in the resulting line.
// `file` may hold more than a path, such as the entry's number and name, since it is compared as
// the start of the message.
struct BrokenSet {
    const char* what;
    std::function<void(const fs::path& data)> breakIt;
    const char* file;    ///< the message starts with it
    const char* field;   ///< and names this field (empty: a problem of the whole file)
    const char* detail;  ///< and gives this reason
};

// Returns a reference into the document, so an assignment through it changes the JSON that
// EditJson writes back.
Json& Forage0(Json& j) { return j["forage"][0]; }

TEST(BrokenData, EachSetStopsTheProgramBeforeItsWindowWithOneLineNamingTheFile) {
    const BrokenSet sets[] = {
        {"an item's negative price",
         [](const fs::path& d) { EditJson(d / "Items/crops.json", [](Json& j) { j[0]["intBuyPrice"] = -5; }); },
         "Items/crops.json, entry 0 (\"Wheat\")", "intBuyPrice", "a price must not be negative"},
        {"an item's dangling name",
         [](const fs::path& d) {
             // Names a tool that no item carries, so the field has the right type and only the
             // lookup of the name can fail.
             EditJson(d / "Items/farm_items.json", [](Json& j) { j[1]["toolUpgrade"] = "Diamond Hoe"; });
         },
         "Items/farm_items.json, entry 1 (\"Hoe\")", "toolUpgrade", "Diamond Hoe"},
        {"a power's unknown operation",
         [](const fs::path& d) {
             EditJson(d / "Powers.json", [](Json& j) { j["entries"][0]["onActivate"][0]["operation"] = "MakeItSnow"; });
         },
         "Powers.json: entry 0", "onActivate[0].operation", "MakeItSnow"},
        {"no Farm schedule",
         [](const fs::path& d) { EditJson(d / "Events.json", [](Json& j) { j["entries"][0]["name"] = "Farmland"; }); },
         "Events.json", "", "no schedule named \"Farm\""},
        {"a villager's request of -3",
         [](const fs::path& d) {
             // The path in the expected field starts inside the entry, because the entry itself is
             // already named at the start of the message.
             EditJson(d / "Villagers.json",
                      [](Json& j) { j["entries"][0]["arrQuest"][0]["arrItemRequest"][0]["Amount"] = -3; });
         },
         "Villagers.json: entry 0 \"Mira\"", "arrQuest[0].arrItemRequest[0].Amount", "must be at least 1"},
        {"100000 lands", [](const fs::path& d) { EditJson(d / "Run.json", [](Json& j) { j["intLands"] = 100000; }); },
         "Run.json", "intLands", "must be at most 64"},
        {"a negative starting rent",
         [](const fs::path& d) { EditJson(d / "Run.json", [](Json& j) { j["intStarterRent"] = -1; }); }, "Run.json",
         "intStarterRent", "must not be negative"},
        {"a negative starting coin count",
         [](const fs::path& d) { EditJson(d / "Run.json", [](Json& j) { j["intStarterCurrency"] = -10; }); },
         "Run.json", "intStarterCurrency", "must not be negative"},
        {"a starting bag item that does not exist",
         [](const fs::path& d) { EditJson(d / "Run.json", [](Json& j) { j["bag"][1]["Item"] = "Golden Hoe"; }); },
         "Run.json", "bag[1].Item", "\"Golden Hoe\" is not an item"},
        {"a yield of 1.5",
         [](const fs::path& d) { EditJson(d / "Forage.json", [](Json& j) { Forage0(j)["intMinHarvest"] = 1.5; }); },
         "Forage.json: entry 0 \"Tree\"", "intMinHarvest", "expected int"},
        {"a health of true",
         [](const fs::path& d) { EditJson(d / "Forage.json", [](Json& j) { Forage0(j)["maxHealth"] = true; }); },
         "Forage.json: entry 0 \"Tree\"", "maxHealth", "expected int"},
        {"a kind of 1.3e83",
         [](const fs::path& d) { EditJson(d / "Forage.json", [](Json& j) { Forage0(j)["type"] = 1.3e83; }); },
         "Forage.json: entry 0 \"Tree\"", "type", "expected int"},
        {"a minimum yield above the maximum",
         [](const fs::path& d) {
             EditJson(d / "Forage.json", [](Json& j) {
                 // Both ends of the range are set, so 5 lies above 2 whatever yields the shipped
                 // entry has.
                 Forage0(j)["intMinHarvest"] = 5;
                 Forage0(j)["intMaxHarvest"] = 2;
             });
         },
         "Forage.json: entry 0 \"Tree\"", "intMinHarvest", "is above intMaxHarvest"},
        {"forage without a picture",
         [](const fs::path& d) { EditJson(d / "Forage.json", [](Json& j) { Forage0(j)["sprite"] = ""; }); },
         "Forage.json: entry 0 \"Tree\"", "sprite", "a forage needs a picture"},
        {"forage naming a picture that is not there",
         [](const fs::path& d) { EditJson(d / "Forage.json", [](Json& j) { Forage0(j)["sprite"] = "Oak"; }); },
         "Forage.json: entry 0 \"Tree\"", "sprite", "no picture sprites/Oak.png"},
        {"an item's picture file removed", [](const fs::path& d) { fs::remove(d / "sprites/IconHoe.png"); },
         "Items/farm_items.json, entry 1 (\"Hoe\")", "m_Icon", "no picture sprites/IconHoe.png"},
        {"an item's picture cut short",
         [](const fs::path& d) {
             const auto file = d / "sprites/crop_wheat.png";
             // Keeping the first half leaves the beginning of a real picture in place, so a check
             // of the file's signature alone would not notice the cut.
             fs::resize_file(file, fs::file_size(file) / 2);
         },
         "Items/crops.json, entry 0 (\"Wheat\")", "m_Icon", "the picture sprites/crop_wheat.png cannot be decoded"},
        {"a scene's picture that is no picture",
         [](const fs::path& d) { WriteText(d / "sprites/Button.png", "hello"); }, "sprites/Button.png", "",
         "cannot be decoded as a picture"},
        {"the music removed", [](const fs::path& d) { fs::remove(d / "audio/Music.wav"); }, "audio/Music.wav", "",
         "no such sound, and a scene plays it"},
        {"a sound cut short",
         [](const fs::path& d) {
             const auto file = d / "audio/ThunderStrike.wav";
             // The start of the file still looks like a sound, but its header now promises more
             // samples than follow.
             fs::resize_file(file, fs::file_size(file) / 2);
         },
         "audio/ThunderStrike.wav", "", "cannot be decoded as a sound"},
        {"a sound that is no sound", [](const fs::path& d) { WriteText(d / "audio/Click.wav", "hello"); },
         "audio/Click.wav", "", "cannot be decoded as a sound"},
        // Whole in its structure, so only the decoder finds the fault, and its own complaint stays off stderr.
        {"a scene's picture with damaged pixel data",
         [](const fs::path& d) { DamagePixelData(d / "sprites/Ground.png"); }, "sprites/Ground.png", "",
         "cannot be decoded as a picture"},
        {"a scene's picture removed", [](const fs::path& d) { fs::remove(d / "sprites/Ground.png"); },
         "sprites/Ground.png", "", "a scene draws this picture, and there is no such file"},
        {"a scene's button picture removed", [](const fs::path& d) { fs::remove(d / "sprites/Button.png"); },
         "sprites/Button.png", "", "a scene draws this picture, and there is no such file"},
        {"a folder in a scene's picture's place",
         [](const fs::path& d) {
             // The file has to go first, as create_directory does not replace one. The path then
             // still exists, so a bare existence check would accept it.
             fs::remove(d / "sprites/Ground.png");
             fs::create_directory(d / "sprites/Ground.png");
         },
         "sprites/Ground.png", "", "a scene draws this picture, and it is not a file"},
    };
    for (const BrokenSet& set : sets) {
        SCOPED_TRACE(set.what);
        // A new folder for each set keeps one set's damage, error file and outputs out of the
        // next.
        testing_support::TempFolder scratch;
        const fs::path data = CopyOfTheData(scratch);
        set.breakIt(data);
        const Outcome run = Start(scratch, data);
        EXPECT_EQ(run.status, 1);
        // This is an ASSERT because front() below needs a line. When it fails the whole test ends,
        // and the sets after this one are not run.
        ASSERT_EQ(run.errorLines.size(), 1u) << ::testing::PrintToString(run.errorLines);
        const std::string& line = run.errorLines.front();
        // For the set with 100000 lands, the line must start with "farm: Run.json" and contain
        // both "intLands" and "must be at most 64". The words between those pieces are left open.
        EXPECT_TRUE(line.starts_with(std::string("farm: ") + set.file)) << line;
        EXPECT_NE(line.find(set.field), std::string::npos) << line;
        EXPECT_NE(line.find(set.detail), std::string::npos) << line;
        // Nothing was built: no frame was drawn and the player's folder was never made.
        EXPECT_FALSE(run.screenshot);
        EXPECT_FALSE(run.playerFolder);
    }
}

// 68 bytes declaring 60000 by 60000 pixels: a decoder would allocate some 14 GB for it before finding the data
// missing, so it is refused from its header.
TEST(BrokenData, AHugePictureIsRefusedFromItsHeaderWithoutTakingItsMemory) {
    testing_support::TempFolder scratch;
    const fs::path data = CopyOfTheData(scratch);
    // The length is passed because the picture contains zero bytes, at the first of which a plain
    // C string would end. The 1 taken off is the literal's own terminator.
    WriteText(data / "sprites/Ground.png", std::string(kHugePicture, sizeof kHugePicture - 1));
    const Outcome run = Start(scratch, data);
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errorLines.size(), 1u) << ::testing::PrintToString(run.errorLines);
    // Compared as a whole line, unlike the sets above, so the size read from the header and the
    // limit are both pinned.
    EXPECT_EQ(run.errorLines.front(),
              "farm: sprites/Ground.png: is 60000x60000 pixels, more than the 4096 a side a picture may have");
    EXPECT_FALSE(run.screenshot);
    EXPECT_FALSE(run.playerFolder);
    // A run whose usage was never read leaves 0, which would pass the upper bound below without
    // proving anything.
    EXPECT_GT(run.peakKilobytes, 0);
    EXPECT_LT(run.peakKilobytes, 1000L * 1000);  // under 1 GB
    RecordProperty("peakKilobytes", std::to_string(run.peakKilobytes));
}

// The counterpart to the broken sets: the same copy and the same command line succeed when nothing
// is damaged. It also shows that a screenshot does appear after a good start, so its absence in
// the other tests means something.
TEST(BrokenData, AnUnbrokenCopyStartsAndDrawsItsFrames) {
    testing_support::TempFolder scratch;
    const Outcome run = Start(scratch, CopyOfTheData(scratch));
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errorLines.empty()) << ::testing::PrintToString(run.errorLines);
    EXPECT_TRUE(run.screenshot);
}

}  // namespace
