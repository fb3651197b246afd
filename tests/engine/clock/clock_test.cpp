// The date-time value, its fixed text form and the replaceable clock source.
#include "engine/clock/clock.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Shortens the dates below. An impossible date makes value() throw, so a typing mistake fails the
// test instead of comparing wrong values.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::From(y, mo, d, h, mi, s).value();
}

// Parsing accepts exactly the form that ToText writes; a near miss is refused, not repaired.
TEST(DateTime, TextRoundTripsAndParsingIsStrict) {
    struct Case {
        const char* text;
        bool valid;
    };
    // The refused rows cover days outside their month, months 0 and 13, year 0, hour 24, minute
    // and second 60, and then faults of form such as a missing zero, another separator, a trailing
    // space or a sign.
    const Case cases[] = {
        {"2024-02-29 23:59:59", true},  {"0001-01-01 00:00:00", true},   {"9999-12-31 23:59:59", true},
        {"2000-02-29 12:00:00", true},   // divisible by 400: leap
        {"1900-02-29 12:00:00", false},  // divisible by 100 only: not leap
        {"2023-02-29 12:00:00", false}, {"2024-04-31 00:00:00", false},  {"2024-13-01 00:00:00", false},
        {"2024-00-10 00:00:00", false}, {"0000-01-01 00:00:00", false},  {"2024-01-01 24:00:00", false},
        {"2024-01-01 10:60:00", false}, {"2024-01-01 10:00:60", false},  {"2024-1-01 10:00:00", false},  // unpadded
        {"2024-01-01T10:00:00", false}, {"2024-01-01 10:00:00 ", false}, {"2024-01-01 10:00", false},
        {"2024-01-01 +1:00:00", false}, {"01/02/2024 10:00:00", false},  {"", false},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        // Refused texts hold no value to compare. Accepted ones must come back character for
        // character.
        if (parsed) {
            EXPECT_EQ(parsed->ToText(), c.text);
        }
    }
    // Single digits in each part but the year, to show the zero padding, and all different, so
    // that swapped parts would be noticed.
    const DateTime t = At(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(t.ToText(), "2024-03-05 07:08:09");
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 3);
    EXPECT_EQ(t.Day(), 5);
    EXPECT_EQ(t.Hour(), 7);
    EXPECT_EQ(t.Minute(), 8);
    EXPECT_EQ(t.Second(), 9);
    // A default value is the earliest date, not the present.
    EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
}

