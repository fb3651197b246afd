// The content rules that look across files: the workshop, the shop's prices, reward replays and forage names.
#include "game/content/content_rules.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/text/text.h"
#include "game/const_data.h"
#include "game/content/power_data.h"
#include "game/item/item_kinds.h"
#include "game/power/item_price_increase_power_controller.h"
#include "game/run/effect_operations.h"

namespace game {

namespace {

using Torvane::Kaddo::InventoryItem;

// ------------------------------------------------------------------------------------------------ the workshop

/// The material the workshop shows a requirement as, matched the way the workshop matches it (letter case counts).
std::optional<std::string_view> ShownMaterial(const std::string& name) {
    // Any part of the name may match: "Wooden Plank" counts as wood, but "Hardwood" does not, for
    // its w is small. A name holding both words counts as wood, because that test comes first.
    if (name.find(content_rule_texts::kWood) != std::string::npos) return content_rule_texts::kWood;
    if (name.find(content_rule_texts::kStone) != std::string::npos) return content_rule_texts::kStone;
    return std::nullopt;
}

// ------------------------------------------------------------------------------------------------ the shop's prices

/// The run-time price change one price power makes to one item's buy and sell prices.
struct PriceChange {
    int buy = 0;
    int sell = 0;
};

PriceChange ChangeOf(const PowerDefinition& power, const EconomicItemController& item) {
    // An empty list passes both this test and the next, so a power without flag words applies to
    // every item. Otherwise the item needs all the words of arrStrFlag and none of arrStrNotFlag.
    const bool carriesAll = std::all_of(power.arrStrFlag.begin(), power.arrStrFlag.end(),
                                        [&](const std::string& word) { return item.GetFlag(word); });
    const bool carriesNone = std::none_of(power.arrStrNotFlag.begin(), power.arrStrNotFlag.end(),
                                          [&](const std::string& word) { return item.GetFlag(word); });
    PriceChange change;
    if (!carriesAll || !carriesNone) return change;
    // One power moves only one of the two prices. The change is worked out from the item's
    // authored price, so several powers add up and do not compound.
    if (power.isBuy)
        change.buy = ItemPriceIncreasePowerController::Increment(item.intBuyPrice, power.intIncreamentRatio);
    else
        change.sell = ItemPriceIncreasePowerController::Increment(item.intSellPrice, power.intIncreamentRatio);
    return change;
}

/// The strIDs quests name as their reward: those powers stay active for the rest of the run.
std::set<std::string> RewardIDs(const engine::AssetDatabase& database) {
    // Without a villagers file the set stays empty, and CheckNoResaleProfit then treats every
    // price power as a daily one.
    std::set<std::string> ids;
    if (const auto* villagers = database.Definitions<VillagerDefinition>(kVillagersPath))
        for (const auto& e : villagers->Entries())
            for (const auto& quest : e.definition->quests) ids.insert(quest->strRewardID);
    return ids;
}

// ------------------------------------------------------------------------------------------------ reward replays

/// Whether a call changes what the saved run keeps (coins, rent, the daily pool, the tiles) or reports the end.
bool ChangesSavedValue(const EffectCallDefinition& call) {
    // Calls on the power controller are judged by this one operation alone; calls of other types
    // are looked up by name in the set below. A new operation that alters saved state must be
    // added there, or CheckRewardReplays will take it for one that a replay has to restore.
    if (call.type == kPowerControllerType) return call.operation == "GameFinished";
    static const std::set<std::string, std::less<>> saved = {"DiscountRent", "UpdateCurrencyRatio",
                                                             "UpdateCurrencyFromRentRatio", "AddEvent", "Meteor"};
    return saved.contains(call.operation);
}

}  // namespace

void CheckUpgradeRequirements(const InventoryItem& item, Torvane::Kaddo::ItemEntryReader& entry) {
    // Only tools are checked; other items may have any requirements.
    if (!dynamic_cast<const ToolItemController*>(&item)) return;
    const auto& requirements = item.CraftingReqirements();
    // Holds views of the constants kWood and kStone, not of item names, so the entries stay valid
    // throughout the loop.
    std::set<std::string_view> shown;
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const InventoryItem* needed = requirements[i].Item;
        if (!needed) continue;
        const std::string field = "m_CraftingRequirements[" + std::to_string(i) + "].Item";
        // The tool that upgrades into this item is accepted whatever its name, and does not use up
        // the wood or stone place.
        if (const auto* tool = dynamic_cast<const ToolItemController*>(needed); tool && tool->toolUpgrade == &item)
            continue;
        const auto material = ShownMaterial(needed->ItemName());
        if (!material) entry.Fail(field, content_rule_texts::UnshownRequirement(needed->ItemName()));
        // Uniqueness is by material, not by item: "Wood" and "Wooden Plank" both count as wood, so
        // the second of them fails.
        if (!shown.insert(*material).second) entry.Fail(field, content_rule_texts::ShownTwice(*material));
    }
}

