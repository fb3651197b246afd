// The desktop program's arguments and a whole headless run down to its screenshot.
#include "backends/sdl/desktop.h"

#include <cstdlib>
#include <tuple>

#include <gtest/gtest.h>

#include "sdl_fixture.h"

namespace sdl_tests {
namespace {

using engine::sdl::ParseDesktopArgs;

// Puts a program name in front of the arguments, since argv[0] is not an option, so each test
// lists only what a user would type. The vector is taken by value, so the insert leaves the
// caller's list as it was.
engine::sdl::ParsedArgs Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "farm");
    return ParseDesktopArgs(static_cast<int>(args.size()), args.data());
}

TEST(DesktopArgs, ReadsEveryOption) {
    const auto p = Parse({"--data-dir", "/tmp/d", "--headless", "--frames", "5", "--screenshot", "s.png", "--scene",
                          "Farm", "--size", "1600x900"});
    // The checks below dereference options, so a refused command line has to end the test here.
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->dataDir, "/tmp/d");
    EXPECT_TRUE(p.options->headless);
    EXPECT_EQ(p.options->frames, 5);
    EXPECT_EQ(p.options->screenshot, "s.png");
    EXPECT_EQ(p.options->scene, "Farm");
    EXPECT_EQ(p.options->width, 1600);
    EXPECT_EQ(p.options->height, 900);
    // With no arguments the defaults remain: a 1280x720 window and -1 frames, a value outside the
    // positive counts that --frames asks for.
    const auto none = Parse({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    EXPECT_EQ(none.options->frames, -1);
    EXPECT_EQ(none.options->width, 1280);
    EXPECT_EQ(none.options->height, 720);
}

TEST(DesktopArgs, RefusesWhatItCannotRead) {
    // Each row pairs a command line with the exact message expected. "3x" and "1600x9o0" (a letter
    // o) begin with usable digits, so a parser that stopped at the first bad character would
    // wrongly accept them as 3 and 1600x9.
    const struct {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a positive whole number, not 'ten'"},
        {{"--frames", "0"}, "--frames needs a positive whole number, not '0'"},
        {{"--frames", "3x"}, "--frames needs a positive whole number, not '3x'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--headless", "--scene"}, "--scene needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value that is not empty"},
        {{"--scene", ""}, "--scene needs a value that is not empty"},
        {{"--screenshot", ""}, "--screenshot needs a value that is not empty"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"--size", "1600"}, "--size needs a width and a height in pixels such as 1600x900, not '1600'"},
        {{"--size", "0x900"}, "--size needs a width and a height in pixels such as 1600x900, not '0x900'"},
        {{"--size", "1600x9o0"}, "--size needs a width and a height in pixels such as 1600x900, not '1600x9o0'"},
    };
    for (const auto& c : cases) {
        const auto p = Parse(c.args);
        // The expected message is printed on failure because it is what tells the rows apart;
        // EXPECT lets the remaining rows still run.
        EXPECT_FALSE(p.options) << c.error;
        EXPECT_EQ(p.error, c.error);
    }
}

TEST(DesktopArgs, DataDirIsPublishedForEverythingThatStartsLaterAndLeavesThePicturesWhereTheyAre) {
    // The text is copied before the variable changes, because getenv's pointer may not survive a
    // later setenv. The pointer itself is afterwards only tested for null, which separates an
    // unset variable from an empty one.
    const char* before = std::getenv("FARM_DATA_DIR");
    const std::string saved = before ? before : "";
    // Taken before the option is applied, so the later comparison shows that the picture folder
    // does not follow FARM_DATA_DIR.
    const std::string pictures = engine::sdl::DefaultDataDir();
    engine::sdl::DesktopOptions o;
    o.dataDir = "/tmp/farm-data-here";
    engine::sdl::ApplyEarlyOptions(o);
    EXPECT_STREQ(std::getenv("FARM_DATA_DIR"), "/tmp/farm-data-here");
    EXPECT_EQ(engine::sdl::DefaultDataDir(), pictures);
    // The environment belongs to the whole process, so the old state is put back for tests that
    // run later in it.
    if (before)
        setenv("FARM_DATA_DIR", saved.c_str(), 1);
    else
        unsetenv("FARM_DATA_DIR");
}

/// Draws a green screen with a red square from a scene component's draw hook.
class Painter final : public engine::Component {
protected:
    void OnEnable() override {
        GetObject().GetEngine().AddPhaseHook(engine::Phase::LayoutDraw, [this] {
            auto& d = GetObject().GetEngine().Draw();
            // Order matters: the green fill comes first and the red square covers part of it. The
            // square spans 10 to 30 on both axes, so (20, 20) reads red and (640, 360) stays
            // green.
            d.FillRect({0, 0, 1280, 720}, {0, 1, 0, 1});
            d.FillRect({10, 10, 20, 20}, {1, 0, 0, 1});
        });
    }
};

TEST(Desktop, HeadlessRunLoadsTheFirstSceneRunsItsFramesAndWritesTheScreenshot) {
    // Declared before the engine and so destroyed after it, which keeps the capture in place for
    // the engine's whole life.
    engine::LogCapture log;
    const auto dir = ScratchDir();
    engine::Engine engine;
    engine.RegisterScene(0, "Title", [](engine::Engine& e) { e.CreateObject("Painter")->AddComponent<Painter>(); });
    engine::sdl::DesktopOptions o;
    o.headless = true;
    o.frames = 4;
    o.dataDir = dir.string();
    // ScratchDir creates only dir, not "out", so the run itself has to create the missing folder
    // for the screenshot to be written.
    o.screenshot = (dir / "out" / "shot.png").string();
    EXPECT_EQ(engine::sdl::RunDesktop(engine, o), 0);
    EXPECT_EQ(engine.ActiveSceneIndex(), 0);
    EXPECT_EQ(engine.Time().frameCount, 4);
    const auto img = engine::sdl::LoadPicture(o.screenshot);
    ASSERT_FALSE(img.Empty());
    EXPECT_TRUE(Near(img.At(20, 20), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(img.At(640, 360), {0, 1, 0, 1}));
    EXPECT_TRUE(log.Problems().empty());
    std::filesystem::remove_all(dir);
}

TEST(Desktop, TheSceneOptionOpensThatSceneAndAnUnknownNameIsRefused) {
    const auto dir = ScratchDir();
    // Each case gives the scene name, the expected exit code and the active scene index
    // afterwards; -1 means that no scene was opened.
    for (const auto& [name, code, index] : {std::tuple{"Second", 0, 1}, std::tuple{"Nowhere", 1, -1}}) {
        // Log and engine are new for each case, so the problem count and the scene index come from
        // one run only.
        engine::LogCapture log;
        engine::Engine engine;
        // Scene 0 is the one opened when no name is given, so ignoring the option would leave
        // index 0, which matches neither case.
        engine.RegisterScene(0, "Title", [](engine::Engine&) {});
        engine.RegisterScene(1, "Second",
                             [](engine::Engine& e) { e.CreateObject("Painter")->AddComponent<Painter>(); });
        engine::sdl::DesktopOptions o;
        o.headless = true;
        o.frames = 2;
        o.dataDir = dir.string();
        o.scene = name;
        EXPECT_EQ(engine::sdl::RunDesktop(engine, o), code) << name;
        EXPECT_EQ(engine.ActiveSceneIndex(), index) << name;
        EXPECT_EQ(log.Problems().size(), code == 0 ? 0u : 1u) << name;
        // The frame of a finished run can no longer be captured.
        EXPECT_TRUE(engine::sdl::CaptureScreenPng().empty());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sdl_tests
