// Culture-invariant number text, case folding and saturating arithmetic.
#include "engine/text/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine::text {
namespace {

constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();

// Magnitude as unsigned so the lowest int64 has a magnitude too.
std::uint64_t Magnitude(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Saturates a double that is already integral (or infinite); NaN was handled by the caller.
std::int32_t ClampIntegral(double v) {
    if (v <= static_cast<double>(kIntMin)) return kIntMin;
    if (v >= static_cast<double>(kIntMax)) return kIntMax;
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::string IntegerText(std::int64_t value) {
    std::array<char, 24> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ec;  // 24 characters always hold an int64
    return std::string(buf.data(), end);
}

std::string GroupedText(std::int64_t value) {
    std::string digits = std::to_string(Magnitude(value));
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string FixedTwoText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // to_chars is locale-free and correctly rounded (ties to even on the exact binary value), unlike printf,
    // which would follow the process's LC_NUMERIC.
    std::array<char, 400> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2);
    (void)ec;  // 400 characters hold the largest finite double with two decimals
    return std::string(buf.data(), end);
}

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ToLower(c);
    return out;
}

std::string ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = ToUpper(c);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    return true;
}

bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle) {
    if (needle.size() > haystack.size()) return false;
    for (std::size_t start = 0; start + needle.size() <= haystack.size(); ++start)
        if (EqualsIgnoreCase(haystack.substr(start, needle.size()), needle)) return true;
    return false;
}

bool StartsWith(std::string_view s, std::string_view prefix, bool ignoreCase) {
    if (prefix.size() > s.size()) return false;
    auto head = s.substr(0, prefix.size());
    return ignoreCase ? EqualsIgnoreCase(head, prefix) : head == prefix;
}

bool EndsWith(std::string_view s, std::string_view suffix, bool ignoreCase) {
    if (suffix.size() > s.size()) return false;
    auto tail = s.substr(s.size() - suffix.size());
    return ignoreCase ? EqualsIgnoreCase(tail, suffix) : tail == suffix;
}

bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(ToLower(a[i]));
        auto cb = static_cast<unsigned char>(ToLower(b[i]));
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}

std::int32_t RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return value > 0 ? kIntMax : kIntMin;
    // Done by hand so the result does not depend on the floating-point rounding mode in force.
    double floor = std::floor(value);
    double diff = value - floor;  // exact: both lie within one unit of each other
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) floor += 1.0;
    return ClampIntegral(floor);
}

std::int32_t RoundHalfToEven(float value) { return RoundHalfToEven(static_cast<double>(value)); }

std::int32_t SaturateToInt32(double value) {
    if (std::isnan(value)) return 0;
    return ClampIntegral(std::trunc(value));
}

std::int32_t SaturateToInt32(float value) { return SaturateToInt32(static_cast<double>(value)); }

std::int32_t SaturateToInt32(std::int64_t value) {
    if (value < kIntMin) return kIntMin;
    if (value > kIntMax) return kIntMax;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) return std::nullopt;
    return out;
}

std::optional<std::int64_t> CheckedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) return std::nullopt;
    return out;
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return SaturateToInt32(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    if (auto sum = CheckedAdd(a, b)) return *sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace engine::text
