// Storage boxes: StorageController moves items between an inventory and its storage, its own or the global one.
#pragma once
#include <optional>

#include "engine/core/engine.h"

namespace Torvane::Kaddo {

class InventoryController;
class InventoryItem;

/// A storage box: owns no items itself; its storage inventory is either the inventory on its own object or the one
/// process-wide global storage, which every storage and builder that asks for it shares across scenes.
class StorageController : public engine::Component {
public:
    StorageController() = default;

    bool UseGlobalInventory = true;

    /// The storage inventory, read again on every call: the global storage or the inventory on this object.
    [[nodiscard]] InventoryController* Inventory() const;
    /// The global storage, made on first use on a kept "GlobalStorage" object (and again after that object is gone).
    [[nodiscard]] static InventoryController* GlobalStorage();

    // Each move answers whether the giving side still holds the item afterwards.
    bool MoveAllToStorage(InventoryItem* item, InventoryController* origin);
    bool MoveToStorage(InventoryItem* item, InventoryController* origin, int amount);
    bool MoveAllToInventory(InventoryItem* item, InventoryController* target);
    bool MoveToInventory(InventoryItem* item, InventoryController* target, int amount);

private:
    /// MoveItems between the storage and `other`; `amount` none: all the giving side holds. A missing inventory on
    /// either side is logged and moves nothing.
    bool Move(InventoryItem* item, InventoryController* other, bool toStorage, std::optional<int> amount);

    static engine::Handle<InventoryController> InventoryInstance;
};

}  // namespace Torvane::Kaddo
