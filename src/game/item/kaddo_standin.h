// A narrow local stand-in for the item framework's definitions, bag and registry until that branch is merged.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"

namespace Torvane::Kaddo {

class InventoryItem;

/// The authored fields of one definition that the farm reads.
struct InventoryItemSettings {
    std::string ItemName = "Unknown";
    std::string Description = "This item has no description...";
    std::string Icon;
    int MaxAmount = 10;
    std::vector<std::string> Flags;
    std::string Kind = "Item";
};

[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// One shared, authored kind of item; identity matters, so definitions are never copied.
class InventoryItem {
public:
    InventoryItem() = default;
    explicit InventoryItem(InventoryItemSettings settings) : s_(std::move(settings)) {}
    virtual ~InventoryItem() = default;
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;

    [[nodiscard]] const std::string& ItemName() const { return s_.ItemName; }
    [[nodiscard]] const std::string& Icon() const { return s_.Icon; }
    [[nodiscard]] int MaxAmount() const { return s_.MaxAmount; }
    [[nodiscard]] const std::vector<std::string>& Flags() const { return s_.Flags; }
    [[nodiscard]] const std::string& Kind() const { return s_.Kind; }
    [[nodiscard]] virtual int ID() const;
    /// True when some flag word equals `identifier` ignoring (ASCII) case.
    [[nodiscard]] bool GetFlag(std::string_view identifier) const;

private:
    InventoryItemSettings s_;
};

/// Raised by inventories after every add or remove request, with the requested amount.
class ItemInstanceEvent : public engine::Event<InventoryItem*, int> {};

/// One stack of an inventory.
struct InventoryItemInstance {
    InventoryItem* Item = nullptr;
    int Amount = 0;
};

/// Holds stacks, at most one per definition, in order of first arrival; capacity counts stacks.
class InventoryController : public engine::Component {
public:
    int AddItem(InventoryItem* item, int amount);
    [[nodiscard]] bool CanAddItem(InventoryItem* item, int amount) const;
    /// Returns whether the item is still held afterwards.
    bool RemoveItem(InventoryItem* item, int amount);
    [[nodiscard]] bool HasItem(const InventoryItem* item) const;
    [[nodiscard]] int GetItemAmount(const InventoryItem* item) const;
    [[nodiscard]] const std::vector<InventoryItemInstance>& Items() const { return m_Items; }
    std::vector<InventoryItemInstance>& MutableItems() { return m_Items; }
    [[nodiscard]] std::uint32_t Capacity() const { return m_Capacity; }
    [[nodiscard]] bool UnlimitedItems() const { return m_UnlimitedItems; }
    void SetCapacity(std::uint32_t amount) { m_Capacity = amount; }
    void SetLimit(bool infiniteCapacity) { m_UnlimitedItems = infiniteCapacity; }
    ItemInstanceEvent& OnAddEvent() { return m_OnAddEvent; }
    ItemInstanceEvent& OnRemoveEvent() { return m_OnRemoveEvent; }

private:
    [[nodiscard]] bool Full() const;
    bool m_UnlimitedItems = true;
    std::uint32_t m_Capacity = 30;
    ItemInstanceEvent m_OnAddEvent;
    ItemInstanceEvent m_OnRemoveEvent;
    std::vector<InventoryItemInstance> m_Items;
};

/// The item registry of a scene: every definition, found by name.
class KaddoController : public engine::Component {
public:
    static engine::Handle<KaddoController> Instance;
    [[nodiscard]] virtual std::vector<InventoryItem*>& GetItems() = 0;
    [[nodiscard]] InventoryItem* GetItemByName(std::string_view name);
};

}  // namespace Torvane::Kaddo
