// The workshop's tool slot: an item slot whose button follows its state and selects through the workshop.
#pragma once
#include "engine/ui/widgets.h"
#include "game/ui/inventory/item_ui_controller.h"

namespace game {

class WorkshopUIController;

/// An item slot of the workshop; owns nothing beyond its base, and its button is on exactly while it shows a tool.
class ItemWorkshopUIController : public ItemUIController {
public:
    ItemWorkshopUIController() = default;

    engine::Handle<WorkshopUIController> workshopController;  ///< the owning screen
    engine::Handle<engine::Button> button;                    ///< the slot's button (its click calls OnClick)

    void Initialize(Stack _item) override;
    /// Selects through the workshop, never through the base's list screen.
    void OnClick() override;
    /// The button goes off first, then the slot empties and shows its lock.
    void Lock() override;
};

}  // namespace game
