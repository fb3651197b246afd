// The workshop slot's three overrides.
#include "game/ui/workshop/item_workshop_ui_controller.h"

#include "game/ui/workshop/workshop_ui_controller.h"

namespace game {

// Keeps the slot's button in step with its content: filling turns it on, locking turns it off, and
// a click on a filled slot passes the slot to the workshop.
void ItemWorkshopUIController::Initialize(Stack _item) {
    ItemUIController::Initialize(std::move(_item));
    if (auto* b = button.Get()) b->interactable = true;
}

void ItemWorkshopUIController::OnClick() {
    if (!HasStack()) return;
    if (auto* workshop = workshopController.Get()) workshop->UpdateButtonSelect(this);
}

void ItemWorkshopUIController::Lock() {
    if (auto* b = button.Get()) b->interactable = false;
    ItemUIController::Lock();
}

}  // namespace game
