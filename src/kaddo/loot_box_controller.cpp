// Loot box draws.
#include "kaddo/loot_box_controller.h"

#include "engine/log.h"
#include "engine/random.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_controller.h"

using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;

InventoryController* LootBoxController::AssignedInventory() const { return GetComponent<InventoryController>(); }

void LootBoxController::SpawnItems() {
    for (InventoryItem* item : m_PossibleItems) {
        if (!item) continue;
        for (int draw = 0; draw < item->ItemDropMaxAmount(); ++draw) {
            // The drop chance reads as a threshold the draw must beat, not as the chance to win.
            if (!(item->ItemDropChance() < engine::Random::Value() * 100.0f)) continue;
            if (InventoryController* inventory = AssignedInventory())
                inventory->AddItem(item, 1);
            else
                engine::Log::Error(Torvane::Kaddo::texts::LootBoxWithoutInventory, this);
        }
    }
}
