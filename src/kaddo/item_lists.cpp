// The list assets and the two inventory operations that take an item amount list.
#include "kaddo/item_lists.h"

#include <string>

#include "engine/log.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_utils.h"

namespace Torvane::Kaddo {

InventoryItem* InventoryItemList::RandomItem() const {
    // An empty list has nothing to give; the caller skips its step rather than stopping the frame.
    if (Items.empty()) {
        engine::Log::Error(texts::EmptyItemList);
        return nullptr;
    }
    return KaddoUtils::GetRandomValue(Items);
}

std::vector<int> InventoryController::AddItems(const InventoryItemAmountList& itemList) {
    std::vector<InventoryItem*> items;
    std::vector<int> amounts;
    items.reserve(itemList.Items.size());
    amounts.reserve(itemList.Items.size());
    for (const auto& entry : itemList) {
        items.push_back(entry.Item);
        amounts.push_back(entry.Amount);
    }
    return AddItems(items, amounts);
}

bool InventoryController::CheckRequirements(const InventoryItemAmountList& req) const {
    return HasNeededItems(req.Items);
}

}  // namespace Torvane::Kaddo
