// Loot boxes: LootBoxController fills the inventory on its own object with random draws when it is created.
#pragma once
#include <vector>

#include "engine/core/engine.h"

namespace Torvane::Kaddo {
class InventoryController;
class InventoryItem;
}  // namespace Torvane::Kaddo

/// A loot box: owns only its list of possible items; what it grants goes to the inventory on its own object,
/// once, at its creation step, and stays there.
class LootBoxController : public engine::Component {
public:
    LootBoxController() = default;

    std::vector<Torvane::Kaddo::InventoryItem*> m_PossibleItems;  ///< authored; empty entries are skipped

    /// The inventory on the box's own object, or none.
    [[nodiscard]] Torvane::Kaddo::InventoryController* AssignedInventory() const;

    /// For each possible item in order, ItemDropMaxAmount draws of the engine's float in [0, 1] times 100; a draw
    /// grants one unit when the item's drop chance is below it (so a higher chance grants less often).
    void SpawnItems();

protected:
    void Awake() override { SpawnItems(); }
};
