// The storage screen: opening and closing, both columns of rows, the selection with its button groups and the four
// moves with the row updates they cause.
#include "kaddo_ui/storage_hud.h"

#include <algorithm>

#include "engine/log.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/storage_controller.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo {

// Fills two columns of rows from an inventory and a storage box, lets one row be selected, and
// moves that row's item across. A click reaches Select, which records the row, its side and that
// buttons may show; UpdateGroups reads those flags on each Update to place the two button groups.
// The move methods go through MoveSelected, which calls the controllers first and then corrects
// the rows from what the inventories hold. Rows are kept as handles, so a destroyed row resolves
// to null. HasTargets guards the code that dereferences the storage and its inventory.
bool StorageHUD::HasTargets() const { return UsedInventory && AssignedStorage && AssignedStorage->Inventory(); }

// The targets are stored before they are checked, so a failed call leaves a null handle behind and
// HasTargets then keeps filling, moving and updating from touching it.
void StorageHUD::Show(StorageController* storage, InventoryController* inventory) {
    AssignedStorage = storage;
    UsedInventory = inventory;
    if (!storage || !inventory) {
        engine::Log::Error(ui_texts::StorageShowWithoutTargets, this);
        return;
    }
    if (IsVisible) return;
    // A reopened screen starts without move buttons until a row is selected. The rows are built
    // before OnShowEvent, so its listeners find both columns filled.
    m_buttonsVisible = false;
    IsVisible = true;
    ClearContainers();
    FillContainers();
    OnShowEvent.Invoke();
}

void StorageHUD::Hide() {
    // A second call while closed starts no further routine and raises no further event.
    if (!IsVisible) return;
    IsVisible = false;
    StartRoutine(DelayedHide());
    OnHideEvent.Invoke();
}

engine::Routine StorageHUD::DelayedHide() {
    co_await engine::Seconds(DetailsHideDelay);
    // The handle is resolved only after the wait, because the details element may be destroyed
    // during it.
    if (DetailedItemElement* details = ItemDetails.Get()) details->HideDetails();
}

void StorageHUD::ClearContainers() {
    DestroyChildren(ObjectOf(StorageItemContainer));
    DestroyChildren(ObjectOf(InventoryItemContainer));
    m_InventoryElements.clear();
    m_StorageElements.clear();
}

ItemElement* StorageHUD::MakeRow(InventoryItem* item, int amount, bool inventorySide) {
    engine::SceneObject* column = ObjectOf(inventorySide ? InventoryItemContainer : StorageItemContainer);
    // A row without its column would land at the scene's root, far from the screen.
    if (!column) {
        engine::Log::Error(ui_texts::StorageRowWithoutColumn(inventorySide, item ? item->ItemName() : std::string()),
                           this);
        return nullptr;
    }
    ItemElement* row = ItemElement::Create(item, amount, column);
    // The side is fixed in the listener when the row is made, so a click needs no search through
    // the lists to learn which column it came from.
    if (inventorySide)
        row->OnInteractEvent.AddListener(this, [this](ItemElement* r) { ChangeInventoryElement(r); });
    else
        row->OnInteractEvent.AddListener(this, [this](ItemElement* r) { ChangeStorageElement(r); });
    row->DisplayAmount(true);
    (inventorySide ? m_InventoryElements : m_StorageElements).push_back(row);
    return row;
}

// Adds to whatever is there, so a second call without ClearContainers would double the rows.
// Stacks without an item and items marked invisible get no row.
void StorageHUD::FillContainers() {
    if (!HasTargets()) return;
    for (const auto& stack : UsedInventory->Items())
        if (stack->Item() && !stack->Item()->InvisibleInInventory()) MakeRow(stack->Item(), stack->Amount(), true);
    for (const auto& stack : AssignedStorage->Inventory()->Items())
        if (stack->Item() && !stack->Item()->InvisibleInInventory()) MakeRow(stack->Item(), stack->Amount(), false);
}

void StorageHUD::Select(ItemElement* element, bool inventorySide) {
    if (!element) return;
    // The old highlight goes before the new one is set: when the same row is clicked twice, the
    // other order would leave it selected but not highlighted.
    if (ItemElement* old = m_currentElement.Get()) old->RemoveHighlight();
    m_currentElement = element;
    element->AddHighlight();
    if (DetailedItemElement* details = ItemDetails.Get()) details->DisplayDetails(element->Item);
    m_InventoryMode = inventorySide;
    m_buttonsVisible = true;
}

namespace {
void Place(engine::GroupFade* group, float alpha, engine::Vec2 position) {
    if (!group) return;
    group->alpha = alpha;
    if (auto* rect = engine::RectTransform::Of(group->GetObject())) rect->SetAnchoredPosition(position);
}
}  // namespace

void StorageHUD::UpdateGroups() {
    engine::GroupFade* inventoryGroup = InventoryButtonGroup.Get();
    engine::GroupFade* storageGroup = StorageButtonGroup.Get();
    if (!m_buttonsVisible) {
        // Only the alpha changes here; the positions stay as they were until the next selection
        // places both groups again.
        if (inventoryGroup) inventoryGroup->alpha = 0;
        if (storageGroup) storageGroup->alpha = 0;
        return;
    }
    Place(m_InventoryMode ? inventoryGroup : storageGroup, 1, ShownPosition);
    Place(m_InventoryMode ? storageGroup : inventoryGroup, 0, HiddenPosition);
}

