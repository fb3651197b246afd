// JSON text to ordered_json without exceptions reaching the caller, and typed field readers with clear errors.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/errors.h"

namespace engine {

/// Key order is kept as written, so files written back read the same way.
using Json = nlohmann::ordered_json;

namespace json_texts {
inline std::string ExpectedType(std::string_view type, std::string_view field) {
    return "expected " + std::string(type) + " for field " + std::string(field);
}
inline std::string MissingField(std::string_view field) { return "missing field " + std::string(field); }
inline std::string OutOfRange(std::string_view type, std::string_view field) {
    return "value out of " + std::string(type) + " range for field " + std::string(field);
}
inline constexpr std::string_view kNotAnObject = "expected an object";
}  // namespace json_texts

/// Why a parse or a read failed; `field` is empty when no field is to blame.
struct JsonError {
    std::string message;
    std::string field;
};

/// A value or the error that kept it from being read.
template <class T>
class [[nodiscard]] JsonResult {
public:
    JsonResult(T value) : state_(std::move(value)) {}          // NOLINT: implicit on purpose, as a return value
    JsonResult(JsonError error) : state_(std::move(error)) {}  // NOLINT

    [[nodiscard]] bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    /// The value; asking a failed result for it throws an EngineError with the error message.
    [[nodiscard]] const T& Value() const& {
        if (!Ok()) throw EngineError(Error().message);
        return std::get<0>(state_);
    }
    [[nodiscard]] T&& Value() && {
        if (!Ok()) throw EngineError(Error().message);
        return std::get<0>(std::move(state_));
    }
    [[nodiscard]] T ValueOr(T fallback) const { return Ok() ? std::get<0>(state_) : std::move(fallback); }
    /// The error; empty for a result that holds a value.
    [[nodiscard]] const JsonError& Error() const {
        static const JsonError none;
        return Ok() ? none : std::get<1>(state_);
    }

private:
    std::variant<T, JsonError> state_;
};

/// Parses a whole text; an error names the line and column. Never throws.
[[nodiscard]] JsonResult<Json> ParseJson(std::string_view text);
/// Writes JSON text; invalid UTF-8 in strings is replaced instead of throwing. indent < 0: one line.
[[nodiscard]] std::string DumpJson(const Json& value, int indent = -1);

// Typed field readers. The two-argument form requires the field; the form with a fallback returns it when the
// field is absent (or null) and fails only when the field is present with the wrong type. Reading from a value
// that is not an object fails with kNotAnObject.

[[nodiscard]] JsonResult<std::int32_t> ReadInt(const Json& object, std::string_view field);
[[nodiscard]] JsonResult<std::int32_t> ReadInt(const Json& object, std::string_view field, std::int32_t fallback);
[[nodiscard]] JsonResult<std::int64_t> ReadInt64(const Json& object, std::string_view field);
[[nodiscard]] JsonResult<std::int64_t> ReadInt64(const Json& object, std::string_view field, std::int64_t fallback);
/// Any JSON number, integral or not.
[[nodiscard]] JsonResult<float> ReadFloat(const Json& object, std::string_view field);
[[nodiscard]] JsonResult<float> ReadFloat(const Json& object, std::string_view field, float fallback);
[[nodiscard]] JsonResult<double> ReadDouble(const Json& object, std::string_view field);
[[nodiscard]] JsonResult<double> ReadDouble(const Json& object, std::string_view field, double fallback);
[[nodiscard]] JsonResult<bool> ReadBool(const Json& object, std::string_view field);
[[nodiscard]] JsonResult<bool> ReadBool(const Json& object, std::string_view field, bool fallback);
[[nodiscard]] JsonResult<std::string> ReadString(const Json& object, std::string_view field);
[[nodiscard]] JsonResult<std::string> ReadString(const Json& object, std::string_view field, std::string fallback);
/// An array whose every element is a string; absent gives an empty list.
[[nodiscard]] JsonResult<std::vector<std::string>> ReadStringList(const Json& object, std::string_view field);
/// An array whose every element is an int; absent gives an empty list.
[[nodiscard]] JsonResult<std::vector<std::int32_t>> ReadIntList(const Json& object, std::string_view field);
/// A nested array or object as it stands; absent gives an empty one of the asked kind.
[[nodiscard]] JsonResult<Json> ReadArray(const Json& object, std::string_view field);
[[nodiscard]] JsonResult<Json> ReadObject(const Json& object, std::string_view field);

}  // namespace engine
