// The framework utilities: integer and float draws on scripted bytes, vector and boolean draws, list picks, child
// ordering, get-or-add and the null tests.
#include "kaddo/kaddo_utils.h"

#include <climits>
#include <cmath>
#include <deque>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kaddo/item_lists.h"
#include "support/harness.h"

namespace Torvane::Kaddo {
namespace {

using engine::LogLevel;
using testing_support::Harness;
using Lines = std::vector<std::string>;

/// Scripts the cryptographic bytes as 32-bit little-endian draws and counts what was read.
class ScriptedBytesTest : public ::testing::Test {
protected:
    // Replaces the byte source for the whole class, not just for this fixture, so TearDown has to
    // undo it. Reading past the script fails the test; the ASSERT returns from the lambda alone,
    // before front() would touch an empty queue.
    void SetUp() override {
        KaddoUtils::SetByteSource([this](std::uint8_t* out, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_FALSE(bytes.empty()) << "more bytes drawn than scripted";
                out[i] = bytes.front();
                bytes.pop_front();
                ++consumed;
            }
        });
    }
    // The installed lambda holds a pointer to this fixture, which is about to be destroyed. An
    // empty source takes it out, so later tests do not call into a dead object.
    void TearDown() override { KaddoUtils::SetByteSource({}); }
    // Appends four bytes per draw, lowest first: 13 is queued as 0D 00 00 00. Bytes still waiting
    // from an earlier script would be read before these.
    void Script(std::vector<std::uint32_t> draws) {
        for (std::uint32_t r : draws)
            for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<std::uint8_t>(r >> (8 * b)));
    }

    Harness h;
    std::deque<std::uint8_t> bytes;
    // Counted in bytes, so one 32-bit draw adds 4 and a rejected draw counts as well.
    std::size_t consumed = 0;
};

