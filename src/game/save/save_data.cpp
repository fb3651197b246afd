// Writing the saved run as one line of JSON and reading it back with every value checked before use.
#include "game/save/save_data.h"

#include <cstdint>
#include <limits>

#include "game/save/save_texts.h"

namespace game::save {

using engine::Json;

// Converts a saved run to JSON text and back. FromJson parses the text and lets Read fill a
// SaveData through small typed readers; the first fault throws Unreadable through Fail, and
// FromJson returns it as an error, so the caller gets a complete record or none. Key names are
// spelled out both here and in Read and must match, because a missing key is not an error and
// would quietly read as zero or empty.
std::string ToJson(const SaveData& d) {
    Json lands = Json::array();
    for (const auto& land : d.lands) {
        Json tiles = Json::array();
        for (const auto& t : land.tiles)
            tiles.push_back(Json{{"seedName", t.seedName},
                                 {"forageName", t.forageName},
                                 {"totalGrowth", t.totalGrowth},
                                 {"groundType", t.groundType}});
        lands.push_back(Json{{"tiles", std::move(tiles)}});
    }
    Json items = Json::array();
    for (const auto& i : d.items) items.push_back(Json{{"typeName", i.typeName}, {"amount", i.amount}});
    Json root = Json::object();
    root["intTotalMoney"] = d.intTotalMoney;
    root["intHighestMoney"] = d.intHighestMoney;
    root["totalRent"] = d.totalRent;
    root["totalDays"] = d.totalDays;
    root["lands"] = std::move(lands);
    root["items"] = std::move(items);
    root["eventNames"] = d.eventNames;
    root["possibleEventNames"] = d.possibleEventNames;
    root["currentNPC"] = d.currentNPC;
    root["currentQuest"] = d.currentQuest;
    root["inventoryCapacity"] = d.inventoryCapacity;
    root["shopCapacity"] = d.shopCapacity;
    root["currentLevel"] = d.currentLevel;
    return engine::DumpJson(root);
}

namespace {

// Thrown only inside this file, to leave a nested read at its first fault; FromJson turns it into an error value.
struct Unreadable {
    // Holds the message and the key it concerns, in the same form as a parse error, so FromJson
    // can return either alike.
    engine::JsonError error;
};

// Never returns, so code after a failed check can rely on the condition it tested.
[[noreturn]] void Fail(std::string message, std::string field = {}) {
    throw Unreadable{{std::move(message), std::move(field)}};
}

// Treats a missing key and an explicit null alike. The result points into the given object and is
// valid only as long as that object is.
const Json* Field(const Json& object, std::string_view key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

// A missing key yields the 0 passed as fallback; a failure keeps the message and field that
// ReadInt reported.
int Int(const Json& object, std::string_view key) {
    auto r = engine::ReadInt(object, key, 0);
    if (!r) Fail(r.Error().message, r.Error().field);
    return r.Value();
}

std::string Text(const Json& object, std::string_view key) {
    const Json* v = Field(object, key);
    if (!v) return {};
    if (!v->is_string()) Fail(engine::json_texts::ExpectedType("string", key), std::string(key));
    return v->get<std::string>();
}

// Returns its argument so the check can sit inside another call, as in Array(Object(land,
// "lands"), "tiles"). The label names the enclosing list, not the position of the bad entry.
const Json& Object(const Json& value, std::string_view where) {
    if (!value.is_object()) Fail(std::string(engine::json_texts::kNotAnObject), std::string(where));
    return value;
}

// The array under `key`, or none when the key is missing or null.
const Json* Array(const Json& object, std::string_view key) {
    const Json* v = Field(object, key);
    if (v && !v->is_array()) Fail(engine::json_texts::ExpectedType("array", key), std::string(key));
    return v;
}

std::vector<std::string> Texts(const Json& object, std::string_view key) {
    std::vector<std::string> out;
    if (const Json* a = Array(object, key))
        for (const Json& v : *a) {
            // A null entry becomes an empty name instead of being dropped, so the list keeps its
            // length.
            if (v.is_null()) {
                out.emplace_back();
                continue;
            }
            if (!v.is_string()) Fail(engine::json_texts::ExpectedType("string", key), std::string(key));
            out.push_back(v.get<std::string>());
        }
    return out;
}

std::vector<int> Ints(const Json& object, std::string_view key) {
    std::vector<int> out;
    if (const Json* a = Array(object, key))
        for (const Json& v : *a) {
            // ReadInt looks a value up by key, so each bare element is wrapped in a one-key
            // object. The error below is built anew with the list's real key, since "v" would mean
            // nothing to a reader of the log.
            const Json holder = Json{{"v", v}};
            auto r = engine::ReadInt(holder, "v");
            if (!r) Fail(engine::json_texts::ExpectedType("int", key), std::string(key));
            out.push_back(r.Value());
        }
    return out;
}

SaveData Read(const Json& root) {
    // "Data" serves only as the label in the error here; the root is the record itself.
    Object(root, "Data");
    SaveData d;
    d.intTotalMoney = Int(root, "intTotalMoney");
    d.intHighestMoney = Int(root, "intHighestMoney");
    d.totalRent = Int(root, "totalRent");
    d.totalDays = Int(root, "totalDays");
    if (const Json* lands = Array(root, "lands"))
        for (const Json& land : *lands) {
            LandData l;
            // A land without "tiles" still becomes an empty LandData, so the lands after it keep
            // their index.
            if (const Json* tiles = Array(Object(land, "lands"), "tiles"))
                for (const Json& tile : *tiles) {
                    const Json& t = Object(tile, "tiles");
                    l.tiles.push_back(
                        {Text(t, "seedName"), Text(t, "forageName"), Int(t, "totalGrowth"), Int(t, "groundType")});
                }
            d.lands.push_back(std::move(l));
        }
    if (const Json* items = Array(root, "items"))
        for (const Json& item : *items) {
            const Json& i = Object(item, "items");
            d.items.push_back({Text(i, "typeName"), Int(i, "amount")});
            // Checked per stack, so reading stops at the first bad one; an amount of 0 passes and
            // -1 fails.
            if (d.items.back().amount < 0) Fail(std::string(save_texts::kNegativeAmount), "amount");
        }
    d.eventNames = Texts(root, "eventNames");
    d.possibleEventNames = Texts(root, "possibleEventNames");
    // Neither index is range-checked, because -1 is what a run without a selection stores.
    d.currentNPC = Int(root, "currentNPC");
    d.currentQuest = Int(root, "currentQuest");
    d.inventoryCapacity = Int(root, "inventoryCapacity");
    d.shopCapacity = Int(root, "shopCapacity");
    d.currentLevel = Ints(root, "currentLevel");
    // Values no save writes: a record carrying them was not written by this game as it is.
    if (d.totalDays < 2) Fail(std::string(save_texts::kBadCalendar), "totalDays");
    // Zero passes and means no slots beyond the default capacity.
    if (d.inventoryCapacity < 0) Fail(std::string(save_texts::kNegativeCapacity), "inventoryCapacity");
    if (d.shopCapacity < 0) Fail(std::string(save_texts::kNegativeCapacity), "shopCapacity");
    return d;
}

}  // namespace

engine::JsonResult<SaveData> FromJson(std::string_view text) {
    auto parsed = engine::ParseJson(text);
    if (!parsed) return parsed.Error();
    // Only Unreadable becomes an error value; another exception, such as std::bad_alloc, still
    // leaves this function.
    try {
        return Read(parsed.Value());
    } catch (const Unreadable& u) {
        return u.error;
    }
}

}  // namespace game::save
