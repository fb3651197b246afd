// The game's catalog: definitions through the item framework's loader, forage templates through a small reader.
#include "game/item/item_catalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"
#include "kaddo/item_data.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Reads optional JSON fields for a catalog that is built once, on first use, from item definitions
// and forage templates. Items load first, then the forage text is parsed and each entry's item
// names are resolved to definitions. A missing key or an explicit null gives the fallback, while a
// value of the wrong type throws and makes the forage load fail.
template <class T>
T Get(const Json& j, const char* key, T fallback) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? fallback : it->get<T>();
}

// A file that cannot be opened yields empty text, which the JSON parser rejects, so it surfaces as
// a forage load error.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

bool ItemCatalog::LoadForage(const std::string& jsonText, std::string& error) {
    try {
        Json root = Json::parse(jsonText);
        // Templates collect here and replace the member only after every entry has passed, so one
        // bad entry leaves the previous list untouched.
        std::vector<ForageTemplate> made;
        for (const auto& e : root.at("forage")) {
            ForageTemplate t;
            t.name = e.at("name").get<std::string>();
            t.type = static_cast<ForageController::Type>(Get<int>(e, "type", 0));
            t.intMinHarvest = Get<int>(e, "intMinHarvest", 2);
            t.intMaxHarvest = Get<int>(e, "intMaxHarvest", 4);
            t.maxHealth = Get<int>(e, "maxHealth", 5);
            t.sprite = Get<std::string>(e, "sprite", t.name);
            for (const auto& n : Get<std::vector<std::string>>(e, "arrItemHarvest", {})) {
                auto* eco = As<EconomicItemController>(n);
                if (!eco) throw std::runtime_error("forage " + t.name + " yields unknown item " + n);
                t.arrItemHarvest.push_back(eco);
            }
            t.toolToHarvest = As<ToolItemController>(e.at("toolToHarvest").get<std::string>());
            if (!t.toolToHarvest || t.toolToHarvest->Flags().size() < 2)
                throw std::runtime_error("forage " + t.name + " needs a tool with two flag words");
            made.push_back(std::move(t));
        }
        forage_ = std::move(made);
        return true;
    } catch (const std::exception& ex) {
        error = ex.what();
        return false;
    }
}

Torvane::Kaddo::InventoryItem* ItemCatalog::Find(std::string_view name) const {
    // A linear scan in load order: null entries are skipped and the first of several equal names
    // wins.
    for (auto* i : items_)
        if (i && i->ItemName() == name) return i;
    return nullptr;
}

const ItemCatalog& ItemCatalog::Game() {
    // The static initialiser runs once, even with concurrent first calls, so edits to the data
    // files show only after a restart.
    static const ItemCatalog catalog = [] {
        ItemCatalog c;
        RegisterItemKinds();
        try {
            c.items_ = Torvane::Kaddo::LoadItemResources(std::string(ItemFolder));
        } catch (const Torvane::Kaddo::ItemDataError& e) {
            // The error is logged and the item list stays empty, but the forage step still runs.
            engine::Log::Error(std::string("Item data: ") + e.what());
        }
        std::string error;
        const auto forage = Torvane::Kaddo::ItemResourceRoot() / ForageFile;
        if (!c.LoadForage(ReadFile(forage), error)) engine::Log::Error("Item data: " + forage.string() + ": " + error);
        return c;
    }();
    return catalog;
}

}  // namespace game
