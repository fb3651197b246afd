// The bag screen's grid walk, its opening and closing, and the description of the selected item.
#include "game/ui/inventory/inventory_ui_controller.h"

#include "engine/log.h"
#include "engine/text/text.h"
#include "game/item/item_kinds.h"
#include "game/ui/inventory/inventory_texts.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace it = inventory_texts;

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void InventoryUIController::Toggle() {
    const bool wasOpen = GetObject().ActiveInHierarchy();
    UIManager* ui = UIManager::instance.Get();
    if (ui) ui->CloseAll();
    if (wasOpen) {
        // The bag is one of the screen manager's panels; closing it here too keeps a bag outside them closable.
        GetObject().SetActive(false);
        if (ui) ui->ToggleTopHUD(true);
        return;
    }
    Show();
    if (ui) ui->ToggleTopHUD(false);
    if (!arrItemUI.empty())
        if (auto* first = arrItemUI.front().Get()) first->OnClick();
}

void InventoryUIController::Show() {
    GetObject().SetActive(true);
    SpawnItem();
}

void InventoryUIController::SpawnItem() { LayStacks(); }

void InventoryUIController::LayStacks() {
    static const std::vector<ItemUIController::Stack> kNone;
    Torvane::Kaddo::InventoryController* bag = inventory.Get();
    const auto& stacks = bag ? bag->Items() : kNone;
    // Two places of the bag's capacity are not offered as open slots. A bag below 2 locks every free slot rather
    // than wrapping the unsigned difference into "no lock at all".
    const std::int64_t open = bag ? static_cast<std::int64_t>(bag->Capacity()) - 2 : 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < arrItemUI.size(); ++i) {
        ItemUIController* slot = arrItemUI[i].Get();
        if (!slot) continue;
        // Hidden stacks count for the capacity but take no slot: the same slot goes to the next stack.
        while (k < stacks.size() && (!stacks[k] || !stacks[k]->Item() || stacks[k]->Item()->InvisibleInInventory()))
            ++k;
        if (k < stacks.size()) {
            slot->Initialize(stacks[k]);
            ++k;
        } else if (static_cast<std::int64_t>(i) < open) {
            slot->Empty();
        } else {
            slot->Lock();
        }
    }
}

void InventoryUIController::UpdateItem() {
    LayStacks();
    ItemUIController* selected = itemSelected.Get();
    if (!selected || !selected->HasStack()) ClearSelectButton();
}

std::string InventoryUIController::DescriptionText(const Torvane::Kaddo::InventoryItem& _item) {
    std::string text = _item.Description();
    if (!_item.GetFlag(it::kSeed)) return text;
    const auto* seed = dynamic_cast<const SeedItemController*>(&_item);
    if (!seed || !seed->itemHarvest) {
        engine::Log::Warning(it::kSeedNotSeed);
        return text;
    }
    ReplaceAll(text, it::kTagGrowth, engine::text::IntegerText(seed->intGrowth));
    ReplaceAll(text, it::kTagNameLine, "");
    ReplaceAll(text, it::kTagMinHarvest, engine::text::IntegerText(seed->intMinHarvest));
    ReplaceAll(text, it::kTagMaxHarvest, engine::text::IntegerText(seed->intMaxHarvest));
    ReplaceAll(text, it::kTagSellHarvest, engine::text::IntegerText(seed->itemHarvest->intGetSellPrice()));
    return text;
}

void InventoryUIController::UpdateButtonSelect(ItemUIController* _item) {
    engine::Text* name = txtItemNameInfo.Get();
    if (!name) return;
    if (!_item || !_item->HasStack()) return;
    const Torvane::Kaddo::InventoryItem& definition = *_item->item()->Item();
    name->SetText(definition.ItemName());
    if (auto* info = txtItemInfo.Get()) info->SetText(DescriptionText(definition));
    itemSelected = _item;
    for (auto& handle : arrItemUI)
        if (auto* slot = handle.Get()) slot->SetSelect(slot == _item);
}

void InventoryUIController::ClearSelectButton() {
    for (auto& handle : arrItemUI)
        if (auto* slot = handle.Get()) slot->SetSelect(false);
}

}  // namespace game
