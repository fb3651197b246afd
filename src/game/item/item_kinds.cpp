// Prices of economic items, and how the item loader reads the game's kinds from their authored entries.
#include "game/item/item_kinds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "kaddo/item_data.h"

namespace game {

namespace {

using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemSettings;
using Torvane::Kaddo::ItemEntryReader;
using Torvane::Kaddo::ItemKind;
using Torvane::Kaddo::ItemNameResolver;

// Turns authored item entries into Economic, Seed and Tool definitions. Each kind is a bundle of
// callbacks: one builds the object and reads its plain fields, one looks up references to other
// definitions by name, and one checks values and reports problems through the reader's Fail.
// RegisterItemKinds hands the bundles to the item framework under their kind names. The price
// getters add the run-time increase to the authored price and hold the result within the range of
// int.
int SaturatedSum(int a, int b) {
    std::int64_t s = static_cast<std::int64_t>(a) + b;
    // The sum is taken in 64 bits first, because signed int overflow is undefined: 2147483647 plus
    // 1 becomes 2147483648 and is clamped back to 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Each field's present value is passed as the fallback, so the defaults stay in the class alone.
// Seeds go through here too.
void ReadEconomic(EconomicItemController& item, ItemEntryReader& r) {
    item.intBuyPrice = r.Int("intBuyPrice", item.intBuyPrice);
    item.intSellPrice = r.Int("intSellPrice", item.intSellPrice);
    item.intEnergyGet = r.Int("intEnergyGet", item.intEnergyGet);
}

void CheckEconomic(const EconomicItemController& item, ItemEntryReader& r) {
    if (item.intBuyPrice < 0) r.Fail("intBuyPrice", "a price must not be negative");
    if (item.intSellPrice < 0) r.Fail("intSellPrice", "a price must not be negative");
}

// The referenced definition must be of the wanted kind: a harvest that is not an economic item could not be sold.
template <class T>
T* ResolveAs(ItemEntryReader& r, const ItemNameResolver& resolve, std::string_view field) {
    std::string name = r.Text(field, "");
    // An empty name means "no reference" and is not an error, so a seed without a harvest or a
    // tool without a next tier keeps a null pointer.
    if (name.empty()) return nullptr;
    // The cast accepts derived kinds: a seed passes as an economic item, a tool does not. A null
    // from the resolver stays null through the cast and is reported the same way.
    auto* found = dynamic_cast<T*>(resolve(name, field));
    if (!found) r.Fail(field, "'" + name + "' is not of the right kind");
    return found;
}

ItemKind EconomicKind() {
    return ItemKind{
        [](InventoryItemSettings s, ItemEntryReader& r) -> std::unique_ptr<InventoryItem> {
            auto item = std::make_unique<EconomicItemController>(std::move(s));
            ReadEconomic(*item, r);
            return item;
        },
        {},
        [](const InventoryItem& item, ItemEntryReader& r) {
            CheckEconomic(static_cast<const EconomicItemController&>(item), r);
        },
    };
}

ItemKind SeedKind() {
    return ItemKind{
        [](InventoryItemSettings s, ItemEntryReader& r) -> std::unique_ptr<InventoryItem> {
            auto seed = std::make_unique<SeedItemController>(std::move(s));
            ReadEconomic(*seed, r);
            seed->intMinHarvest = r.Int("intMinHarvest", seed->intMinHarvest);
            seed->intMaxHarvest = r.Int("intMaxHarvest", seed->intMaxHarvest);
            seed->intGrowth = r.Int("intGrowth", seed->intGrowth);
            seed->intEnergyUsage = r.Int("intEnergyUsage", seed->intEnergyUsage);
            seed->arrSprGrowth = r.Texts("arrSprGrowth");
            return seed;
        },
        [](InventoryItem& item, ItemEntryReader& r, const ItemNameResolver& resolve) {
            // The downcast is valid because this bundle's first callback builds a
            // SeedItemController; keep the callbacks of one kind together. The pointer stored here
            // does not own the harvested definition.
            static_cast<SeedItemController&>(item).itemHarvest =
                ResolveAs<EconomicItemController>(r, resolve, "itemHarvest");
        },
        [](const InventoryItem& item, ItemEntryReader& r) {
            const auto& seed = static_cast<const SeedItemController&>(item);
            CheckEconomic(seed, r);
            // The stage computation divides by the growth days.
            if (seed.intGrowth < 1) r.Fail("intGrowth", "a crop needs at least 1 day to grow");
            if (seed.intMinHarvest < 0) r.Fail("intMinHarvest", "must not be negative");
            // Equal bounds are accepted and mean a fixed yield: 2 and 2 pass, while a minimum of 3
            // with a maximum of 2 is reported on intMaxHarvest.
            if (seed.intMaxHarvest < seed.intMinHarvest) r.Fail("intMaxHarvest", "must not be below intMinHarvest");
        },
    };
}

ItemKind ToolKind() {
    return ItemKind{
        [](InventoryItemSettings s, ItemEntryReader& r) -> std::unique_ptr<InventoryItem> {
            auto tool = std::make_unique<ToolItemController>(std::move(s));
            tool->intEnergyUsage = r.Int("intEnergyUsage", tool->intEnergyUsage);
            tool->intPower = r.Int("intPower", tool->intPower);
            return tool;
        },
        [](InventoryItem& item, ItemEntryReader& r, const ItemNameResolver& resolve) {
            static_cast<ToolItemController&>(item).toolUpgrade =
                ResolveAs<ToolItemController>(r, resolve, "toolUpgrade");
        },
        {},
    };
}

// Registered before main, so a program that only links the game library still reads the game's item folder.
const bool registeredAtStart = (RegisterItemKinds(), true);

}  // namespace

int EconomicItemController::intGetBuyPrice() const { return SaturatedSum(intBuyPrice, intIncreaseBuyPrice); }
int EconomicItemController::intGetSellPrice() const { return SaturatedSum(intSellPrice, intIncreaseSellPrice); }

void RegisterItemKinds() {
    (void)registeredAtStart;
    Torvane::Kaddo::RegisterItemKind(std::string(item_kinds::Economic), EconomicKind());
    Torvane::Kaddo::RegisterItemKind(std::string(item_kinds::Seed), SeedKind());
    Torvane::Kaddo::RegisterItemKind(std::string(item_kinds::Tool), ToolKind());
}

}  // namespace game
