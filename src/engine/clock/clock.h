// The local wall clock: a date-time value to the millisecond, its fixed text form in whole seconds, and a
// replaceable time source.
#pragma once
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed span of milliseconds; its parts truncate toward zero, so a positive span reads rounded down and a
/// negative span has negative parts.
struct TimeSpan {
    std::int64_t totalMilliseconds = 0;

    [[nodiscard]] static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return TimeSpan{seconds * 1000}; }
    [[nodiscard]] std::int64_t TotalSeconds() const { return totalMilliseconds / 1000; }
    [[nodiscard]] std::int64_t Days() const { return TotalSeconds() / 86400; }
    [[nodiscard]] int Hours() const { return static_cast<int>(TotalSeconds() / 3600 % 24); }  ///< 0-23 (or negative)
    [[nodiscard]] int Minutes() const { return static_cast<int>(TotalSeconds() / 60 % 60); }
    [[nodiscard]] int Seconds() const { return static_cast<int>(TotalSeconds() % 60); }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A local calendar date and time of day to the millisecond, years 1 to 9999; compared by clock value alone.
/// The text form keeps whole seconds. Arithmetic that would leave the range stops at its ends.
class DateTime {
public:
    /// 0001-01-01 00:00:00, the value an unset date-time holds.
    constexpr DateTime() = default;

    /// Nothing when any part is out of range (month 13, February 30 outside a leap year, hour 24 ...).
    [[nodiscard]] static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0,
                                                      int second = 0, int millisecond = 0);
    [[nodiscard]] static DateTime MinValue() { return DateTime(); }
    [[nodiscard]] static DateTime MaxValue();

    /// Strict reading of the fixed text form "yyyy-MM-dd HH:mm:ss": exactly 19 characters, every field
    /// zero-padded, a valid date; anything else gives nothing.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);
    /// The fixed text form "yyyy-MM-dd HH:mm:ss", independent of any locale; the milliseconds are dropped.
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const { return static_cast<int>(Seconds() % 86400 / 3600); }
    [[nodiscard]] int Minute() const { return static_cast<int>(Seconds() % 3600 / 60); }
    [[nodiscard]] int Second() const { return static_cast<int>(Seconds() % 60); }
    [[nodiscard]] int Millisecond() const { return static_cast<int>(ms_ % 1000); }

    [[nodiscard]] DateTime AddMilliseconds(std::int64_t milliseconds) const;
    [[nodiscard]] DateTime AddSeconds(std::int64_t seconds) const;
    [[nodiscard]] DateTime AddHours(std::int64_t hours) const;
    [[nodiscard]] DateTime Add(TimeSpan span) const { return AddMilliseconds(span.totalMilliseconds); }
    /// this - other.
    [[nodiscard]] TimeSpan Subtract(DateTime other) const { return TimeSpan{ms_ - other.ms_}; }
    /// Whole seconds since 0001-01-01 00:00:00.
    [[nodiscard]] std::int64_t SecondsSinceMin() const { return Seconds(); }

    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(std::int64_t milliseconds) : ms_(milliseconds) {}
    [[nodiscard]] std::int64_t Seconds() const { return ms_ / 1000; }
    std::int64_t ms_ = 0;  ///< milliseconds since 0001-01-01 00:00:00
};

/// The process-wide local clock. Game code asks Now(); tests install a FakeClock.
class Clock {
public:
    using Source = std::function<DateTime()>;

    /// The current local date and time from the installed source (the system clock unless replaced).
    [[nodiscard]] static DateTime Now();
    /// Replaces the source and returns the one it replaced; an empty source restores the system clock.
    static Source SetSource(Source source);
    /// The local time of the operating system's clock, to the millisecond.
    [[nodiscard]] static DateTime SystemNow();
};

/// A clock standing still until told to move; installs itself while it lives and restores the previous source.
class FakeClock {
public:
    explicit FakeClock(DateTime start);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(DateTime now) { now_ = now; }
    void AdvanceSeconds(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }
    void AdvanceMilliseconds(std::int64_t milliseconds) { now_ = now_.AddMilliseconds(milliseconds); }
    [[nodiscard]] DateTime Now() const { return now_; }

private:
    DateTime now_;
    Clock::Source previous_;
};

}  // namespace engine
