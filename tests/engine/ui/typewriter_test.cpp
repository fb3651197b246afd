// The typewriter: what a label reads after each step (tags whole and balanced), its clock, skip and event.
#include "engine/ui/typewriter.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

using engine::Typewriter;

TEST(TypewriterRevealTest, Table) {
    struct Case {
        const char* text;
        int steps;
        const char* expected;
    };
    // A step is one visible unit: a letter, a space, a line break, a <br> or a whole sprite; other
    // tags cost none. The five steps into "Name" and its line break are four letters and the
    // break. The two bytes of \xc3\xa9 count as one character, so text is never cut inside it.
    // Tags still open at the cut are closed in lower case, which is why <B> ends with </b>.
    const Case cases[] = {
        {"Hello", 0, ""},
        {"Hello", 2, "He"},
        {"Hello", 5, "Hello"},
        {"Hello", 9, "Hello"},
        {"<b>Hi</b> you", 0, ""},
        {"<b>Hi</b> you", 1, "<b>H</b>"},
        {"<b>Hi</b> you", 2, "<b>Hi</b>"},
        {"<b>Hi</b> you", 3, "<b>Hi</b> "},
        {"<color=#FF0000>a</color>b", 1, "<color=#FF0000>a</color>"},
        {"<align=center><b>Name</b></align>\nrest", 2, "<align=center><b>Na</b></align>"},
        {"<align=center><b>Name</b></align>\nrest", 5, "<align=center><b>Name</b></align>\n"},
        {"a<sprite=coin>b", 1, "a"},
        {"a<sprite=coin>b", 2, "a<sprite=coin>"},
        {"a < b", 3, "a <"},
        {"<3 you", 2, "<3"},
        {"h\xc3\xa9llo", 2, "h\xc3\xa9"},
        {"x<br>y", 1, "x"},
        {"x<br>y", 2, "x<br>y"},
        {"<B>up</B>", 1, "<B>u</b>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Typewriter::Reveal(c.text, c.steps), c.expected) << c.text << " / " << c.steps;

    // H, i, the space, the sprite and the exclamation mark make five; a pair of tags around
    // nothing makes none.
    EXPECT_EQ(Typewriter::StepCount("<b>Hi</b> <sprite name=\"coin\">!"), 5);
    EXPECT_EQ(Typewriter::StepCount("<b></b>"), 0);
}

// Gives each test a fresh typewriter and records what it does: written keeps every text passed to
// the writer, in order, and showed counts the finished event.
class TypewriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw = h.engine.CreateObject("Dialog")->AddComponent<Typewriter>();
        tw->charactersPerSecond = 10;
        tw->SetWriter([this](const std::string& s) { written.push_back(s); });
        tw->onTextShowed.AddListener([this] { ++showed; });
    }
    testing_support::Harness h;
    Typewriter* tw = nullptr;
    std::vector<std::string> written;
    int showed = 0;
};

TEST_F(TypewriterTest, TypesAtItsSpeedAndReportsOnce) {
    tw->ShowText("<b>Hey</b>");
    EXPECT_TRUE(tw->IsTyping());
    // ShowText itself writes the empty text before any step, so this entry counts in the sizes
    // checked below.
    EXPECT_EQ(written, std::vector<std::string>{""});
    h.Step(5);
    EXPECT_EQ(written.size(), 1u);  // 10 per second: nothing new before 0.1 s
    h.Step();
    EXPECT_EQ(written.back(), "<b>H</b>");
    h.Step(6);
    EXPECT_EQ(written.back(), "<b>He</b>");
    EXPECT_EQ(showed, 0);
    h.Step(6);
    EXPECT_EQ(written.back(), "<b>Hey</b>");
    EXPECT_EQ(showed, 1);
    EXPECT_FALSE(tw->IsTyping());
    h.Step(30);
    EXPECT_EQ(showed, 1);
    // The empty text plus one write for each of the three letters; the 30 idle steps added none.
    EXPECT_EQ(written.size(), 4u);
}

TEST_F(TypewriterTest, SkipShowsEverythingAtOnce) {
    tw->ShowText("A long line");
    // Seven steps are enough for one character only, so Skip has to complete a line that is partly
    // typed.
    h.Step(7);
    tw->Skip();
    EXPECT_EQ(written.back(), "A long line");
    EXPECT_EQ(showed, 1);
    EXPECT_FALSE(tw->IsTyping());
    tw->Skip();  // not typing: nothing
    h.Step(60);
    EXPECT_EQ(showed, 1);

    // A new line starts over.
    tw->ShowText("Next");
    EXPECT_TRUE(tw->IsTyping());
    EXPECT_EQ(written.back(), "");
}

TEST_F(TypewriterTest, EmptyTextShowsAtOnce) {
    // With nothing to type, the event comes from ShowText itself, without a step of the engine.
    tw->ShowText("");
    EXPECT_EQ(showed, 1);
    EXPECT_FALSE(tw->IsTyping());
    EXPECT_EQ(written, std::vector<std::string>{""});
}

}  // namespace
