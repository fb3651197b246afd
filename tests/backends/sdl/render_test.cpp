// Presenting the draw list offscreen: placement with y up, pictures and placeholders, tint, fill, rotation, text.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "backends/sdl/sdl_texts.h"
#include "sdl_fixture.h"

namespace sdl_tests {
namespace {

using engine::Color;
using engine::sdl::Image;
using engine::sdl::Pixel;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

class RenderTest : public SdlFixture {
protected:
    /// Writes a small one-colour picture as data/sprites/<name>.png.
    void WriteSprite(const std::string& name, Pixel colour, int w = 8, int h = 8) {
        Image img{w, h, std::vector<Pixel>(static_cast<std::size_t>(w * h), colour)};
        ASSERT_TRUE(engine::sdl::SavePicture(img, (scratch / "data" / "sprites" / (name + ".png")).string()));
    }
    /// Columns of a row (y up) whose pixel is brighter than the background.
    static std::pair<int, int> LitSpan(const Image& img, int fromY, int toY) {
        int lo = img.width, hi = -1;
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.At(x, y).r > 128) lo = std::min(lo, x), hi = std::max(hi, x);
        return {lo, hi};
    }
};

TEST_F(RenderTest, ScreenshotShowsARectWhereTheDrawListPutItWithYUp) {
    Open();
    EXPECT_EQ(engine.Screen().width, 1280);
    EXPECT_EQ(engine.Screen().height, 720);
    commands = {RectCmd({0, 0, 1280, 720}, kBlue), RectCmd({100, 50, 200, 100}, kRed)};
    backend->RunFrame();
    const auto path = (scratch / "shots" / "frame.png").string();
    ASSERT_TRUE(backend->SaveScreenshot(path));

    const Image img = engine::sdl::LoadPicture(path);
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    EXPECT_TRUE(Near(img.At(100, 50), kRed));    // lower-left corner, inclusive
    EXPECT_TRUE(Near(img.At(299, 149), kRed));   // upper-right corner
    EXPECT_TRUE(Near(img.At(300, 100), kBlue));  // just right of it
    EXPECT_TRUE(Near(img.At(150, 150), kBlue));  // just above it
    EXPECT_TRUE(Near(img.At(150, 49), kBlue));   // just below it
    // Row 0 of the file is the top of the screen: the rect sits near the bottom of the picture.
    EXPECT_TRUE(Near(img.pixels[static_cast<std::size_t>((719 - 60) * 1280 + 150)], kRed));
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(RenderTest, ThePngBytesOfAFrameReadBackAsTheSamePicture) {
    Open();
    commands = {RectCmd({0, 0, 1280, 720}, kBlue), RectCmd({100, 50, 200, 100}, kRed)};
    backend->RunFrame();
    const std::vector<std::uint8_t> png = backend->ScreenshotPng();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin(), png.begin() + 4), "\x89PNG");
    const auto path = scratch / "shots" / "bytes.png";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const Image img = engine::sdl::LoadPicture(path.string());
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    EXPECT_TRUE(Near(img.At(150, 100), kRed));
    EXPECT_TRUE(Near(img.At(640, 500), kBlue));
    EXPECT_TRUE(engine::sdl::EncodePng(Image{}).empty());  // no frame: refused, with the reason logged
    EXPECT_EQ(log.Problems().size(), 1u);
}

