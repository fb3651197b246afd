// The tool bar's first set-up, its refresh against the bag, and the highlight of the selected tool.
#include "game/ui/inventory/tool_ui_controller.h"

#include "game/item/inventory_manager.h"
#include "game/ui/inventory/inventory_texts.h"

namespace game {

namespace it = inventory_texts;

void ToolUIController::Start() { SetUp(); }

void ToolUIController::SetUp() {
    if (isStart) return;
    if (!arrItemUI.empty()) {
        // The hand goes into the first authored slot, so it leads the bar whatever the flag list says.
        if (auto* first = arrItemUI.front().Get()) {
            for (const Stack& stack : StacksWith(std::string(it::kFinger))) {
                first->Initialize(stack);
                break;
            }
        }
        for (auto& slot : arrItemUI)
            if (slot) listItems.push_back(slot);
        Show();
    }
    isStart = true;
}

std::vector<ToolUIController::Stack> ToolUIController::StacksWith(const std::string& flag) const {
    std::vector<Stack> out;
    const auto* bag = inventory.Get();
    if (!bag || flag.empty()) return out;
    for (const Stack& stack : bag->Items())
        if (stack && stack->Item() && stack->Item()->GetFlag(flag)) out.push_back(stack);
    return out;
}

ItemUIController* ToolUIController::FindShowing(const Torvane::Kaddo::InventoryItem* _item) const {
    for (const auto& handle : listItems)
        if (auto* slot = handle.Get(); slot && slot->HasStack() && slot->item()->Item() == _item) return slot;
    return nullptr;
}

ItemUIController* ToolUIController::TakeFreeSlot() {
    for (const auto& handle : listItems)
        if (auto* slot = handle.Get(); slot && !slot->HasStack()) return slot;
    PoolerContainer* pool = poolItem.Get();
    ItemUIController* slot = pool ? pool->Pop<ItemUIController>(false) : nullptr;
    if (!slot) return nullptr;
    if (!slot->inventoryUI) slot->inventoryUI = this;
    listItems.emplace_back(slot);
    return slot;
}

void ToolUIController::SpawnItem() {
    for (const std::string& flag : arrStrTools) {
        for (const Stack& stack : StacksWith(flag)) {
            if (ItemUIController* shown = FindShowing(stack->Item())) {
                // A restored bag holds new stack objects of the same items; the slot follows the bag's own.
                if (shown->item() != stack) shown->Initialize(stack);
                continue;
            }
            ItemUIController* slot = TakeFreeSlot();
            if (!slot) continue;
            slot->Initialize(stack);
            slot->GetObject().SetAsLastSibling();
        }
    }
}

void ToolUIController::RefreshToolItem() {
    if (!GetObject().ActiveInHierarchy()) return;
    SetUp();
    Torvane::Kaddo::InventoryController* bag = inventory.Get();
    if (!bag) return;
    // Every matched slot moves last, flag by flag, so the bar reads in flag order, then bag order.
    for (const std::string& flag : arrStrTools) {
        for (const Stack& stack : StacksWith(flag)) {
            ItemUIController* slot = FindShowing(stack->Item());
            if (!slot) {
                slot = TakeFreeSlot();
                if (!slot) continue;
                slot->Initialize(stack);
            } else if (slot->item() != stack) {
                slot->Initialize(stack);
            }
            slot->GetObject().SetAsLastSibling();
        }
    }
    for (std::size_t i = 0; i < listItems.size();) {
        ItemUIController* slot = listItems[i].Get();
        if (!slot) {
            listItems.erase(listItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!slot->HasStack()) {
            ++i;
            continue;
        }
        if (bag->HasItem(slot->item()->Item())) {
            slot->UpdateItem();
            ++i;
            continue;
        }
        // Deactivating a pooled copy hands it back to its pool's idle list.
        slot->GetObject().SetActive(false);
        listItems.erase(listItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (auto* hint = objSeedInfo.Get()) {
        const InventoryManager* manager = InventoryManager::instance.Get();
        hint->SetActive(manager && manager->HasItemWithFlag(std::string(it::kSeed)));
    }
}

void ToolUIController::UpdateSelectedTool() {
    const InventoryManager* manager = InventoryManager::instance.Get();
    const Torvane::Kaddo::InventoryItem* selected = manager ? manager->itemToolSelected() : nullptr;
    for (const auto& handle : listItems) {
        ItemUIController* slot = handle.Get();
        if (!slot) continue;
        if (selected && slot->HasStack() && slot->item()->Item() == selected)
            slot->Selected();
        else
            slot->Reset();
    }
}

}  // namespace game
