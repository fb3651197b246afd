// JSON parsing that reports instead of throwing, and the typed field readers.
#include "engine/json/json.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

using json_texts::ExpectedType;

// The field's value, or null when the object does not hold it. Sets `notObject` when `object` is no object.
const Json* Find(const Json& object, std::string_view field, bool& notObject) {
    // Kept apart from a missing field, because a fallback may stand in for the latter but not for
    // a value that is no object.
    notObject = !object.is_object();
    if (notObject) return nullptr;
    auto it = object.find(std::string(field));
    return it == object.end() ? nullptr : &*it;
}

// The field part stays empty, as the fault lies with the whole value.
JsonError NotAnObject() { return JsonError{std::string(json_texts::kNotAnObject), {}}; }
JsonError Expected(std::string_view type, std::string_view field) {
    return JsonError{ExpectedType(type, field), std::string(field)};
}

// Reads one field through `convert`, which returns the value or an error for a present, non-null value.
template <class T, class Convert>
JsonResult<T> Read(const Json& object, std::string_view field, const T* fallback, Convert convert) {
    bool notObject = false;
    const Json* value = Find(object, field, notObject);
    if (notObject) return NotAnObject();
    // With a fallback of 5, both {} and {"n": null} read as 5, while {"n": "7"} is still an error:
    // a fallback never hides a wrong type. Without a fallback, null goes on to convert and is
    // reported as the wrong type.
    if (!value || (fallback && value->is_null())) {
        if (fallback) return *fallback;
        return JsonError{json_texts::MissingField(field), std::string(field)};
    }
    return convert(*value);
}

JsonResult<std::int64_t> ToInt64(const Json& v, std::string_view field) {
    // Unsigned comes first because the library also counts unsigned values as integers, and
    // reading a huge one as signed would wrap. 18446744073709551615 is reported as out of range
    // instead of becoming -1.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return JsonError{json_texts::OutOfRange("int", field), std::string(field)};
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    // Numbers written with a fraction end up here, so 3.0 is not accepted as an int.
    return Expected("int", field);
}

JsonResult<std::int32_t> ToInt32(const Json& v, std::string_view field) {
    // Widening first separates the two failures: text gives the type error from ToInt64, while
    // 3000000000 passes there and is refused below as above 2147483647.
    auto wide = ToInt64(v, field);
    if (!wide) return wide.Error();
    auto n = wide.Value();
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
        return JsonError{json_texts::OutOfRange("int", field), std::string(field)};
    return static_cast<std::int32_t>(n);
}

}  // namespace

// The library reports bad text by throwing; the exception is turned into a JsonError here, so
// callers test the result instead of catching.
JsonResult<Json> ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest names line and column.
        std::string message = e.what();
        // The tag is cut only when the message has that form; other messages pass unchanged.
        if (auto tag = message.find("] "); message.starts_with("[json.exception.") && tag != std::string::npos)
            message.erase(0, tag + 2);
        return JsonError{std::move(message), {}};
    }
}

