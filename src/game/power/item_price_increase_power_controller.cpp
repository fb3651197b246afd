// Price powers: a percentage of each chosen item's base price added to (or taken from) its run-time increase.
#include "game/power/item_price_increase_power_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/log.h"
#include "engine/text/text.h"
#include "game/power/power_texts.h"
#include "kaddo/inventory_item.h"
#include "kaddo/kaddo_controller.h"

#if __has_include("game/item/item_kinds.h")
#include "game/item/item_kinds.h"
#define GAME_HAS_ITEM_KINDS 1
#endif

namespace game {

namespace {
ItemPriceIncreasePowerController::PriceLinks DefaultLinks() {
    ItemPriceIncreasePowerController::PriceLinks links;
    links.items = [] {
        auto* registry = Torvane::Kaddo::KaddoController::Instance();
        // A copy: the registry hands out its own list.
        return registry ? registry->GetItems() : std::vector<Torvane::Kaddo::InventoryItem*>{};
    };
#ifdef GAME_HAS_ITEM_KINDS
    links.priceOf = [](Torvane::Kaddo::InventoryItem* item,
                       bool isBuy) -> std::optional<ItemPriceIncreasePowerController::EconomicPrice> {
        auto* economic = dynamic_cast<EconomicItemController*>(item);
        if (!economic) return std::nullopt;
        if (isBuy) return ItemPriceIncreasePowerController::EconomicPrice{economic->intBuyPrice,
                                                                          &economic->intIncreaseBuyPrice};
        return ItemPriceIncreasePowerController::EconomicPrice{economic->intSellPrice, &economic->intIncreaseSellPrice};
    };
#endif
    return links;
}
}  // namespace

ItemPriceIncreasePowerController::PriceLinks ItemPriceIncreasePowerController::links = DefaultLinks();

int ItemPriceIncreasePowerController::Increment(int _intBase, int _intRatio) {
    // The product comes first: 190 at 15 percent is 2850 / 100 = 28.5, which goes to 28, where 190 × 0.15 gives 29.
    const float product = static_cast<float>(_intBase) * static_cast<float>(_intRatio);
    return engine::text::RoundHalfToEven(product / 100.0f);
}

std::vector<ItemPriceIncreasePowerController::InventoryItem*> ItemPriceIncreasePowerController::SelectItems() const {
    std::vector<InventoryItem*> items = links.items();
    if (!arrStrFlag.empty()) {
        std::erase_if(items, [this](InventoryItem* item) {
            if (!item) return false;
            return !std::all_of(arrStrFlag.begin(), arrStrFlag.end(),
                                [item](const std::string& word) { return item->GetFlag(word); });
        });
    }
    if (!arrStrNotFlag.empty()) {
        std::erase_if(items, [this](InventoryItem* item) {
            if (!item) return false;
            return std::any_of(arrStrNotFlag.begin(), arrStrNotFlag.end(),
                               [item](const std::string& word) { return item->GetFlag(word); });
        });
    }
    return items;
}

void ItemPriceIncreasePowerController::ChangePrices(int _intSign) {
    if (!links.items) {
        engine::Log::Warning(power_texts::kNoItemRegistry, this);
        return;
    }
    if (!links.priceOf) {
        engine::Log::Warning(power_texts::kNoPriceAccess, this);
        return;
    }
    for (InventoryItem* item : SelectItems()) {
        if (!item) continue;
        std::optional<EconomicPrice> price = links.priceOf(item, isBuy);
        if (!price || !price->increase) continue;
        intIncrement = Increment(price->base, intIncreamentRatio);
        const std::int64_t change = static_cast<std::int64_t>(intIncrement) * _intSign;
        *price->increase = engine::text::SaturateToInt32(static_cast<std::int64_t>(*price->increase) + change);
    }
}

void ItemPriceIncreasePowerController::OnActivate() {
    ChangePrices(+1);
    PowerController::OnActivate();
}

void ItemPriceIncreasePowerController::OnDeactivate() {
    ChangePrices(-1);
    PowerController::OnDeactivate();
}

}  // namespace game
