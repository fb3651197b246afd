// Storage boxes: the storage inventory, the shared global storage and the moves in both directions.
#include "kaddo/storage_controller.h"

#include "engine/log.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_controller.h"

namespace Torvane::Kaddo {

// Four public moves share one path here: each fixes a direction and an amount, and Move finds the
// storage, orders the two sides as giver and receiver and passes them to
// InventoryController::MoveItems, whose answer goes back unchanged. The static handle is what
// boxes using the global storage have in common; GlobalStorage fills it on demand.
engine::Handle<InventoryController> StorageController::InventoryInstance;

InventoryController* StorageController::Inventory() const {
    return UseGlobalInventory ? GlobalStorage() : GetComponent<InventoryController>();
}

InventoryController* StorageController::GlobalStorage() {
    if (!InventoryInstance) {
        engine::Engine& engine = engine::Engine::Current();
        engine::SceneObject* object = engine.CreateObject(std::string(texts::GlobalStorageName));
        auto* inventory = object->AddComponent<InventoryController>();
        inventory->SetLimit(true);
        // Without this a scene load would take the object and its items away, and the next call
        // would start an empty storage.
        engine.DontDestroyOnLoad(object);
        InventoryInstance = inventory;
    }
    return InventoryInstance.Get();
}

bool StorageController::Move(InventoryItem* item, InventoryController* other, bool toStorage,
                             std::optional<int> amount) {
    InventoryController* storage = Inventory();
    // A missing storage is reported first, so with both sides missing only that text is logged.
    if (!storage || !other) {
        engine::Log::Error(storage ? texts::MoveWithoutInventory : texts::StorageWithoutInventory, this);
        return false;
    }
    // With `toStorage` true, no amount and `other` holding 7, `other` gives and 7 are requested;
    // an explicit amount is passed on as it is.
    InventoryController* origin = toStorage ? other : storage;
    InventoryController* target = toStorage ? storage : other;
    // "All" is the giving side's amount at the time of the call, counted by identifier as every count is.
    return InventoryController::MoveItems(item, amount ? *amount : origin->GetItemAmount(item), origin, target);
}

bool StorageController::MoveAllToStorage(InventoryItem* item, InventoryController* origin) {
    return Move(item, origin, true, std::nullopt);
}

bool StorageController::MoveToStorage(InventoryItem* item, InventoryController* origin, int amount) {
    return Move(item, origin, true, amount);
}

bool StorageController::MoveAllToInventory(InventoryItem* item, InventoryController* target) {
    return Move(item, target, false, std::nullopt);
}

bool StorageController::MoveToInventory(InventoryItem* item, InventoryController* target, int amount) {
    return Move(item, target, false, amount);
}

}  // namespace Torvane::Kaddo