TEST_F(RenderTest, SpriteWithoutPictureIsAPlaceholderInItsNameColour) {
    Open();
    commands = {RectCmd({0, 0, 1280, 720}, {0, 0, 0, 1}), SpriteCmd("no_such_crop", {200, 200, 120, 120}),
                SpriteCmd("another_crop", {400, 200, 120, 120})};
    const Image img = Render();
    EXPECT_EQ(backend->LastStats().placeholders, 2);
    EXPECT_FALSE(backend->HasPicture("no_such_crop"));
    // Sampled along the left edge, clear of the rounded corners and of the label in the middle.
    EXPECT_TRUE(Near(img.At(206, 260), engine::sdl::PlaceholderColor("no_such_crop")));
    EXPECT_TRUE(Near(img.At(406, 260), engine::sdl::PlaceholderColor("another_crop")));
    EXPECT_NE(engine::sdl::PlaceholderColor("no_such_crop"), engine::sdl::PlaceholderColor("another_crop"));
    // The label is drawn over the middle: some pixel there differs from the fill.
    bool labelled = false;
    for (int x = 220; x < 300 && !labelled; ++x)
        labelled = !Near(img.At(x, 260), engine::sdl::PlaceholderColor("no_such_crop"), 40);
    EXPECT_TRUE(labelled);
    // The corner is rounded off: the very corner shows the background.
    EXPECT_TRUE(Near(img.At(200, 200), {0, 0, 0, 1}));
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(RenderTest, PlaceholderLabelIsTheLastPartOfTheNameShortened) {
    EXPECT_EQ(engine::sdl::PlaceholderLabel("farming/grass"), "grass");
    EXPECT_EQ(engine::sdl::PlaceholderLabel("watering_can_gold"), "watering");
    EXPECT_EQ(engine::sdl::PlaceholderLabel("tiles/"), "?");
}

TEST_F(RenderTest, PictureIsDrawnTintedFilledAndRotated) {
    WriteSprite("leaf", {0, 255, 0, 255});
    WriteSprite("white", {255, 255, 255, 255});
    Open();
    auto half = SpriteCmd("white", {600, 100, 200, 100}, kRed);
    half.fill = 0.5f;
    auto turned = SpriteCmd("white", {900, 300, 200, 40});
    turned.rotation = 90;  // a tall strip about the same centre (1000, 320)
    commands = {RectCmd({0, 0, 1280, 720}, kBlue), SpriteCmd("leaf", {100, 100, 100, 100}),
                SpriteCmd("leaf", {300, 100, 100, 100}, {1, 1, 1, 0.5f}), half, turned};
    const Image img = Render();
    EXPECT_TRUE(backend->HasPicture("leaf"));
    EXPECT_EQ(backend->LastStats().pictures, 4);
    EXPECT_EQ(backend->LastStats().placeholders, 0);
    EXPECT_TRUE(Near(img.At(150, 150), kGreen));
    EXPECT_TRUE(Near(img.At(350, 150), {0, 0.5f, 0.5f, 1}));  // half transparent over blue
    EXPECT_TRUE(Near(img.At(650, 150), kRed));                // tinted, left half shown
    EXPECT_TRUE(Near(img.At(750, 150), kBlue));               // right half not filled
    EXPECT_TRUE(Near(img.At(1000, 400), {1, 1, 1, 1}));       // rotated strip reaches up
    EXPECT_TRUE(Near(img.At(920, 320), kBlue));               // and no longer reaches sideways
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(RenderTest, OutlineRectDrawsOnlyTheBorder) {
    Open();
    auto frame = RectCmd({100, 100, 100, 100}, kRed);
    frame.outline = true;
    commands = {RectCmd({0, 0, 1280, 720}, kBlue), frame};
    const Image img = Render();
    EXPECT_TRUE(Near(img.At(100, 150), kRed));
    EXPECT_TRUE(Near(img.At(150, 199), kRed));
    EXPECT_TRUE(Near(img.At(150, 150), kBlue));
}

TEST_F(RenderTest, TextIsAlignedAndWrappedInsideItsRect) {
    Open();
    commands = {RectCmd({0, 0, 1280, 720}, {0, 0, 0, 1}), TextCmd("Left", {100, 600, 400, 60}),
                TextCmd("Right", {100, 500, 400, 60}, engine::HAlign::Right),
                TextCmd("a few words that cannot fit on one line", {100, 100, 160, 300})};
    const Image img = Render();
    const auto [leftLo, leftHi] = LitSpan(img, 600, 660);
    EXPECT_GE(leftLo, 100);
    EXPECT_LT(leftLo, 110);
    EXPECT_LT(leftHi, 300);
    const auto [rightLo, rightHi] = LitSpan(img, 500, 560);
    EXPECT_GT(rightLo, 300);
    EXPECT_LE(rightHi, 500);
    EXPECT_GT(rightHi, 490);
    // Wrapped: lines stay within the 160 px width and stack downwards from the top of the rect.
    const auto [wrapLo, wrapHi] = LitSpan(img, 100, 400);
    EXPECT_GE(wrapLo, 100);
    EXPECT_LE(wrapHi, 260);
    int litRows = 0;
    for (int y = 100; y < 400; ++y) litRows += LitSpan(img, y, y + 1).second >= 0 ? 1 : 0;
    EXPECT_GT(litRows, 3 * 20);  // several lines of about 20 lit rows each
    EXPECT_TRUE(log.Problems().empty());
}

// A line inside an align tag is aligned within the label's box, the way the shop centres an item's name over its
// left-aligned description; the lines after the tag keep the label's alignment.
TEST_F(RenderTest, ALineInsideAnAlignTagIsAlignedInTheBoxAndTheRestKeepsTheLabels) {
    Open();
    auto label = TextCmd("Name", {100, 300, 600, 200});
    label.runs.front().align = engine::HAlign::Center;
    label.runs.front().bold = true;
    label.runs.push_back({"\nthe description, left", {1, 1, 1, 1}, false, {}, {}});
    commands = {RectCmd({0, 0, 1280, 720}, {0, 0, 0, 1}), label};
    const Image img = Render();
    int firstTop = -1;  // the first lit row from the top of the box down, y up
    for (int y = 500; y > 300 && firstTop < 0; --y)
        if (LitSpan(img, y, y + 1).second >= 0) firstTop = y;
    ASSERT_GT(firstTop, 0);
    const auto [nameLo, nameHi] = LitSpan(img, firstTop - 12, firstTop + 1);
    EXPECT_NEAR((nameLo + nameHi) / 2.0, 400, 4) << "centred in the 600 px box";
    const auto [restLo, restHi] = LitSpan(img, 300, firstTop - 24);
    EXPECT_GE(restLo, 100);
    EXPECT_LT(restLo, 110) << "the description stays left";
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(RenderTest, TextIsRenderedOnceAndThenReusedFromTheCache) {
    Open();
    commands = {TextCmd("Gold 120", {100, 100, 300, 40}), TextCmd("Gold 120", {100, 300, 300, 40})};
    backend->RunFrame();
    EXPECT_EQ(backend->LastStats().texts, 2);
    EXPECT_EQ(backend->LastStats().textCacheMisses, 1);
    commands[0].runs[0].color.a = 0.5f;  // a fade keeps the texture
    backend->RunFrame();
    EXPECT_EQ(backend->LastStats().textCacheMisses, 0);
    commands[0].runs[0].text = "Gold 121";
    backend->RunFrame();
    EXPECT_EQ(backend->LastStats().textCacheMisses, 1);
}

TEST_F(RenderTest, MissingFontIsOneLoggedErrorAndNoText) {
    Open([](engine::sdl::BackendOptions& o) { o.fontDir = "/nonexistent/fonts"; });
    commands = {RectCmd({0, 0, 1280, 720}, {0, 0, 0, 1}), TextCmd("Hello", {100, 100, 300, 60}),
                SpriteCmd("label_me", {400, 100, 120, 120})};
    backend->RunFrame();
    const Image img = Render();
    EXPECT_EQ(LitSpan(img, 100, 160).second, -1);
    EXPECT_EQ(backend->LastStats().placeholders, 1);  // the shape is still drawn, only its label is missing
    EXPECT_EQ(log.Problems(),
              std::vector<std::string>{engine::sdl::texts::FontMissing("/nonexistent/fonts/DejaVuSans.ttf")});
}

TEST_F(RenderTest, UnreadablePictureFallsBackToThePlaceholderWithAnError) {
    std::filesystem::create_directories(scratch / "data" / "sprites");
    { std::ofstream(scratch / "data" / "sprites" / "broken.png") << "not a png"; }
    Open();
    commands = {SpriteCmd("broken", {100, 100, 100, 100})};
    backend->RunFrame();
    EXPECT_EQ(backend->LastStats().placeholders, 1);
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_NE(log.Problems()[0].find("Sprite picture could not be loaded: "), std::string::npos);
    backend->RunFrame();
    EXPECT_EQ(log.Problems().size(), 1u);  // tried once, not every frame
}

TEST_F(RenderTest, APlaceholderIsBakedOncePerNameSizeAndColourAndAFadeReusesIt) {
    Open();
    commands = {SpriteCmd("no_such_crop", {200, 200, 120, 120}), SpriteCmd("no_such_crop", {400, 200, 120, 120})};
    backend->RunFrame();
    EXPECT_EQ(backend->LastStats().placeholders, 2);
    EXPECT_EQ(backend->LastStats().placeholderMisses, 1);  // two copies of one shape
    const struct {
        const char* change;
        std::function<void()> apply;
        int misses;
    } steps[] = {
        {"the same frame again", [] {}, 0},
        {"a fade", [&] { commands[0].color.a = 0.4f; }, 0},
        {"moved", [&] { commands[0].rect.x = 600; }, 0},
        {"a new size", [&] { commands[1].rect.width = 90; }, 1},
        {"a tint",
         [&] {
             commands[0].color = {1, 0.5f, 0.5f, 1};
         },
         1},
        {"a new name", [&] { commands[0].sprite = "another_crop"; }, 1},
    };
    for (const auto& step : steps) {
        step.apply();
        backend->RunFrame();
        EXPECT_EQ(backend->LastStats().placeholderMisses, step.misses) << step.change;
        EXPECT_EQ(backend->LastStats().placeholders, 2) << step.change;
    }
}

TEST_F(RenderTest, ASteadyPictureLooksTheSameOnceItIsBakedAtItsDrawnSizeAndTint) {
    // Left half opaque green, right half see-through, so blending shows wherever the picture lets it.
    Image half{8, 8, std::vector<Pixel>(64, Pixel{0, 255, 0, 255})};
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) half.pixels[static_cast<std::size_t>(y * 8 + x)] = {255, 255, 255, 0};
    ASSERT_TRUE(engine::sdl::SavePicture(half, (scratch / "data" / "sprites" / "half.png").string()));
    WriteSprite("white", {255, 255, 255, 255});
    Open();
    auto part = SpriteCmd("white", {700, 400, 200, 100}, {1, 0.5f, 0, 1});
    part.fill = 0.25f;
    commands = {RectCmd({0, 0, 1280, 720}, kBlue),
                SpriteCmd("half", {100, 100, 200, 200}),                    // scaled, with see-through pixels
                SpriteCmd("half", {400, 100, 200, 200}, {1, 1, 1, 0.5f}),   // and faded
                SpriteCmd("white", {700, 100, 100, 100}, {1, 0, 0, 1}),     // opaque, tinted
                SpriteCmd("white", {900, 100, 100, 100}, {1, 1, 1, 0.5f}),  // opaque, faded
                part};
    const Image first = Render();
    EXPECT_EQ(backend->LastStats().variantsBaked, 0);
    (void)Render();
    EXPECT_EQ(backend->LastStats().variantsBaked, 5);
    const Image baked = Render();
    EXPECT_EQ(backend->LastStats().variantsBaked, 0);
    ASSERT_EQ(first.pixels.size(), baked.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < first.pixels.size(); ++i) {
        const Pixel a = first.pixels[i], b = baked.pixels[i];
        if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) ++differing;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Near(baked.At(150, 150), kGreen));
    EXPECT_TRUE(Near(baked.At(250, 150), kBlue));  // the see-through half still blends
    EXPECT_TRUE(Near(baked.At(450, 150), {0, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(baked.At(550, 150), kBlue));
    EXPECT_TRUE(Near(baked.At(750, 150), kRed));
    EXPECT_TRUE(Near(baked.At(950, 150), {0.5f, 0.5f, 1, 1}));
    EXPECT_TRUE(Near(baked.At(720, 450), {1, 0.5f, 0, 1}));  // the filled quarter
    EXPECT_TRUE(Near(baked.At(760, 450), kBlue));
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(RenderTest, APictureLargerThanTheScreenKeepsItsPlaceWhereItCrossesTheEdges) {
    // Four quadrants; drawn 1480 by 920 from (-100, -100), the quadrants meet near the screen's (640, 360)
    // (the renderer's fixed-point stepping moves the seam by a few pixels, the same way on every path).
    Image quads{2, 2, {Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}, Pixel{0, 0, 255, 255}, Pixel{255, 255, 255, 255}}};
    ASSERT_TRUE(engine::sdl::SavePicture(quads, (scratch / "data" / "sprites" / "quads.png").string()));
    Open();
    commands = {SpriteCmd("quads", {-100, -100, 1480, 920})};
    for (int frame = 0; frame < 3; ++frame) {  // drawn directly, then from its baked variant
        const Image img = Render();
        EXPECT_TRUE(Near(img.At(625, 375), kRed)) << frame;  // the picture's top row is the upper half
        EXPECT_TRUE(Near(img.At(655, 375), kGreen)) << frame;
        EXPECT_TRUE(Near(img.At(625, 345), kBlue)) << frame;
        EXPECT_TRUE(Near(img.At(655, 345), {1, 1, 1, 1})) << frame;
        EXPECT_TRUE(Near(img.At(0, 0), kBlue)) << frame;
        EXPECT_TRUE(Near(img.At(1279, 719), kGreen)) << frame;
    }
}

TEST_F(RenderTest, ATranslucentRectBlendsOverWhatIsUnderItAlsoAcrossTheEdge) {
    Open();
    commands = {RectCmd({0, 0, 1280, 720}, kBlue), RectCmd({-50, 600, 400, 300}, {1, 0, 0, 0.5f}),
                RectCmd({500, 100, 100, 100}, {1, 0, 0, 1})};
    const Image img = Render();
    EXPECT_TRUE(Near(img.At(0, 700), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(img.At(349, 600), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(img.At(350, 600), kBlue));
    EXPECT_TRUE(Near(img.At(550, 150), kRed));
}

TEST_F(RenderTest, ATextsColourIsItsRunsColourNotMultipliedByTheCommandsAgain) {
    Open();
    auto grey = TextCmd("Grey words", {100, 100, 400, 60});
    grey.runs[0].color = {0.5f, 0.5f, 0.5f, 1};
    grey.color = grey.runs[0].color;  // widgets put the label's colour in both
    commands = {RectCmd({0, 0, 1280, 720}, {0, 0, 0, 1}), grey};
    const Image img = Render();
    int brightest = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 500; ++x) brightest = std::max(brightest, int(img.At(x, y).r));
    EXPECT_NEAR(brightest, 128, 3);
}

TEST_F(RenderTest, AScreenshotIsTheLastShownFrameEvenWhenTakenWhileTheNextOneRuns) {
    Open();
    EXPECT_TRUE(backend->ReadPixels().Empty());  // nothing shown yet
    commands = {RectCmd({0, 0, 1280, 720}, kRed), SpriteCmd("no_such_crop", {200, 200, 120, 120})};
    backend->RunFrame();
    const engine::sdl::PresentStats shown = backend->LastStats();
    // A share capture runs from a component's per-frame call, before the frame lays out its own commands.
    Image during;
    const int hook = engine.AddPhaseHook(engine::Phase::Update, [&] { during = backend->ReadPixels(); });
    commands = {RectCmd({0, 0, 1280, 720}, kGreen)};
    backend->RunFrame();
    engine.RemovePhaseHook(hook);
    ASSERT_FALSE(during.Empty());
    EXPECT_TRUE(Near(during.At(640, 600), kRed));
    EXPECT_TRUE(Near(during.At(206, 260), engine::sdl::PlaceholderColor("no_such_crop")));
    EXPECT_EQ(shown.placeholders, 1);
    EXPECT_EQ(backend->LastStats().rects, 1);  // reading back leaves the shown frame's figures alone
    EXPECT_TRUE(Near(backend->ReadPixels().At(640, 600), kGreen));
}

}  // namespace
}  // namespace sdl_tests