std::string DumpJson(const Json& value, int indent) {
    // Invalid UTF-8 in a string is replaced by the Unicode replacement character; the library's
    // default would throw. Other non-ASCII text is written as it is, and a negative indent gives a
    // single line.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The readers come in pairs: passing nullptr makes the field required, passing the address of a
// fallback makes it optional. The pointer is used only during the call, so a parameter or local
// will do.
JsonResult<std::int32_t> ReadInt(const Json& o, std::string_view f) {
    return Read<std::int32_t>(o, f, nullptr, [f](const Json& v) { return ToInt32(v, f); });
}
JsonResult<std::int32_t> ReadInt(const Json& o, std::string_view f, std::int32_t fallback) {
    return Read<std::int32_t>(o, f, &fallback, [f](const Json& v) { return ToInt32(v, f); });
}
JsonResult<std::int64_t> ReadInt64(const Json& o, std::string_view f) {
    return Read<std::int64_t>(o, f, nullptr, [f](const Json& v) { return ToInt64(v, f); });
}
JsonResult<std::int64_t> ReadInt64(const Json& o, std::string_view f, std::int64_t fallback) {
    return Read<std::int64_t>(o, f, &fallback, [f](const Json& v) { return ToInt64(v, f); });
}

namespace {
template <class T>
JsonResult<T> ToNumber(const Json& v, std::string_view f) {
    // Integers count as numbers too, so 3 reads as 3.0.
    if (!v.is_number()) return Expected("number", f);
    const double d = v.get<double>();
    // A double beyond the float range has no float value at all (a cast would be undefined).
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        return JsonError{json_texts::OutOfRange("number", f), std::string(f)};
    // In range does not mean exact: as a float, 16777217 becomes 16777216.
    return static_cast<T>(d);
}
JsonResult<bool> ToBool(const Json& v, std::string_view f) {
    // No conversion from other types: 0, 1 and "true" are all errors.
    if (!v.is_boolean()) return Expected("bool", f);
    return v.get<bool>();
}
JsonResult<std::string> ToString(const Json& v, std::string_view f) {
    if (!v.is_string()) return Expected("string", f);
    return v.get<std::string>();
}
}  // namespace

JsonResult<float> ReadFloat(const Json& o, std::string_view f) {
    return Read<float>(o, f, nullptr, [f](const Json& v) { return ToNumber<float>(v, f); });
}
JsonResult<float> ReadFloat(const Json& o, std::string_view f, float fallback) {
    return Read<float>(o, f, &fallback, [f](const Json& v) { return ToNumber<float>(v, f); });
}
JsonResult<double> ReadDouble(const Json& o, std::string_view f) {
    return Read<double>(o, f, nullptr, [f](const Json& v) { return ToNumber<double>(v, f); });
}
JsonResult<double> ReadDouble(const Json& o, std::string_view f, double fallback) {
    return Read<double>(o, f, &fallback, [f](const Json& v) { return ToNumber<double>(v, f); });
}
JsonResult<bool> ReadBool(const Json& o, std::string_view f) {
    return Read<bool>(o, f, nullptr, [f](const Json& v) { return ToBool(v, f); });
}
JsonResult<bool> ReadBool(const Json& o, std::string_view f, bool fallback) {
    return Read<bool>(o, f, &fallback, [f](const Json& v) { return ToBool(v, f); });
}
JsonResult<std::string> ReadString(const Json& o, std::string_view f) {
    return Read<std::string>(o, f, nullptr, [f](const Json& v) { return ToString(v, f); });
}
JsonResult<std::string> ReadString(const Json& o, std::string_view f, std::string fallback) {
    return Read<std::string>(o, f, &fallback, [f](const Json& v) { return ToString(v, f); });
}

// List, array and object fields have no required form: a missing or null field gives an empty
// result, so callers cannot tell it from one that is present but empty.
JsonResult<std::vector<std::string>> ReadStringList(const Json& o, std::string_view f) {
    const std::vector<std::string> empty;
    return Read<std::vector<std::string>>(o, f, &empty, [f](const Json& v) -> JsonResult<std::vector<std::string>> {
        if (!v.is_array()) return Expected("list of strings", f);
        std::vector<std::string> out;
        for (const auto& e : v) {
            // One wrong element fails the whole field; no partial list is returned.
            if (!e.is_string()) return Expected("list of strings", f);
            out.push_back(e.get<std::string>());
        }
        return out;
    });
}

JsonResult<std::vector<std::int32_t>> ReadIntList(const Json& o, std::string_view f) {
    const std::vector<std::int32_t> empty;
    return Read<std::vector<std::int32_t>>(o, f, &empty, [f](const Json& v) -> JsonResult<std::vector<std::int32_t>> {
        if (!v.is_array()) return Expected("list of ints", f);
        std::vector<std::int32_t> out;
        for (const auto& e : v) {
            auto n = ToInt32(e, f);
            // The element's own error is replaced by one about the list, so a number too large for
            // 32 bits is also reported as a type mismatch.
            if (!n) return Expected("list of ints", f);
            out.push_back(n.Value());
        }
        return out;
    });
}

JsonResult<Json> ReadArray(const Json& o, std::string_view f) {
    // Built explicitly, because a default Json is null and not an empty array.
    const Json empty = Json::array();
    return Read<Json>(o, f, &empty, [f](const Json& v) -> JsonResult<Json> {
        if (!v.is_array()) return Expected("array", f);
        // Returns a copy of the array with its elements unchecked; their types are left to the
        // caller.
        return v;
    });
}

JsonResult<Json> ReadObject(const Json& o, std::string_view f) {
    // An empty object instead of null lets the result go straight into the readers above, where
    // optional fields then take their fallbacks.
    const Json empty = Json::object();
    return Read<Json>(o, f, &empty, [f](const Json& v) -> JsonResult<Json> {
        if (!v.is_object()) return Expected("object", f);
        return v;
    });
}

}  // namespace engine
