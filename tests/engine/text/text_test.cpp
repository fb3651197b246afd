// Number text, rounding, saturation and case folding under the fixed culture.
#include "engine/text/text.h"

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine::text {
namespace {

// The two limits of a 32-bit int, at which the saturating functions stop.
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumberText, IntegerAndGroupedPatterns) {
    struct Case {
        std::int64_t value;
        const char* plain;
        const char* grouped;
    };
    // The sign takes no part in the grouping: -100000 has two full groups and gives "-100,000",
    // without a comma after the minus. The last value has no positive counterpart in 64 bits, so
    // formatting it by plain negation would overflow.
    const Case cases[] = {
        {0, "0", "0"},
        {7, "7", "7"},
        {999, "999", "999"},
        {1000, "1000", "1,000"},
        {-1234, "-1234", "-1,234"},
        {999999, "999999", "999,999"},
        {1234567, "1234567", "1,234,567"},
        {-100000, "-100000", "-100,000"},
        {2147483647, "2147483647", "2,147,483,647"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808", "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerText(c.value), c.plain) << c.value;
        EXPECT_EQ(GroupedText(c.value), c.grouped) << c.value;
    }
}

TEST(NumberText, FixedTwoRoundsTheExactBinaryValueHalfToEven) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0.00"},
        {1.0, "1.00"},
        {1500.0, "1500.00"},  // no grouping
        {1234567.891, "1234567.89"},
        {0.125, "0.12"},  // exact tie: to even
        {0.375, "0.38"},  // exact tie: to even (up)
        {-0.125, "-0.12"},
        {2.675, "2.67"},                      // stored as 2.67499999...
        {1.005, "1.00"},                      // stored as 1.00499999...
        {0.015625, "0.02"},                   // 0.015625 is exact and above the tie
        {static_cast<double>(1.1f), "1.10"},  // a float keeps its own exact value
        {-1.999, "-2.00"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FixedTwoText(c.value), c.text) << c.value;
}

TEST(NumberText, IgnoresTheProcessLocale) {
    // A locale with a decimal comma must not leak into the text; skip quietly where none is installed.
    const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Checked whether or not the locale was found; without it the call above changed nothing and
    // the expectations still hold.
    EXPECT_EQ(FixedTwoText(1234.5), "1234.50");
    EXPECT_EQ(GroupedText(1234567), "1,234,567");
    // The locale is state of the whole process, so it is set back to "C" for the tests that
    // follow.
    if (set) std::setlocale(LC_ALL, "C");
}

TEST(Rounding, HalfToEvenAndSaturation) {
    struct Case {
        double value;
        std::int32_t rounded;    ///< RoundHalfToEven
        std::int32_t truncated;  ///< SaturateToInt32
    };
    // Rounding goes to the nearest whole number and takes ties to the even one, while truncation
    // drops the fraction towards zero: -7.9 gives -8 and -7. 2147483647.6 would round to one above
    // the maximum, so it stops there. Infinities go to the limits and NaN gives 0.
    const Case cases[] = {
        {0.5, 0, 0},
        {1.5, 2, 1},
        {2.5, 2, 2},
        {3.5, 4, 3},
        {-0.5, 0, 0},
        {-1.5, -2, -1},
        {-2.5, -2, -2},
        {2.4999999, 2, 2},
        {2.5000001, 3, 2},
        {-7.9, -8, -7},
        {2147483647.4, kMax, kMax},
        {2147483647.6, kMax, kMax},
        {3e9, kMax, kMax},
        {-3e9, kMin, kMin},
        {-2147483648.4, kMin, kMin},
        {kInf, kMax, kMax},
        {-kInf, kMin, kMin},
        {kNaN, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
        EXPECT_EQ(SaturateToInt32(c.value), c.truncated) << c.value;
    }
    // Floats take the same path: their own exact value, not a decimal reading of it.
    EXPECT_EQ(RoundHalfToEven(2.5f), 2);
    // The largest float below one half. Adding 0.5 in float arithmetic would give exactly 1, so a
    // rounding done that way would fail here; the next value, 2^24 - 1, would likewise become
    // 16777216.
    EXPECT_EQ(RoundHalfToEven(0.49999997f), 0);
    EXPECT_EQ(RoundHalfToEven(16777215.0f), 16777215);
    EXPECT_EQ(SaturateToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateToInt32(3e9f), kMax);
}

TEST(Rounding, IntegerSaturationAndCheckedSums) {
    // A plain cast would keep the low 32 bits and give 705032704; saturation gives the limit on
    // the value's own side.
    EXPECT_EQ(SaturateToInt32(std::int64_t{5000000000}), kMax);
    EXPECT_EQ(SaturateToInt32(std::int64_t{-5000000000}), kMin);
    EXPECT_EQ(SaturateToInt32(std::int64_t{-42}), -42);

    // A sum that lands exactly on the limit is still a result; one step further gives nullopt
    // rather than a wrapped number.
    EXPECT_EQ(CheckedAdd(kMax - 1, 1), kMax);
    EXPECT_EQ(CheckedAdd(kMax, 1), std::nullopt);
    EXPECT_EQ(CheckedAdd(kMin, -1), std::nullopt);
    EXPECT_EQ(CheckedAdd(std::numeric_limits<std::int64_t>::max(), std::int64_t{1}), std::nullopt);

    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    // Operands of opposite sign cannot overflow, so this is the exact sum and not a limit.
    EXPECT_EQ(SaturatingAdd(kMax, kMin), -1);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}),
              std::numeric_limits<std::int64_t>::min());
}

TEST(CaseFolding, AsciiOnly) {
    EXPECT_EQ(ToLower("Seed TOOL"), "seed tool");
    EXPECT_EQ(ToUpper("seed"), "SEED");
    // Bytes outside ASCII pass through unchanged (a Turkish dotted I stays what it is).
    EXPECT_EQ(ToLower("\xC4\xB0"
                      "Z"),
              "\xC4\xB0"
              "z");
    EXPECT_TRUE(EqualsIgnoreCase("Carrot", "cARROT"));
    EXPECT_FALSE(EqualsIgnoreCase("Carrot", "Carrots"));
    EXPECT_FALSE(EqualsIgnoreCase("\xC3\x84", "\xC3\xA4"));  // Ä and ä differ beyond ASCII
    EXPECT_TRUE(ContainsIgnoreCase("Wooden Hoe (Clone)", "hoe"));
    EXPECT_TRUE(ContainsIgnoreCase("abc", ""));
    // The searched text is longer than the text itself, which is simply no match; the EndsWith
    // check with "e" covers the same edge for suffixes.
    EXPECT_FALSE(ContainsIgnoreCase("ab", "abc"));
    EXPECT_TRUE(StartsWith("SeedBag", "Seed"));
    EXPECT_FALSE(StartsWith("SeedBag", "seed"));
    // The third argument turns on case folding; without it the same comparison fails in the line
    // above.
    EXPECT_TRUE(StartsWith("SeedBag", "seed", true));
    EXPECT_TRUE(EndsWith("Hoe(Clone)", "(clone)", true));
    EXPECT_FALSE(EndsWith("e", "(Clone)"));
    // Neither order of "apple" and "APPLE" is less, so an ordered container using this comparison
    // treats them as one key. "apple" comes before "Banana" although 'B' has the smaller byte
    // value.
    LessIgnoreCase less;
    EXPECT_FALSE(less("apple", "APPLE"));
    EXPECT_FALSE(less("APPLE", "apple"));
    EXPECT_TRUE(less("apple", "Banana"));
}

}  // namespace
}  // namespace engine::text