TEST_F(ScriptedBytesTest, IntegerDrawsRejectTheIncompleteLastBlockAndAcceptBoundsInEitherOrder) {
    // The result is the lower bound plus the draw modulo the width, with the upper bound left out:
    // for 10 and 3 the width is 7, 13 % 7 is 6, and 3 + 6 gives 9. Draws past the last full
    // multiple of the width are rejected to keep the values equally likely. For width 3 that
    // multiple is 4294967295, so 0xFFFFFFFF is thrown away and the following 4 gives 1. Equal
    // bounds return at once without reading.
    struct Case {
        int min, max;
        std::vector<std::uint32_t> draws;
        int result;
        std::size_t bytesRead;
    } cases[] = {
        {5, 5, {}, 5, 0},
        {10, 3, {0}, 3, 4},
        {10, 3, {13}, 9, 4},
        {0, 1, {0xDEADBEEF}, 0, 4},
        {-300, 300, {599}, 299, 4},
        {-300, 300, {600}, -300, 4},
        {0, 3, {0xFFFFFFFF, 4}, 1, 8},  // 0xFFFFFFFF lies in the incomplete block of width 3
        {0, 4, {0xFFFFFFFF}, 3, 4},     // a power of two rejects nothing
        {INT_MIN, INT_MAX, {0xFFFFFFFF, 0xFFFFFFFE}, INT_MAX - 1, 8},  // the widest width, taken in 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range " << c.min << ".." << c.max);
        // Leftovers of a failed case would otherwise feed the next one and make it fail too.
        bytes.clear();
        consumed = 0;
        Script(c.draws);
        EXPECT_EQ(KaddoUtils::RandomRange(c.min, c.max), c.result);
        EXPECT_EQ(consumed, c.bytesRead);
        // Together with the byte count this shows that the draw took exactly the scripted values,
        // rejected ones included.
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(ScriptedBytesTest, FloatDrawsCutTheBoundsToThousandthsInSinglePrecision) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Bounds are multiplied by 1000 and cut towards zero, an integer is drawn between them, and
    // the result is divided by 1000. For 0.5 to 1.5 the range is 500 to 1500, so a draw of 999
    // gives 1499 and then 1.499. The upper bound itself is not reached.
    struct Case {
        float min, max;
        std::uint32_t draw;
        float result;
    } cases[] = {
        {0.7f, 0.9f, 0, 0.7f},  // 0.7f * 1000 is 700 in float; widened to double it would cut to 699
        {1.5f, 0.5f, 0, 0.5f},        {0.5f, 1.5f, 999, 1.499f},
        {-0.0005f, 0.0015f, 7, 0.0f},                        // the bounds cut to 0 and 1
        {0.2519f, 0.9f, 0, 0.251f},   {nan, 1.0f, 0, 0.0f},  // NaN counts as 0
        {1e10f, 0.0f, 5, 0.005f},                            // saturates to the int range instead of wrapping
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range " << c.min << ".." << c.max);
        bytes.clear();
        Script({c.draw});
        EXPECT_EQ(KaddoUtils::RandomRange(c.min, c.max), c.result);
    }
    Script({0});
    // The vector overloads read x as one bound and y as the other.
    EXPECT_EQ(KaddoUtils::RandomRange(engine::Vec2{0.7f, 0.9f}), 0.7f);
    Script({4});
    // The bounds may be reversed here too: the width is 7, and 3 + 4 gives 7.
    EXPECT_EQ(KaddoUtils::RandomRange(Vector2Int{10, 3}), 7);
}

TEST_F(ScriptedBytesTest, TheSphereDrawsXYZInOrderAndReachesTheCubesCorners) {
    // For radius 1 an axis runs from -1000 to 1000 thousandths, a width of 2000. The draws give
    // 999, -1000 and 500, a point about 1.5 from the centre, so the radius limits the axes and not
    // the distance.
    Script({1999, 0, 1500});
    const engine::Vec3 p = KaddoUtils::RandomInsideSphere(1);
    EXPECT_EQ(p, (engine::Vec3{0.999f, -1.0f, 0.5f}));

    // Reset because the sphere's three draws have already been counted.
    consumed = 0;
    Script({0, 1999, 1000});
    EXPECT_EQ(KaddoUtils::RandomInsideCircle(1), (engine::Vec2{-1.0f, 0.999f}));
    EXPECT_EQ(consumed, 12u);  // three draws, z dropped

    Script({0, 1000, 1999});  // a negative radius crosses the clamp's bounds: every axis ends at 1
    EXPECT_EQ(KaddoUtils::RandomInsideSphere(-1), (engine::Vec3{1, 1, 1}));
}

TEST_F(ScriptedBytesTest, BooleansComeUpTrue51TimesIn100AndIndicesStayInTheList) {
    // A draw is reduced modulo 100 and counts as true up to 50, which makes 51 values out of 100.
    // Hence 50 is true, 51 is false, 150 becomes 50 and gives 1, and 99 gives 0.
    Script({50, 51, 150, 99});
    EXPECT_TRUE(KaddoUtils::RandomBool());
    EXPECT_FALSE(KaddoUtils::RandomBool());
    EXPECT_EQ(KaddoUtils::RandomBoolInt(), 1);
    EXPECT_EQ(KaddoUtils::RandomBoolInt(), 0);

    consumed = 0;
    // For an empty list the answer is 0, which is no valid index there, so a caller has to check
    // for emptiness before using it.
    EXPECT_EQ(KaddoUtils::RandomIndex(std::vector<int>{}), 0);
    EXPECT_EQ(consumed, 0u);
    Script({5});
    // 5 % 3 is 2, the last valid index.
    EXPECT_EQ(KaddoUtils::RandomIndex(std::vector<int>{1, 2, 3}), 2);
}

TEST_F(ScriptedBytesTest, RandomPicksFromListsAndTheirEmptyCases) {
    InventoryItem a({.ItemName = "A"}), b({.ItemName = "B"});
    Script({1});
    EXPECT_EQ(KaddoUtils::GetRandomValue(std::vector<InventoryItem*>{&a, &b}), &b);

    // An empty list yields the element type's zero value: null for pointers and 0 for integers. An
    // int caller cannot tell that 0 from a picked one; the logged error is the sign.
    EXPECT_EQ(KaddoUtils::GetRandomValue(std::vector<InventoryItem*>{}), nullptr);
    EXPECT_EQ(KaddoUtils::GetRandomValue(std::vector<int>{}), 0);
    const std::string none(texts::NoRandomElement);
    EXPECT_EQ(h.log.Messages(LogLevel::Error), (Lines{none, none}));

    InventoryItemList list;
    // Four entries and a draw of 2 select the third, which is a again; an item listed twice is
    // twice as likely to come up.
    Script({2});
    list.Items = {&a, &b, &a, &b};
    EXPECT_EQ(list.RandomItem(), &a);
    // An empty list gives nothing, says so once and draws nothing.
    list.Items.clear();
    // The two errors from the empty picks above would otherwise be counted against the list.
    h.log.Clear();
    consumed = 0;
    EXPECT_EQ(list.RandomItem(), nullptr);
    EXPECT_EQ(h.log.Messages(LogLevel::Error), (Lines{std::string(texts::EmptyItemList)}));
    EXPECT_EQ(consumed, 0u);
}

// Runs without the scripted fixture, so these draws are random and the checks must hold for any
// outcome or fail with negligible probability.
TEST(KaddoUtilsTest, SystemDrawsCoverTheirWholeRangeAndNothingBeyond) {
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int v = KaddoUtils::RandomRange(-300, 300);
        ASSERT_GE(v, -300);
        ASSERT_LT(v, 300);
        seen.insert(v);
    }
    // With 20000 draws over 600 values, the chance of missing even one is around 2 in a million
    // million, so a smaller count points to a gap in the range.
    EXPECT_EQ(seen.size(), 600u);
    for (int i = 0; i < 2000; ++i) {
        const float f = KaddoUtils::RandomRange(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LT(f, 1.5f);
        // Floats come in steps of a thousandth, so scaling by 1000 must land on a whole number,
        // give or take rounding.
        ASSERT_NEAR(f * 1000.0f, std::round(f * 1000.0f), 1e-3f);
        const double d = KaddoUtils::Random();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

/// Counts its creation and enable calls.
class Recorder : public engine::Component {
public:
    // Both hooks share this one count, so 0 proves that neither has run.
    int calls = 0;

protected:
    void Awake() override { ++calls; }
    void OnEnable() override { ++calls; }
};

TEST(KaddoUtilsTest, ChildrenAreOrderedByNameIgnoringCaseFirst) {
    // Digits are compared as characters and not as numbers, so Item10 comes before Item2. The two
    // apples are equal when case is ignored, and the lower-case one is expected first.
    struct Case {
        Lines names, sorted;
    } cases[] = {
        {{"b", "a", "c"}, {"a", "b", "c"}},
        {{"Banana", "apple", "Apple"}, {"apple", "Apple", "Banana"}},
        {{"Item2", "Item10", "item1"}, {"item1", "Item10", "Item2"}},
    };
    for (const auto& c : cases) {
        // A new engine per case, so the container holds nothing but this case's children.
        Harness h;
        auto* container = h.engine.CreateObject("Grid");
        for (const auto& n : c.names) h.engine.CreateObject(n, container);
        KaddoUtils::SortChildrenByName(container);
        Lines after;
        for (auto* child : container->Children()) after.push_back(child->GetName());
        EXPECT_EQ(after, c.sorted);
    }
}

TEST(KaddoUtilsTest, SortingUnderAnInactiveContainerWakesAndMovesNothing) {
    Harness h;
    auto* container = h.engine.CreateObject("Grid");
    // Deactivated before the children exist, so adding the recorder does not wake it and its count
    // still stands at 0 when the sort begins.
    container->SetActive(false);
    auto* b = h.engine.CreateObject("b", container);
    auto* a = h.engine.CreateObject("a", container);
    b->localPosition = {10, 20};
    auto* recorder = b->AddComponent<Recorder>();
    KaddoUtils::SortChildrenByName(container);
    // b was created first, so finding a at the front shows that the sort really ran despite the
    // inactive container.
    EXPECT_EQ(container->Child(0), a);
    EXPECT_EQ(recorder->calls, 0);
    EXPECT_EQ(b->localPosition, (engine::Vec3{10, 20}));

    KaddoUtils::SortChildrenByName(nullptr);
    // The whole list of problems is compared, so this also shows that the sort above logged none.
    EXPECT_EQ(h.log.Problems(), (Lines{std::string(texts::SortWithoutContainer)}));
}

TEST(KaddoUtilsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    Harness h;
    auto* object = h.engine.CreateObject("Row");
    auto* added = KaddoUtils::GetOrAddComponent<Recorder>(object);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(KaddoUtils::GetOrAddComponent<Recorder>(object), added);
    // Given a component instead of an object, the lookup works on the object it is attached to, so
    // the recorder finds itself.
    EXPECT_EQ(KaddoUtils::GetOrAddComponent<Recorder>(added), added);
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 1u);
    // A bare nullptr would not say whether the object or the component overload is meant; the cast
    // decides it.
    EXPECT_EQ(KaddoUtils::GetOrAddComponent<Recorder>(static_cast<engine::SceneObject*>(nullptr)), nullptr);
}

TEST(KaddoUtilsTest, NullTestsLogTheirExactLines) {
    Harness h;
    auto* box = h.engine.CreateObject("Box");
    // Held through a handle because the object is about to be destroyed; after the frame ends the
    // handle yields null instead of a stale pointer.
    engine::Handle<engine::SceneObject> gone = h.engine.CreateObject("Gone");
    h.engine.Destroy(gone.Get());
    EXPECT_FALSE(KaddoUtils::IsNull(gone));  // a destroyed object still exists until the frame ends
    h.Step();
    // The check before the step found a live object and so logged a warning, which must not leak
    // into the cases.
    h.log.Clear();

    struct Case {
        // Meeting the unexpected state is what gets logged: a warning when IsNull finds a live
        // object, but an info line when IsNotNull finds null.
        bool isNull;  ///< IsNull, else IsNotNull
        const engine::Object* check;
        // Passed to IsNotNull alone. An empty label selects the general wording, and a filled one
        // is quoted in the line.
        std::string label;
        bool result;
        LogLevel level;
        std::string line;  ///< empty: nothing logged
    } cases[] = {
        {true, nullptr, "", true, LogLevel::Info, ""},
        {true, gone.Get(), "", true, LogLevel::Info, ""},
        {true, box, "", false, LogLevel::Warning, "Object Box was not null! Checked for IsNull."},
        {false, box, "Box", true, LogLevel::Info, ""},
        {false, nullptr, "", false, LogLevel::Info, "Object check was null! Checked for IsNotNull."},
        {false, gone.Get(), "Last Selected Crafting Item", false, LogLevel::Info,
         "Object check for Last Selected Crafting Item failed! The value was null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        h.log.Clear();
        EXPECT_EQ(c.isNull ? KaddoUtils::IsNull(c.check) : KaddoUtils::IsNotNull(c.check, c.label), c.result);
        if (c.line.empty()) {
            // Entries of all levels are checked, so the expected answer must be completely silent.
            EXPECT_TRUE(h.log.Entries().empty());
        } else {
            // Exactly one line is required, and the test stops here before reading an entry that
            // does not exist.
            ASSERT_EQ(h.log.Entries().size(), 1u);
            EXPECT_EQ(h.log.Entries()[0].level, c.level);
            EXPECT_EQ(h.log.Entries()[0].message, c.line);
        }
    }
}

}  // namespace
}  // namespace Torvane::Kaddo
