// Reading data/Run.json and applying a run's starting values to a level manager.
#include "game/content/run_settings.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/log.h"
#include "game/content/item_catalog.h"
#include "game/run/level_manager.h"

namespace game {

namespace {

// Turns the text of the settings file into a RunSettings value and copies such a value onto a
// level manager. Parsing stops at the first bad field and returns an error carrying that field's
// path, so a caller gets either a complete value or none. Names stay plain strings through
// parsing: CheckRunSettings reports the first one the catalog does not hold as the needed kind,
// while ApplyRunSettings drops such seed and shop names with a warning and goes on.
engine::JsonError At(std::string field, std::string message) { return {std::move(message), std::move(field)}; }

}  // namespace

engine::JsonResult<RunSettings> ParseRunSettings(std::string_view text) {
    auto parsed = engine::ParseJson(text);
    if (!parsed) return parsed.Error();
    const engine::Json& j = parsed.Value();
    if (!j.is_object()) return At("", std::string(engine::json_texts::kNotAnObject));
    RunSettings s;
    // The current value of `out` is handed to the reader as the fallback, which is how an absent
    // field keeps its default. `out` is written only after both bounds have passed.
    auto readInt = [&](std::string_view field, int& out, int minimum, int maximum) -> std::optional<engine::JsonError> {
        auto r = engine::ReadInt(j, field, out);
        if (!r) return r.Error();
        // The wording fits minimums of 0 and 1 alone: -1 against 0 says "must not be negative", 0
        // against 1 says "must be at least 1". A field with another minimum needs a text of its
        // own.
        if (r.Value() < minimum)
            return At(std::string(field),
                      std::string(minimum == 0 ? run_settings_texts::kNegative : run_settings_texts::kNotPositive));
        if (r.Value() > maximum) return At(std::string(field), run_settings_texts::AtMost(maximum));
        out = r.Value();
        return std::nullopt;
    };
    // The tuples carry pointers into `s`, so the copies made by the loop still write to the
    // result. They must all have the same type, so a new bound has to be an int. With several bad
    // fields the earliest in this list is reported; intDayInWeek = 366 gives "must be at most
    // 365".
    for (auto [field, out, minimum, maximum] : {std::tuple{"intStarterRent", &s.intStarterRent, 0, INT32_MAX},
                                                std::tuple{"intStarterCurrency", &s.intStarterCurrency, 0, INT32_MAX},
                                                std::tuple{"intMaxEnergy", &s.intMaxEnergy, 1, kMaxEnergy},
                                                std::tuple{"intDayInWeek", &s.intDayInWeek, 1, kMaxDaysInWeek},
                                                std::tuple{"intEventToShow", &s.intEventToShow, 1, kMaxEventsToShow},
                                                std::tuple{"intLands", &s.intLands, 1, kMaxLands}})
        if (auto e = readInt(field, *out, minimum, maximum)) return *e;
    auto chance = engine::ReadFloat(j, "fltForageSpawnChanceBase", s.fltForageSpawnChanceBase);
    if (!chance) return chance.Error();
    s.fltForageSpawnChanceBase = chance.Value();
    // Names are taken as text here, without asking whether the catalog knows them.
    for (auto [field, out] :
         {std::pair{"arrStrStartingForage", &s.arrStrStartingForage},
          std::pair{"listSeedFromBirds", &s.listSeedFromBirds}, std::pair{"listItemInShop", &s.listItemInShop}}) {
        auto list = engine::ReadStringList(j, field);
        if (!list) return list.Error();
        *out = list.Value();
    }
    auto bag = engine::ReadArray(j, "bag");
    if (!bag) return bag.Error();
    for (std::size_t i = 0; i < bag.Value().size(); ++i) {
        const engine::Json& entry = bag.Value()[i];
        // The index counts from zero, so a bad amount in the second entry is reported as
        // "bag[1].Amount".
        const std::string where = "bag[" + std::to_string(i) + "]";
        if (!entry.is_object()) return At(where, std::string(engine::json_texts::kNotAnObject));
        auto item = engine::ReadString(entry, "Item");
        // Only the message of the inner error is kept; its field is replaced by the full path,
        // because the reader was given the entry and not its place in the bag.
        if (!item) return At(where + ".Item", item.Error().message);
        auto amount = engine::ReadInt(entry, "Amount", 1);
        if (!amount) return At(where + ".Amount", amount.Error().message);
        if (amount.Value() < 1) return At(where + ".Amount", std::string(run_settings_texts::kNotPositive));
        // Entries keep the order of the file, and an item listed twice stays two entries.
        s.bag.emplace_back(item.Value(), amount.Value());
    }
    return s;
}

engine::JsonResult<RunSettings> LoadRunSettings(const std::filesystem::path& root) {
    const auto path = root / kRunSettingsFile;
    // Binary mode passes the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return At("", run_settings_texts::Unreadable(path.string()));
    std::stringstream text;
    // For an empty file this inserts nothing and sets the stream's fail bit, but str() still
    // returns an empty string, and the parser decides what that means.
    text << in.rdbuf();
    return ParseRunSettings(text.str());
}

engine::JsonResult<RunSettings> LoadRunSettings() { return LoadRunSettings(engine::AssetDatabase::DefaultRoot()); }

std::optional<engine::JsonError> CheckRunSettings(const RunSettings& settings, const ItemCatalog& catalog) {
    // Returns the first name that `fits` refuses, with a path such as "listItemInShop[3]", or
    // nothing when the whole list passes. An empty list passes.
    auto each = [](std::string_view list, const std::vector<std::string>& names, std::string_view what,
                   auto&& fits) -> std::optional<engine::JsonError> {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!fits(names[i]))
                return At(std::string(list) + "[" + std::to_string(i) + "]", run_settings_texts::NotA(names[i], what));
        return std::nullopt;
    };
    for (std::size_t i = 0; i < settings.bag.size(); ++i)
        if (!catalog.Find(settings.bag[i].first))
            return At("bag[" + std::to_string(i) + "].Item",
                      run_settings_texts::NotA(settings.bag[i].first, "an item"));
    if (auto e = each("listSeedFromBirds", settings.listSeedFromBirds, "a seed",
                      [&](const std::string& n) { return catalog.As<SeedItemController>(n) != nullptr; }))
        return e;
    if (auto e = each("listItemInShop", settings.listItemInShop, "an economic item",
                      [&](const std::string& n) { return catalog.As<EconomicItemController>(n) != nullptr; }))
        return e;
    return each("arrStrStartingForage", settings.arrStrStartingForage, "a forage", [&](const std::string& n) {
        // Forage is matched by exact name against the catalog's templates, not through the item
        // lookup used for the other lists.
        return std::ranges::any_of(catalog.Forage(), [&](const ForageTemplate& t) { return t.name == n; });
    });
}