// Addition carries through the calendar, and past either end it stops at the last valid value
// instead of wrapping.
TEST(DateTime, ArithmeticCrossesDaysMonthsAndYearsAndStopsAtTheEnds) {
    EXPECT_EQ(At(2023, 12, 31, 23, 0, 0).AddHours(3), At(2024, 1, 1, 2, 0, 0));
    // 22:00 plus three hours reaches 01:00 the next day, which is 29 February in 2024; the same
    // sum in 2023 below lands on 1 March.
    EXPECT_EQ(At(2024, 2, 28, 22, 0, 0).AddHours(3), At(2024, 2, 29, 1, 0, 0));
    EXPECT_EQ(At(2023, 2, 28, 22, 0, 0).AddHours(3), At(2023, 3, 1, 1, 0, 0));
    EXPECT_EQ(At(2024, 3, 1).AddSeconds(-1), At(2024, 2, 29, 23, 59, 59));
    // 2024 is a leap year, so 366 days of 86400 seconds lead exactly to the next new year.
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(86400LL * 366), At(2025, 1, 1));
    EXPECT_EQ(DateTime::MaxValue().ToText(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime().AddHours(-1), DateTime::MinValue());
    // Turning this many hours into seconds would overflow 64 bits, so the limit has to be applied
    // without relying on that product.
    EXPECT_EQ(At(2024, 1, 1).AddHours(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(At(2024, 1, 1).AddSeconds(INT64_MIN), DateTime::MinValue());
}

TEST(DateTime, CompareAndDifferenceParts) {
    const DateTime a = At(2024, 5, 1, 10, 0, 0);
    const DateTime b = a.AddSeconds(1);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_EQ(a, At(2024, 5, 1, 10, 0, 0));

    // 26 h ahead: the hours read 2, as a countdown shows them.
    const TimeSpan ahead = a.AddHours(26).Subtract(a);
    // 26 hours split into one day and 2 hours: each part holds what the larger parts leave over,
    // not the total.
    EXPECT_EQ(ahead.Days(), 1);
    EXPECT_EQ(ahead.Hours(), 2);
    EXPECT_EQ(ahead.Minutes(), 0);
    const TimeSpan left = a.AddHours(3).Subtract(b);
    // Three hours less one second is 10799 seconds, that is 7200 + 3540 + 59, read as 2 h 59 min
    // 59 s.
    EXPECT_EQ(left.Hours(), 2);
    EXPECT_EQ(left.Minutes(), 59);
    EXPECT_EQ(left.Seconds(), 59);
    const TimeSpan behind = a.Subtract(a.AddSeconds(61));
    // Minus 61 seconds splits towards zero, so both parts are negative: -1 minute and -1 second,
    // not -2 minutes and 59 seconds.
    EXPECT_EQ(behind.Minutes(), -1);
    EXPECT_EQ(behind.Seconds(), -1);
}

// The clock keeps the part of a second, so a span a frame short of three hours reads rounded down; the text form
// and its reading keep whole seconds.
TEST(DateTime, MillisecondsCountInComparesAndSpansButNotInTheText) {
    const DateTime a = *DateTime::From(2024, 5, 1, 10, 0, 0, 250);
    EXPECT_EQ(a.Millisecond(), 250);
    EXPECT_GT(a, At(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(a.ToText(), "2024-05-01 10:00:00");
    // A trip through the text drops the 250 ms, so the value read back is earlier than a.
    EXPECT_EQ(DateTime::Parse(a.ToText()), At(2024, 5, 1, 10, 0, 0));
    const TimeSpan left = a.AddHours(3).Subtract(a.AddMilliseconds(17));
    // 17 ms short of three hours leaves 10799.983 seconds, and the parts drop the fraction instead
    // of rounding up to 3 hours.
    EXPECT_EQ(left.Hours(), 2);
    EXPECT_EQ(left.Minutes(), 59);
    EXPECT_EQ(left.Seconds(), 59);
    // 250 + 750 ms makes a full second, which carries into the seconds part.
    EXPECT_EQ(a.AddMilliseconds(750), At(2024, 5, 1, 10, 0, 1));
    // Milliseconds run from 0 to 999. From refuses 1000 and does not carry it over, unlike
    // AddMilliseconds.
    EXPECT_EQ(DateTime::From(2024, 5, 1, 10, 0, 0, 1000), std::nullopt);
    EXPECT_EQ(DateTime::MaxValue().ToText(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::MaxValue().AddMilliseconds(1), DateTime::MaxValue());
}

// The fake takes effect when built and is undone at the end of its scope, so fakes must be nested,
// as local variables are.
TEST(Clock, FakeClockReplacesTheSourceWhileItLives) {
    const DateTime before = Clock::Now();
    {
        FakeClock fake(At(2024, 6, 1, 10, 0, 0));
        EXPECT_EQ(Clock::Now(), At(2024, 6, 1, 10, 0, 0));
        fake.AdvanceSeconds(90);
        // The fake moves only when told to: 90 seconds become 1 minute 30.
        EXPECT_EQ(Clock::Now().ToText(), "2024-06-01 10:01:30");
        {
            // A second fake hides the first. When it ends, the outer fake must return with its
            // advanced time, not the system clock.
            FakeClock inner(At(2000, 1, 1));
            EXPECT_EQ(Clock::Now(), At(2000, 1, 1));
        }
        EXPECT_EQ(Clock::Now().ToText(), "2024-06-01 10:01:30");
    }
    // Back on the system clock: a plausible present, not the fake's time.
    const DateTime after = Clock::Now();
    // Both readings come from the system clock, so this relies on the clock not being set back
    // during the test.
    EXPECT_GE(after, before);
    EXPECT_GE(after.Year(), 2024);
}

}  // namespace
}  // namespace engine
