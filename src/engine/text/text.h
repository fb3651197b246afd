// Culture-invariant number text, ASCII case folding, half-to-even rounding and saturating integer arithmetic.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Number text. One fixed culture everywhere: digits 0-9, "-" for minus, "." for the decimal point, "," for groups.

/// Plain integer digits: 1234567 -> "1234567", -5 -> "-5".
[[nodiscard]] std::string IntegerText(std::int64_t value);
/// The "#,##0" pattern: 1234567 -> "1,234,567", -1234 -> "-1,234", 0 -> "0".
[[nodiscard]] std::string GroupedText(std::int64_t value);
/// The "F2" pattern: two decimals, no grouping, rounded half to even on the exact binary value
/// (0.125 -> "0.12", 0.375 -> "0.38", 2.675 -> "2.67" because 2.675 is stored slightly below).
/// Non-finite values give "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string FixedTwoText(double value);

// ASCII case folding: only A-Z and a-z change, every other byte (UTF-8 included) is kept as it is.

[[nodiscard]] constexpr char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
[[nodiscard]] constexpr char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
[[nodiscard]] std::string ToLower(std::string_view s);
[[nodiscard]] std::string ToUpper(std::string_view s);
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// True when `needle` occurs in `haystack` ignoring case; an empty needle is always contained.
[[nodiscard]] bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle);
[[nodiscard]] bool StartsWith(std::string_view s, std::string_view prefix, bool ignoreCase = false);
[[nodiscard]] bool EndsWith(std::string_view s, std::string_view suffix, bool ignoreCase = false);

/// Orders and hashes names ignoring ASCII case, for maps keyed by authored names.
struct LessIgnoreCase {
    using is_transparent = void;
    [[nodiscard]] bool operator()(std::string_view a, std::string_view b) const;
};

// Rounding and saturation. Every float-to-int conversion saturates: NaN gives 0, out-of-range values clamp.

/// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), saturated to int32.
[[nodiscard]] std::int32_t RoundHalfToEven(double value);
[[nodiscard]] std::int32_t RoundHalfToEven(float value);
/// Truncation toward zero, as a plain cast does, saturated to int32 (NaN -> 0, +-inf -> the bounds).
[[nodiscard]] std::int32_t SaturateToInt32(double value);
[[nodiscard]] std::int32_t SaturateToInt32(float value);
[[nodiscard]] std::int32_t SaturateToInt32(std::int64_t value);

/// Sum when it fits, nothing on overflow.
[[nodiscard]] std::optional<std::int32_t> CheckedAdd(std::int32_t a, std::int32_t b);
[[nodiscard]] std::optional<std::int64_t> CheckedAdd(std::int64_t a, std::int64_t b);
/// Sum computed in 64 bits and saturated to the int32 range.
[[nodiscard]] std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
/// Sum clamped to the int64 range.
[[nodiscard]] std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

}  // namespace engine::text
