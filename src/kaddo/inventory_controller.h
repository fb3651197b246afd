// Inventories: the stack InventoryItemInstance and the InventoryController component that holds stacks.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "kaddo/inventory_item.h"

namespace Torvane::Kaddo {

class KaddoController;

/// One stack: a shared item definition and the amount held. Screens may keep a stack after its inventory drops it,
/// so stacks are shared objects compared by identity; the removed stack keeps its last amount.
class InventoryItemInstance {
public:
    InventoryItemInstance(InventoryItem* item, int amount) : m_Item(item), m_Amount(amount) {}

    [[nodiscard]] InventoryItem* Item() const { return m_Item; }
    [[nodiscard]] int Amount() const { return m_Amount; }
    /// Adds `amount`, not below 0 and saturated to the 32-bit range; no cap at the item's maximum.
    void AddAmount(int amount);
    /// Takes `amount` away, not below 0 and saturated to the 32-bit range.
    void RemoveAmount(int amount);
    /// Fills the stack to its item's maximum.
    void MaxAmount();

private:
    InventoryItem* m_Item;
    int m_Amount;  ///< Defines how many items are currently stored in this instance.
};

/// An inventory: owns its stacks (at most one per definition, in order of first arrival, each capped at its item's
/// maximum) and, while limited, at most `Capacity` of them. Every add and remove request raises its event.
class InventoryController : public engine::Component {
public:
    using Stack = std::shared_ptr<InventoryItemInstance>;

    InventoryController() = default;

    [[nodiscard]] bool UnlimitedItems() const { return m_UnlimitedItems; }
    [[nodiscard]] std::uint32_t Capacity() const { return m_Capacity; }
    void SetLimit(bool infiniteCapacity) { m_UnlimitedItems = infiniteCapacity; }
    void SetCapacity(std::uint32_t amount) { m_Capacity = amount; }
    [[nodiscard]] ItemInstanceEvent& OnAddEvent() { return m_OnAddEvent; }
    [[nodiscard]] ItemInstanceEvent& OnRemoveEvent() { return m_OnRemoveEvent; }
    /// The stacks in order of first arrival; authored stacks are appended here, the restore clears it.
    [[nodiscard]] std::vector<Stack>& Items() { return m_Items; }
    [[nodiscard]] const std::vector<Stack>& Items() const { return m_Items; }

    /// Every registered inventory: listed at creation and on each enable, one entry dropped on each disable and at
    /// destruction, so an enabled inventory appears twice and a disabled but living one once.
    [[nodiscard]] static const std::vector<engine::Handle<InventoryController>>& AllInventories();
    [[nodiscard]] static KaddoController* MainController();

    /// Adds up to the stack maximum (and only with room for a new stack); returns what did not fit.
    int AddItem(InventoryItem* item, int amount);
    int AddItem(InventoryItem* item) { return AddItem(item, 1); }
    /// One AddItem per pair over the common length; the leftovers, one per item (0 where no amount was given).
    std::vector<int> AddItems(const std::vector<InventoryItem*>& items, const std::vector<int>& amounts);
    [[nodiscard]] bool CanAddItem(InventoryItem* item, int amount) const;
    /// Lowers the stack, deleting it when nothing would be left; true while the item is still held.
    bool RemoveItem(InventoryItem* item, int amount);
    bool RemoveItem(int ItemID, int amount);

    [[nodiscard]] int GetItemAmount(int ItemID) const;
    [[nodiscard]] int GetItemAmount(const InventoryItem* item) const;
    [[nodiscard]] bool HasItem(const InventoryItem* item) const;
    [[nodiscard]] bool HasItem(int itemID) const;
    /// True when this very item's stack holds at least `amount`; false when there is no stack.
    [[nodiscard]] bool CheckAmount(const InventoryItem* item, int amount) const;
    [[nodiscard]] bool HasNeededItems(const std::vector<InventoryItem::ItemAmountInstance>& requirements) const;
    [[nodiscard]] bool HasItemsAmount(const std::vector<InventoryItem::ItemAmountInstance>& requirements) const;
    bool RemoveRequirementItems(const std::vector<InventoryItem::ItemAmountInstance>& requirements);

    /// Moves what the target takes; true while `origin` still holds the item.
    static bool MoveItems(InventoryItem* item, int Amount, InventoryController* origin, InventoryController* target);
    [[nodiscard]] static bool HasItemAny(const InventoryItem* item);
    [[nodiscard]] static bool HasItemAny(int itemID);

    // Enumeration walks the stacks in list order.
    [[nodiscard]] auto begin() { return m_Items.begin(); }
    [[nodiscard]] auto end() { return m_Items.end(); }
    [[nodiscard]] auto begin() const { return m_Items.begin(); }
    [[nodiscard]] auto end() const { return m_Items.end(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Full: limited and at least `Capacity` stacks, compared in 64 bits so no value wraps.
    [[nodiscard]] bool IsFull() const;
    [[nodiscard]] Stack FindStack(const InventoryItem* item) const;
    void Register();
    void Unregister();

    bool m_UnlimitedItems = true;
    std::uint32_t m_Capacity = 30;
    ItemInstanceEvent m_OnAddEvent;
    ItemInstanceEvent m_OnRemoveEvent;
    std::vector<Stack> m_Items;
};

}  // namespace Torvane::Kaddo
