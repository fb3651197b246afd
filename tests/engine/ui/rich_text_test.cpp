// Rich-text tags of labels become the runs the backend draws.
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::HAlign;
using engine::TextRun;

namespace {

// One run as a table row expects it. The defaults describe plain text: no sprite, not bold, opaque
// black, no alignment. Arguments are positional, so a row fills in every field before the one it
// needs: {"b", "", true} passes an empty sprite to reach bold.
struct Expected {
    Expected(std::string t, std::string s = "", bool b = false, Color c = {0, 0, 0, 1}, std::optional<HAlign> a = {})
        : text(std::move(t)), sprite(std::move(s)), bold(b), color(c), align(a) {}
    std::string text;
    std::string sprite;
    bool bold;
    Color color;
    std::optional<HAlign> align;
};

struct Case {
    std::string input;
    std::vector<Expected> runs;
};

// Passed to the parser as the label's own colour and equal to the default colour of Expected, so a
// row without a colour expects the label's.
constexpr Color kBlack{0, 0, 0, 1};

TEST(RichText, TagsBecomeRuns) {
    // The set gives numbered sprite tags their names, counted from zero: <sprite=1> becomes
    // "cash", while <sprite=7> is past the end and keeps "7" as its name.
    engine::TextSpriteSet() = {"coin", "cash"};
    const std::vector<Case> cases = {
        {"plain", {{"plain"}}},
        {"", {}},
        {"a<b>b</b>c", {{"a"}, {"b", "", true}, {"c"}}},
        {"<color=#FF0000>r</color>", {{"r", "", false, {1, 0, 0, 1}}}},
        {"<color=#00FF0080>g</color>", {{"g", "", false, {0, 1, 0, 128.0f / 255.0f}}}},
        {"<color=red>x</color>y", {{"x", "", false, {1, 0, 0, 1}}, {"y"}}},
        {"<b><color=#0000FF>i</color>o</b>", {{"i", "", true, {0, 0, 1, 1}}, {"o", "", true}}},
        {"Pay <sprite name=coin> 5", {{"Pay "}, {"", "coin"}, {" 5"}}},
        {"<sprite name=\"cash\">", {{"", "cash"}}},
        {"<sprite=1><sprite=7>", {{"", "cash"}, {"", "7"}}},
        {"<align=center><b>Name</b></align> rest", {{"Name", "", true, kBlack, HAlign::Center}, {" rest"}}},
        {"1 < 2 <b>x</b>", {{"1 < 2 "}, {"x", "", true}}},
        {"</b>odd", {{"</b>odd"}}},
        {"<i>it</i>", {{"<i>it</i>"}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>"}}},
        {"<b>open", {{"open", "", true}}},
        {"a\nb", {{"a\nb"}}},
    };
    std::vector<TextRun> runs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        engine::ParseRichText(c.input, kBlack, runs);
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << i;
            EXPECT_EQ(runs[i].sprite, c.runs[i].sprite) << i;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << i;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << i;
            EXPECT_EQ(runs[i].align, c.runs[i].align) << i;
        }
    }
    // The set is shared state that outlives this test, so the names are taken out again.
    engine::TextSpriteSet().clear();
}

TEST(RichText, ColourTagsFadeWithTheLabel) {
    std::vector<TextRun> runs;
    // The tag's white is opaque, yet its run takes on the label's alpha of 0.5. The run after the
    // tag returns to the label's colour.
    engine::ParseRichText("<color=#FFFFFF>w</color>k", Color{0, 0, 0, 0.5f}, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(runs[1].color, (Color{0, 0, 0, 0.5f}));
}

}  // namespace
