// The game's catalog: definitions through the item framework's loader, forage templates through the typed readers.
#include "game/content/item_catalog.h"

#include "engine/assets/assets.h"
#include "game/content/game_content.h"
#include "game/item/item_texts.h"

namespace game {

namespace {

constexpr std::string_view kForageList = "forage";
// The count is derived from FLOWER, so FLOWER has to stay the last enumerator; a type added after
// it would be refused as out of range.
constexpr int kForageTypes = static_cast<int>(ForageController::Type::FLOWER) + 1;

// Omitted numbers keep the template's defaults, and the checks run on the combined result. An
// entry that gives just intMinHarvest 5 keeps the default maximum of 4 and fails the order check.
// The steps rely on Fail throwing: the tool pointer is dereferenced right after its null check.
ForageTemplate ParseForage(const engine::EntryReader& entry, const ItemCatalog& catalog) {
    ForageTemplate t;
    t.name = entry.RequireString("name");
    const int type = entry.Int("type", static_cast<int>(t.type));
    if (type < 0 || type >= kForageTypes) entry.Fail("type", item_texts::ForageTypeRange(kForageTypes - 1));
    t.type = static_cast<ForageController::Type>(type);
    t.intMinHarvest = entry.Int("intMinHarvest", t.intMinHarvest);
    t.intMaxHarvest = entry.Int("intMaxHarvest", t.intMaxHarvest);
    if (t.intMinHarvest < 0) entry.Fail("intMinHarvest", item_texts::kForageNegativeYield);
    if (t.intMinHarvest > t.intMaxHarvest) entry.Fail("intMinHarvest", item_texts::kForageYieldOrder);
    t.maxHealth = entry.Int("maxHealth", t.maxHealth);
    if (t.maxHealth < 1) entry.Fail("maxHealth", item_texts::kForageHealth);
    t.sprite = entry.String("sprite", t.name);
    if (t.sprite.empty()) entry.Fail("sprite", item_texts::kForageNoPicture);
    const auto harvest = entry.StringList("arrItemHarvest");
    for (std::size_t i = 0; i < harvest.size(); ++i) {
        // As yields null both for an unknown name and for an item of another kind, so the two
        // cases share one message.
        auto* eco = catalog.As<EconomicItemController>(harvest[i]);
        if (!eco)
            entry.Fail("arrItemHarvest[" + std::to_string(i) + "]", item_texts::NotA(harvest[i], "an economic item"));
        t.arrItemHarvest.push_back(eco);
    }
    const std::string tool = entry.RequireString("toolToHarvest");
    t.toolToHarvest = catalog.As<ToolItemController>(tool);
    if (!t.toolToHarvest) entry.Fail("toolToHarvest", item_texts::NotA(tool, "a tool"));
    // The tool's second flag word names the forage it works on.
    if (t.toolToHarvest->Flags().size() < 2) entry.Fail("toolToHarvest", item_texts::kForageToolFlags);
    return t;
}

}  // namespace

void ItemCatalog::LoadForage(std::string_view jsonText) {
    const std::string file(ForageFile);
    auto fileError = [&](std::string detail) { return engine::AssetError(file, -1, {}, {}, std::move(detail)); };
    auto parsed = engine::ParseJson(jsonText);
    if (!parsed) throw fileError(parsed.Error().message);
    auto list = engine::ReadArray(parsed.Value(), kForageList);
    if (!list) throw engine::AssetError(file, -1, {}, std::string(kForageList), list.Error().message);
    // The templates are gathered aside and swapped in at the end, so an error in a later entry
    // leaves the current forage untouched.
    std::vector<ForageTemplate> made;
    const engine::Json& entries = list.Value();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        engine::AssetOrigin origin{file, static_cast<int>(i), {}};
        if (!entries[i].is_object()) throw origin.Error({}, engine::asset_texts::kEntryNotObject);
        // The name is picked up before parsing so that errors in other fields can mention it. A
        // missing or non-string name leaves it empty here, and RequireString in ParseForage
        // reports it.
        if (auto name = entries[i].find("name"); name != entries[i].end() && name->is_string()) origin.name = *name;
        made.push_back(ParseForage(engine::EntryReader(entries[i], origin), *this));
    }
    forage_ = std::move(made);
}

Torvane::Kaddo::InventoryItem* ItemCatalog::Find(std::string_view name) const {
    // The match is exact, including case, and the first item with the name wins; CatalogItemLookup
    // is the more lenient search.
    for (auto* i : items_)
        if (i && i->ItemName() == name) return i;
    return nullptr;
}

const ItemCatalog& ItemCatalog::Game() { return CurrentGameContent().Catalog(); }

}  // namespace game
