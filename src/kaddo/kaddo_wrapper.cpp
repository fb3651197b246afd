// The inventory adapter's subscription and forwarding.
#include "kaddo/kaddo_wrapper.h"

#include "engine/log.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_controller.h"

using Torvane::Kaddo::InventoryItem;

void KaddoWrapper::Awake() {
    Torvane::Kaddo::InventoryController* inventory = inventoryController.Get();
    if (!inventory) {
        engine::Log::Error(Torvane::Kaddo::texts::WrapperWithoutInventory, this);
        return;
    }
    // Tied to this adapter, so an inventory that outlives it never calls into a destroyed object.
    inventory->OnAddEvent().AddListener(this,
                                        [this](InventoryItem* item, int amount) { OnKaddoItemAdded(item, amount); });
    inventory->OnRemoveEvent().AddListener(
        this, [this](InventoryItem* item, int amount) { OnKaddoItemRemoved(item, amount); });
}

void KaddoWrapper::OnKaddoItemAdded(InventoryItem* item, int amount) {
    HandleItemAdded(item, amount, GetTargetItem(item));
}

void KaddoWrapper::OnKaddoItemRemoved(InventoryItem* item, int amount) {
    HandleItemRemoved(item, amount, GetTargetItem(item));
}