// Writes only the fields assigned below; intLands and the bag in `settings` are not used here.
void ApplyRunSettings(LevelManager& level, const RunSettings& settings) {
    const ItemCatalog& catalog = ItemCatalog::Game();
    // Resolve every name first, so a run is never set up half from the file.
    std::vector<SeedItemController*> birds;
    for (const auto& name : settings.listSeedFromBirds) {
        // A skipped name leaves no null behind: three names with a wrong one in the middle give
        // two pointers, in their original order.
        if (auto* seed = catalog.As<SeedItemController>(name))
            birds.push_back(seed);
        else
            engine::Log::Warning(std::string(kRunSettingsFile) + ": " + run_settings_texts::NotA(name, "a seed"),
                                 &level);
    }
    std::vector<EconomicItemController*> shop;
    for (const auto& name : settings.listItemInShop) {
        if (auto* item = catalog.As<EconomicItemController>(name))
            shop.push_back(item);
        else
            engine::Log::Warning(
                std::string(kRunSettingsFile) + ": " + run_settings_texts::NotA(name, "an economic item"), &level);
    }
    level.intStarterRent = settings.intStarterRent;
    level.intStarterCurrency = settings.intStarterCurrency;
    level.intMaxEnergy = settings.intMaxEnergy;
    level.intDayInWeek = settings.intDayInWeek;
    level.intEventToShow = settings.intEventToShow;
    level.fltForageSpawnChanceBase = settings.fltForageSpawnChanceBase;
    level.arrStrStartingForage = settings.arrStrStartingForage;
    // The lists are replaced, not extended, so applying settings twice does not double the
    // entries.
    level.listSeedFromBirds = std::move(birds);
    level.listItemInShop = std::move(shop);
    // A coin item already set on the level manager is kept; the catalog only fills the gap.
    if (!level.itemCoin) level.itemCoin = catalog.Find("Coin");
}

void ApplyRunSettings(LevelManager& level) {
    auto settings = LoadRunSettings();
    if (!settings) {
        engine::Log::Error(run_settings_texts::Message(settings.Error()), &level);
        return;
    }
    ApplyRunSettings(level, settings.Value());
}

}  // namespace game
