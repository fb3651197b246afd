// The storage screen: StorageHUD moves items between an inventory and a storage box, one row per stack on each side.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/storage_controller.h"
#include "kaddo_ui/item_widgets.h"

namespace Torvane::Kaddo {

/// The storage screen for one storage box and one inventory; owns both columns of rows, the selection and the
/// visibility of the two move-button groups.
class StorageHUD final : public engine::Component {
public:
    static constexpr engine::Vec2 ShownPosition{0, 0};
    static constexpr engine::Vec2 HiddenPosition{10000, 10000};
    static constexpr float DetailsHideDelay = 0.5f;

    engine::Handle<StorageController> AssignedStorage;
    engine::Handle<InventoryController> UsedInventory;
    engine::Handle<engine::VerticalLayoutGroup> StorageItemContainer;
    engine::Handle<engine::VerticalLayoutGroup> InventoryItemContainer;
    engine::Handle<engine::GroupFade> StorageButtonGroup;
    engine::Handle<engine::GroupFade> InventoryButtonGroup;
    engine::Handle<DetailedItemElement> ItemDetails;
    bool IsVisible = false;
    engine::Event<> OnShowEvent;
    engine::Event<> OnHideEvent;

    void Show(StorageController* storage, InventoryController* inventory);
    void Show() { Show(AssignedStorage.Get(), UsedInventory.Get()); }
    void Hide();
    void RefreshPanel() {
        ClearContainers();
        FillContainers();
    }
    void MoveInventoryItem(int amount);
    void MoveStorageItem(int amount);
    void MoveAllInventoryItems();
    void MoveAllStorageItems();
    void ClearContainers();
    void FillContainers();
    void UpdateGroups();
    void UpdateAmounts(InventoryItem* item);
    void RemoveItemElement(bool isInventoryItem, InventoryItem* item);
    /// Brings both columns in line with what the two inventories hold, for changes made while the screen is open
    /// by something else (a builder paying from the same global storage): a row per held stack at its amount, none
    /// for a stack that is gone, and no selection when the selected row went.
    void SyncWithInventories();
    /// The selected row's item, while that row exists.
    bool GetSelectedItem(InventoryItem*& item) const;
    void ChangeInventoryElement(ItemElement* element) { Select(element, true); }
    void ChangeStorageElement(ItemElement* element) { Select(element, false); }

    [[nodiscard]] const std::vector<engine::Handle<ItemElement>>& InventoryElements() const {
        return m_InventoryElements;
    }
    [[nodiscard]] const std::vector<engine::Handle<ItemElement>>& StorageElements() const { return m_StorageElements; }
    [[nodiscard]] ItemElement* CurrentElement() const { return m_currentElement.Get(); }
    [[nodiscard]] bool InventoryMode() const { return m_InventoryMode; }
    [[nodiscard]] bool ButtonsVisible() const { return m_buttonsVisible; }

protected:
    void Update() override;

private:
    [[nodiscard]] bool HasTargets() const;
    void Select(ItemElement* element, bool inventorySide);
    ItemElement* MakeRow(InventoryItem* item, int amount, bool inventorySide);
    void UpdateSide(InventoryItem* item, bool inventorySide);
    /// Runs a move of the selected item, then drops the origin's row when it no longer holds the item.
    template <class Move>
    void MoveSelected(bool fromInventory, Move move);
    /// No row selected: the details hidden and both button groups with them.
    void ClearSelection();
    engine::Routine DelayedHide();

    engine::Handle<ItemElement> m_currentElement;
    bool m_InventoryMode = false;   ///< the selected row is an inventory row
    bool m_buttonsVisible = false;  ///< a row was selected since the screen last opened
    std::vector<engine::Handle<ItemElement>> m_InventoryElements;
    std::vector<engine::Handle<ItemElement>> m_StorageElements;
};

}  // namespace Torvane::Kaddo
