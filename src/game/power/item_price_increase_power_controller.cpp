// Price powers: a percentage of each chosen item's base price added to (or taken from) its run-time increase.
#include "game/power/item_price_increase_power_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/log.h"
#include "engine/text/text.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/power/power_texts.h"
#include "kaddo/inventory_item.h"

namespace game {

int ItemPriceIncreasePowerController::Increment(int _intBase, int _intRatio) {
    // The product comes first: 190 at 15 percent is 2850 / 100 = 28.5, which goes to 28, where 190 × 0.15 gives 29.
    const float product = static_cast<float>(_intBase) * static_cast<float>(_intRatio);
    return engine::text::RoundHalfToEven(product / 100.0f);
}

std::vector<ItemPriceIncreasePowerController::InventoryItem*> ItemPriceIncreasePowerController::SelectItems() const {
    // A copy: the bag manager hands out its own list.
    InventoryManager* registry = InventoryManager::instance.Get();
    std::vector<InventoryItem*> items = registry ? registry->GetItems() : std::vector<InventoryItem*>{};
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
    if (!InventoryManager::instance.Get()) {
        if (!reportedNoRegistry_) engine::Log::Error(power_texts::kNoItemRegistry, this);
        reportedNoRegistry_ = true;
        return;
    }
    for (InventoryItem* item : SelectItems()) {
        // Seeds are economic items too; anything else has no price to change.
        auto* economic = dynamic_cast<EconomicItemController*>(item);
        if (!economic) continue;
        int& increase = isBuy ? economic->intIncreaseBuyPrice : economic->intIncreaseSellPrice;
        intIncrement = Increment(isBuy ? economic->intBuyPrice : economic->intSellPrice, intIncreamentRatio);
        const std::int64_t change = static_cast<std::int64_t>(intIncrement) * _intSign;
        increase = engine::text::SaturateToInt32(static_cast<std::int64_t>(increase) + change);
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