void CheckNoResaleProfit(const ItemCatalog& catalog, const RunSettings& run, const engine::AssetDatabase& database,
                         const ItemOrigins& origins) {
    const auto* powers = database.Definitions<PowerDefinition>(kPowersPath);
    // What the shop may stock: the run's list and every item a power adds to it.
    std::vector<const EconomicItemController*> stock;
    // Names that give no economic item are passed over, and an item named by both the run and a
    // power is listed once.
    auto add = [&](std::string_view name) {
        const auto* item = catalog.As<EconomicItemController>(name);
        if (item && std::find(stock.begin(), stock.end(), item) == stock.end()) stock.push_back(item);
    };
    for (const auto& name : run.listItemInShop) add(name);
    std::vector<const engine::DefinitionRegistry<PowerDefinition>::Entry*> pricePowers;
    if (powers)
        for (const auto& e : powers->Entries()) {
            // Both lists are searched, since a power can put an item into the shop when it starts
            // or when it ends.
            for (const auto* list : {&e.definition->onActivate, &e.definition->onDeactivate})
                for (const auto& call : *list)
                    if (call.type == kLevelManagerType && call.operation == "AddShopItem") add(call.text);
            if (e.definition->kind == kPricePowerKind) pricePowers.push_back(&e);
        }
    // A reward's price change lasts for the rest of the run; the day's event comes on top of it.
    const std::set<std::string> rewards = RewardIDs(database);
    // Price powers are split by whether a quest names them as its reward: lasting ones are summed,
    // daily ones are tried separately.
    std::vector<const PowerDefinition*> lasting;
    std::vector<decltype(pricePowers)::value_type> daily;
    for (const auto* e : pricePowers) {
        if (rewards.contains(e->definition->strID))
            lasting.push_back(e->definition.get());
        else
            daily.push_back(e);
    }
    for (const EconomicItemController* item : stock) {
        if (!item->GetFlag(ConstData::SELLABLE)) continue;  // what the shop never buys back cannot be resold
        // All lasting rewards are assumed to be in force together, as if the player had finished
        // every quest that gives one.
        PriceChange always;
        for (const PowerDefinition* power : lasting) {
            const PriceChange c = ChangeOf(*power, *item);
            always.buy += c.buy;
            always.sell += c.sell;
        }
        const int buy = item->intBuyPrice + always.buy, sell = item->intSellPrice + always.sell;
        // Equal prices fail too. An item bought for 10 and sold for 8 passes by itself, but
        // lasting rewards that add 2 to the sell price make it 10 against 10 and stop the load
        // here.
        if (buy <= sell) {
            // An item with no recorded origin is still reported, under the item folder and its own
            // name.
            const auto it = origins.find(item);
            const engine::AssetOrigin origin =
                it != origins.end() ? it->second
                                    : engine::AssetOrigin{std::string(ItemCatalog::ItemFolder), -1, item->ItemName()};
            throw origin.Error("intBuyPrice", content_rule_texts::ResaleProfit(item->ItemName(), buy, sell));
        }
        // Each daily power is tried alone on top of the lasting total, never two at once. At 20 to
        // buy and 15 to sell, a cut of 5 in the buy price fails, and a cut of 4 passes with 16
        // against 15. The error names the power, because the item's lasting prices have already
        // passed.
        for (const auto* e : daily) {
            const PriceChange c = ChangeOf(*e->definition, *item);
            if (buy + c.buy <= sell + c.sell)
                throw e->origin.Error("intIncreamentRatio",
                                      content_rule_texts::ResaleProfit(item->ItemName(), buy + c.buy, sell + c.sell));
        }
    }
}

