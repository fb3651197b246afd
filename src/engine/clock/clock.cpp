// Calendar arithmetic for DateTime, its fixed text form, and the clock's replaceable source.
#include "engine/clock/clock.h"

#include <array>
#include <chrono>
#include <ctime>
#include <utility>

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-days algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count toward the year before, which puts the leap day at the end of the
    // counted year.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // lands in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of a year that begins on March 1. For May 1 the month term is 2 and (153 * 2 + 2) / 5 =
    // 61, the days of March and April.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 - 719468
    // gives 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, with the same March-based years and 400-year eras.
constexpr Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing, so the last day of a 366-day year stays in it: doe
    // 1460 gives 1459 / 365 = 3, not 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula: doy 61 gives 307 / 153 = 2, which is May, and the next line leaves
    // day 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return Civil{static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

// This is -719162, as year 1 lies before 1970; subtracting it makes 0001-01-01 day 0 of a
// DateTime.
constexpr std::int64_t kMinDays = DaysFromCivil(1, 1, 1);
constexpr std::int64_t kMaxSeconds = (DaysFromCivil(9999, 12, 31) - kMinDays) * 86400 + 86399;
constexpr std::int64_t kMaxMilliseconds = kMaxSeconds * 1000 + 999;

constexpr bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

constexpr int DaysInMonth(int y, int m) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[static_cast<std::size_t>(m - 1)];
}

Civil CivilOf(std::int64_t seconds) { return CivilFromDays(seconds / 86400 + kMinDays); }

// Reads `count` digits at `pos`; -1 when any of them is not a digit.
int Digits(std::string_view s, std::size_t pos, std::size_t count) {
    // Does not check the length; Parse makes sure of 19 characters before it calls.
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

// Appends `value` as exactly `count` zero-padded digits.
void AppendDigits(std::string& out, int value, int count) {
    // Writes zeros first, then fills digits from the right, so 7 with count 2 becomes "07".
    out.append(static_cast<std::size_t>(count), '0');
    for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i, value /= 10)
        out[out.size() - i] = static_cast<char>('0' + value % 10);
}

Clock::Source& InstalledSource() {
    static Clock::Source source;
    return source;
}

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    // Comes after the month check because DaysInMonth indexes its table by month.
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, month, day) - kMinDays;
    // `days` is 64 bits wide, which carries the whole sum past the 32-bit range.
    return DateTime((days * 86400 + hour * 3600 + minute * 60 + second) * 1000 + millisecond);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxMilliseconds); }

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    const int fields[6] = {Digits(s, 0, 4),  Digits(s, 5, 2),  Digits(s, 8, 2),
                           Digits(s, 11, 2), Digits(s, 14, 2), Digits(s, 17, 2)};
    for (int f : fields)
        if (f < 0) return std::nullopt;
    // The calendar check is left to From: "2023-02-30 10:00:00" has the right shape and digits but
    // gives nothing here.
    return From(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
}

std::string DateTime::ToText() const {
    const Civil c = CivilOf(Seconds());
    std::string out;
    out.reserve(19);
    AppendDigits(out, c.year, 4);
    out.push_back('-');
    AppendDigits(out, c.month, 2);
    out.push_back('-');
    AppendDigits(out, c.day, 2);
    out.push_back(' ');
    AppendDigits(out, Hour(), 2);
    out.push_back(':');
    AppendDigits(out, Minute(), 2);
    out.push_back(':');
    AppendDigits(out, Second(), 2);
    return out;
}

int DateTime::Year() const { return CivilOf(Seconds()).year; }
int DateTime::Month() const { return CivilOf(Seconds()).month; }
int DateTime::Day() const { return CivilOf(Seconds()).day; }

DateTime DateTime::AddMilliseconds(std::int64_t milliseconds) const {
    // Both operands are bounded by the range check, so the comparison cannot overflow.
    if (milliseconds > kMaxMilliseconds - ms_) return MaxValue();
    // ms_ is never negative, so negating it cannot overflow.
    if (milliseconds < -ms_) return MinValue();
    return DateTime(ms_ + milliseconds);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Rejects spans longer than the whole range before the multiplication, which could overflow;
    // such a span would stop at an end anyway.
    constexpr std::int64_t kLimit = kMaxSeconds + 1;
    if (seconds > kLimit) return MaxValue();
    if (seconds < -kLimit) return MinValue();
    return AddMilliseconds(seconds * 1000);
}

DateTime DateTime::AddHours(std::int64_t hours) const {
    constexpr std::int64_t kLimit = kMaxSeconds / 3600 + 1;
    if (hours > kLimit) return MaxValue();
    if (hours < -kLimit) return MinValue();
    return AddSeconds(hours * 3600);
}

DateTime Clock::Now() {
    const auto& source = InstalledSource();
    return source ? source() : SystemNow();
}

Clock::Source Clock::SetSource(Source source) { return std::exchange(InstalledSource(), std::move(source)); }

DateTime Clock::SystemNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    const std::time_t now = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    // If the conversion fails, the result is 0001-01-01 00:00:00.
    if (!localtime_r(&now, &local)) return DateTime();
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as the one before
    return DateTime::From(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second,
                          static_cast<int>(milliseconds % 1000))
        .value_or(DateTime());
}

FakeClock::FakeClock(DateTime start) : now_(start) {
    // The source holds `this`, so the clock must stay at one address while installed. Nested fakes
    // must end in reverse order, or a restored source would point at a dead one.
    previous_ = Clock::SetSource([this] { return now_; });
}

FakeClock::~FakeClock() { Clock::SetSource(std::move(previous_)); }

}  // namespace engine
