// Reading the game's item kinds and forage templates: parse everything, then resolve names, then adopt.
#include "game/item/item_catalog.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemSettings;

template <class T>
T Get(const Json& j, const char* key, T fallback) {
    auto it = j.find(key);
    return it == j.end() || it->is_null() ? fallback : it->get<T>();
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

bool ItemCatalog::LoadItems(const std::string& jsonText, std::string& error) {
    try {
        Json root = Json::parse(jsonText);
        std::vector<std::unique_ptr<InventoryItem>> made;
        std::map<std::string, InventoryItem*> byName;
        for (auto* i : All()) byName[i->ItemName()] = i;
        for (const auto& e : root.at("items")) {
            InventoryItemSettings s;
            s.ItemName = Get<std::string>(e, "ItemName", s.ItemName);
            s.Description = Get<std::string>(e, "Description", s.Description);
            s.Icon = Get<std::string>(e, "Icon", s.Icon);
            s.MaxAmount = Get<int>(e, "MaxAmount", s.MaxAmount);
            s.Flags = Get<std::vector<std::string>>(e, "Flags", {});
            s.Kind = Get<std::string>(e, "kind", "Item");
            std::unique_ptr<InventoryItem> item;
            if (s.Kind == "Economic" || s.Kind == "Seed") {
                std::unique_ptr<EconomicItemController> eco;
                if (s.Kind == "Seed") {
                    auto seed = std::make_unique<SeedItemController>(s);
                    seed->intMinHarvest = Get<int>(e, "intMinHarvest", 0);
                    seed->intMaxHarvest = Get<int>(e, "intMaxHarvest", 0);
                    seed->intGrowth = Get<int>(e, "intGrowth", 3);
                    seed->intEnergyUsage = Get<int>(e, "intEnergyUsage", 1);
                    seed->arrSprGrowth = Get<std::vector<std::string>>(e, "arrSprGrowth", {});
                    if (seed->intGrowth < 1) throw std::runtime_error("growth days below 1: " + s.ItemName);
                    eco = std::move(seed);
                } else {
                    eco = std::make_unique<EconomicItemController>(s);
                }
                eco->intBuyPrice = Get<int>(e, "intBuyPrice", 1);
                eco->intSellPrice = Get<int>(e, "intSellPrice", 1);
                eco->intEnergyGet = Get<int>(e, "intEnergyGet", 0);
                item = std::move(eco);
            } else if (s.Kind == "Tool") {
                auto tool = std::make_unique<ToolItemController>(s);
                tool->intEnergyUsage = Get<int>(e, "intEnergyUsage", 1);
                tool->intPower = Get<int>(e, "intPower", 1);
                item = std::move(tool);
            } else if (s.Kind == "Item") {
                item = std::make_unique<InventoryItem>(s);
            } else {
                throw std::runtime_error("unknown kind '" + s.Kind + "' of " + s.ItemName);
            }
            if (byName.count(s.ItemName)) throw std::runtime_error("duplicate item " + s.ItemName);
            byName[s.ItemName] = item.get();
            made.push_back(std::move(item));
        }
        // Second pass: references by name.
        auto resolve = [&](const std::string& name) {
            auto it = byName.find(name);
            if (it == byName.end()) throw std::runtime_error("unknown item " + name);
            return it->second;
        };
        std::size_t k = 0;
        for (const auto& e : root.at("items")) {
            InventoryItem* item = made[k++].get();
            if (auto* seed = dynamic_cast<SeedItemController*>(item); seed && e.contains("itemHarvest")) {
                seed->itemHarvest = dynamic_cast<EconomicItemController*>(resolve(e["itemHarvest"].get<std::string>()));
                if (!seed->itemHarvest) throw std::runtime_error("harvest of " + seed->ItemName() + " is not economic");
            }
            if (auto* tool = dynamic_cast<ToolItemController*>(item); tool && e.contains("toolUpgrade")) {
                tool->toolUpgrade = dynamic_cast<ToolItemController*>(resolve(e["toolUpgrade"].get<std::string>()));
                if (!tool->toolUpgrade) throw std::runtime_error("upgrade of " + tool->ItemName() + " is not a tool");
            }
        }
        for (auto& m : made) items_.push_back(std::move(m));
        return true;
    } catch (const std::exception& ex) {
        error = ex.what();
        return false;
    }
}

bool ItemCatalog::LoadForage(const std::string& jsonText, std::string& error) {
    try {
        Json root = Json::parse(jsonText);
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

bool ItemCatalog::LoadFolder(const std::string& dataDir, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(fs::path(dataDir) / "Items"))
        if (f.path().filename().string().rfind("farm_", 0) == 0 && f.path().extension() == ".json")
            files.push_back(f.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        if (!LoadItems(ReadFile(f), error)) {
            error = f.string() + ": " + error;
            return false;
        }
    return LoadForage(ReadFile(fs::path(dataDir) / "Forage.json"), error);
}

InventoryItem* ItemCatalog::Find(const std::string& name) const {
    for (const auto& i : items_)
        if (i->ItemName() == name) return i.get();
    return nullptr;
}

std::vector<InventoryItem*> ItemCatalog::All() const {
    std::vector<InventoryItem*> out;
    for (const auto& i : items_) out.push_back(i.get());
    return out;
}

const ItemCatalog& ItemCatalog::Game() {
    static const ItemCatalog catalog = [] {
        ItemCatalog c;
        std::string error;
        if (!c.LoadFolder(std::string(FARM_SOURCE_DIR) + "/data", error)) engine::Log::Error("Item data: " + error);
        return c;
    }();
    return catalog;
}

}  // namespace game