// The result tells whether a row is selected, not whether it has an item: a live row with a null
// item gives true and a null item.
bool StorageHUD::GetSelectedItem(InventoryItem*& item) const {
    ItemElement* row = m_currentElement.Get();
    item = row ? row->Item : nullptr;
    return row != nullptr;
}

template <class Move>
void StorageHUD::MoveSelected(bool fromInventory, Move move) {
    if (!HasTargets()) return;
    // The item is copied out of the row first, since the row may be destroyed below while
    // UpdateAmounts still needs the item.
    InventoryItem* item = nullptr;
    if (!GetSelectedItem(item)) return;
    if (!move(item)) {
        // The selected row's whole stack went to the other side: nothing is selected any more, so its details and
        // its side's buttons (which could move nothing) go with it.
        const bool selectedGoes = m_InventoryMode == fromInventory;
        // The empty row must go before UpdateAmounts runs, because UpdateSide would otherwise find
        // it and keep it with a new amount.
        RemoveItemElement(fromInventory, item);
        if (selectedGoes) ClearSelection();
    }
    UpdateAmounts(item);
}

void StorageHUD::ClearSelection() {
    m_currentElement = {};
    m_buttonsVisible = false;
    if (DetailedItemElement* details = ItemDetails.Get()) details->HideDetails();
}

void StorageHUD::MoveInventoryItem(int amount) {
    MoveSelected(true, [&](InventoryItem* item) {
        return InventoryController::MoveItems(item, amount, UsedInventory.Get(), AssignedStorage->Inventory());
    });
}

void StorageHUD::MoveStorageItem(int amount) {
    MoveSelected(false, [&](InventoryItem* item) {
        return InventoryController::MoveItems(item, amount, AssignedStorage->Inventory(), UsedInventory.Get());
    });
}

void StorageHUD::MoveAllInventoryItems() {
    MoveSelected(true,
                 [&](InventoryItem* item) { return AssignedStorage->MoveAllToStorage(item, UsedInventory.Get()); });
}

void StorageHUD::MoveAllStorageItems() {
    MoveSelected(false,
                 [&](InventoryItem* item) { return AssignedStorage->MoveAllToInventory(item, UsedInventory.Get()); });
}

void StorageHUD::RemoveItemElement(bool isInventoryItem, InventoryItem* item) {
    auto& rows = isInventoryItem ? m_InventoryElements : m_StorageElements;
    auto found = std::find_if(rows.begin(), rows.end(),
                              [item](const engine::Handle<ItemElement>& h) { return h && h->Item == item; });
    if (found == rows.end()) return;
    // The pointer is taken before the erase, which invalidates the iterator. Erasing drops only
    // the handle; the row's scene object is destroyed separately.
    ItemElement* row = found->Get();
    rows.erase(found);
    row->GetObject().GetEngine().Destroy(&row->GetObject());
}

void StorageHUD::SyncWithInventories() {
    if (!HasTargets()) return;
    for (const bool inventorySide : {true, false}) {
        const InventoryController* inventory = inventorySide ? UsedInventory.Get() : AssignedStorage->Inventory();
        if (!inventory) continue;
        // Changes are collected first and applied after both scans, because removing or adding a
        // row alters the very list being walked.
        std::vector<InventoryItem*> stale;
        std::vector<InventoryItem*> gone;
        const auto& rows = inventorySide ? m_InventoryElements : m_StorageElements;
        for (const auto& row : rows) {
            if (!row) continue;
            if (!inventory->HasItem(row->Item))
                gone.push_back(row->Item);
            else if (row->Amount != inventory->GetItemAmount(row->Item))
                stale.push_back(row->Item);
        }
        for (const auto& stack : inventory->Items()) {
            InventoryItem* item = stack ? stack->Item() : nullptr;
            if (!item || item->InvisibleInInventory()) continue;
            if (std::none_of(rows.begin(), rows.end(), [item](const auto& row) { return row && row->Item == item; }))
                stale.push_back(item);
        }
        for (InventoryItem* item : gone) {
            const ItemElement* selected = m_currentElement.Get();
            // Must be read before the removal, after which the selected row can no longer be asked
            // for its item. The side counts too, as the same item may have a row in each column.
            const bool selectedGoes = selected && selected->Item == item && m_InventoryMode == inventorySide;
            RemoveItemElement(inventorySide, item);
            if (selectedGoes) ClearSelection();
        }
        // An item listed twice does no harm: the second pass finds the row made by the first and
        // only sets its amount.
        for (InventoryItem* item : stale) UpdateAmounts(item);
    }
}

void StorageHUD::UpdateSide(InventoryItem* item, bool inventorySide) {
    InventoryController* inventory = inventorySide ? UsedInventory.Get() : AssignedStorage->Inventory();
    auto& rows = inventorySide ? m_InventoryElements : m_StorageElements;
    for (const auto& handle : rows)
        if (handle && handle->Item == item) {
            handle->UpdateAmount(inventory->GetItemAmount(item));
            return;
        }
    // No row matched, so one is made if this side holds the item. That is how a first move across
    // gets its row; an item held by neither side gets none.
    if (inventory->HasItem(item)) MakeRow(item, inventory->GetItemAmount(item), inventorySide);
}

void StorageHUD::UpdateAmounts(InventoryItem* item) {
    if (!HasTargets()) return;
    UpdateSide(item, true);
    UpdateSide(item, false);
}

void StorageHUD::Update() {
    if (!HasTargets()) return;
    UpdateGroups();
}

}  // namespace Torvane::Kaddo
