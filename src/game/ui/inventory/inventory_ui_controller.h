// The bag screen: the bag's stacks laid onto a fixed grid of slots, the locks, and the selected item's text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "game/ui/inventory/item_ui_controller.h"
#include "kaddo/inventory_controller.h"

namespace game {

/// Keeps no copy of the inventory: every lay walks its current stacks. Owns the selection among its slots.
class InventoryUIController : public engine::Component {
public:
    InventoryUIController() = default;
    InventoryUIController(const InventoryUIController&) = delete;
    InventoryUIController& operator=(const InventoryUIController&) = delete;

    engine::Handle<Torvane::Kaddo::InventoryController> inventory;  ///< the inventory shown (the bag)
    std::vector<engine::Handle<ItemUIController>> arrItemUI;        ///< the authored slots, in grid order
    engine::Handle<engine::Text> txtItemNameInfo;                   ///< may be missing: then nothing is described
    engine::Handle<engine::Text> txtItemInfo;
    std::vector<std::string> arrStrFilter;          ///< authored flag words; nothing reads them
    engine::Handle<ItemUIController> itemSelected;  ///< kept when the bag closes

    /// The bag button: opens the bag when closed, closes it when open.
    void Toggle();
    virtual void Show();
    /// Lays the inventory's stacks onto the slots.
    virtual void SpawnItem();
    /// Lays them again after a use; drops the marks when the selected slot emptied.
    void UpdateItem();
    /// Describes the slot's item and marks the slot selected.
    virtual void UpdateButtonSelect(ItemUIController* _item);
    void ClearSelectButton();

    /// The description as this screen shows it: a seed's values filled in and its name line dropped.
    [[nodiscard]] static std::string DescriptionText(const Torvane::Kaddo::InventoryItem& _item);

private:
    void LayStacks();
};

}  // namespace game