void CheckRewardReplays(const engine::AssetDatabase& database) {
    const auto* powers = database.Definitions<PowerDefinition>(kPowersPath);
    const auto* villagers = database.Definitions<VillagerDefinition>(kVillagersPath);
    // The rule ties quests to powers, so with either file absent there is nothing to compare.
    if (!powers || !villagers) return;
    auto rewardOf = [&](const std::string& id) -> const engine::DefinitionRegistry<PowerDefinition>::Entry* {
        // If several powers share an ID, the first in file order is the one checked.
        for (const auto& e : powers->Entries())
            if (e.definition->strID == id) return &e;
        return nullptr;
    };
    for (const auto& v : villagers->Entries())
        for (std::size_t q = 0; q < v.definition->quests.size(); ++q) {
            const QuestData& quest = *v.definition->quests[q];
            const auto* reward = rewardOf(quest.strRewardID);
            // A reward that matches no power is skipped here and raises no error.
            if (!reward) continue;
            // The restore replays the activate list only.
            const auto& calls = reward->definition->onActivate;
            const auto saved = std::find_if(calls.begin(), calls.end(), ChangesSavedValue);
            // With no call that touches saved state the reward may be replayed freely, so canLoad
            // can have either value.
            if (saved == calls.end()) continue;
            // Mixed lists are refused whatever canLoad says: replaying would repeat the saved
            // effect, and not replaying would lose the other one. A list of "DiscountRent" and
            // "AddShopItem" fails, naming "AddShopItem" as the call at fault.
            const auto lasting = std::find_if_not(calls.begin(), calls.end(), ChangesSavedValue);
            if (lasting != calls.end())
                throw reward->origin.Error(lasting->field + ".operation",
                                           content_rule_texts::MixedReward(lasting->operation, saved->operation));
            // Reached only when every call in the list changes saved state. A reward with
            // "DiscountRent" alone passes with canLoad false; with canLoad true each Continue
            // would lower the rent again.
            if (quest.canLoad)
                throw v.origin.Error(
                    "arrQuest[" + std::to_string(q) + "].canLoad",
                    content_rule_texts::ReplayedSavedValue(reward->definition->name, saved->operation));
        }
}

std::vector<std::string> ForageAlreadyAllowedWarnings(const RunSettings& run, const engine::AssetDatabase& database) {
    std::vector<std::string> lines;
    const auto* powers = database.Definitions<PowerDefinition>(kPowersPath);
    if (!powers) return lines;
    const auto& start = run.arrStrStartingForage;
    // The error objects are built only for their text, which includes where the call was authored,
    // and are not thrown, so a redundant forage name does not stop the load. Each matching call
    // gets its own line, even when two name the same forage.
    for (const auto& e : powers->Entries())
        for (const auto* list : {&e.definition->onActivate, &e.definition->onDeactivate})
            for (const auto& call : *list)
                if (call.type == kLevelManagerType && call.operation == "AddForage" &&
                    std::find(start.begin(), start.end(), call.text) != start.end())
                    lines.push_back(
                        e.origin.Error(call.field + ".string", content_rule_texts::ForageAlreadyAllowed(call.text))
                            .what());
    return lines;
}

}  // namespace game
