// The inventory adapter base: KaddoWrapper forwards an inventory's add and remove events to a subclass that mirrors
// them into another inventory system.
#pragma once
#include <any>

#include "engine/core/engine.h"

namespace Torvane::Kaddo {
class InventoryController;
class InventoryItem;
}  // namespace Torvane::Kaddo

/// An adapter: owns nothing but its two listeners on `inventoryController`, which end with the adapter. A disabled
/// adapter still forwards; only its destruction stops it.
class KaddoWrapper : public engine::Component {
public:
    engine::Handle<Torvane::Kaddo::InventoryController>
        inventoryController;  ///< the inventory whose events are forwarded
    engine::Handle<engine::Object>
        TargetInventory;  ///< the foreign inventory the subclass feeds; the base never reads it

    /// Listeners of the inventory's events; they forward the requested amount the event carries.
    void OnKaddoItemAdded(Torvane::Kaddo::InventoryItem* item, int amount);
    void OnKaddoItemRemoved(Torvane::Kaddo::InventoryItem* item, int amount);

protected:
    KaddoWrapper() = default;

    /// Subscribes once; an adapter without an inventory logs an error and forwards nothing.
    void Awake() override;

    virtual void HandleItemAdded(Torvane::Kaddo::InventoryItem* item, int amount, std::any parsedItem) = 0;
    virtual void HandleItemRemoved(Torvane::Kaddo::InventoryItem* item, int amount, std::any parsedItem) = 0;
    /// The foreign system's counterpart of the item.
    [[nodiscard]] virtual std::any GetTargetItem(Torvane::Kaddo::InventoryItem* item) = 0;
};
