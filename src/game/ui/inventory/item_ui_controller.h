// One item slot of the bag screen and the tool bars: a stack's icon, badge, tool cost, food button and marks.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "kaddo/inventory_controller.h"

namespace game {

class InventoryUIController;

/// Shows at most one stack, held by reference to the inventory's own stack object; owns only its looks and its
/// selected mark. Uses its item on the use button (or the bar slot's button): a tool is selected, a food eaten.
class ItemUIController : public engine::Component {
public:
    using Stack = Torvane::Kaddo::InventoryController::Stack;

    ItemUIController() = default;
    ItemUIController(const ItemUIController&) = delete;
    ItemUIController& operator=(const ItemUIController&) = delete;

    engine::Handle<InventoryUIController> inventoryUI;  ///< the list screen that owns the slot
    engine::Handle<engine::Image> imgBg;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtAmount;               ///< its parent object is the amount badge
    engine::Handle<engine::Text> txtEnergy;               ///< optional: a tool's energy cost
    engine::Handle<engine::SceneObject> objDetailButton;  ///< optional
    engine::Handle<engine::SceneObject> objUseButton;     ///< optional: shown for food
    engine::Handle<engine::SceneObject> objLock;          ///< the lock picture; may be missing
    std::string sprDefaultBG;
    std::string sprSelectedBG;

    /// The stack shown, or none.
    [[nodiscard]] const Stack& item() const { return item_; }
    /// Set only by SetSelect; the background marks of Selected and Reset leave it alone.
    [[nodiscard]] bool isSelected() const { return isSelected_; }
    /// A stack with an item is shown (a slot with an empty stack counts as empty).
    [[nodiscard]] bool HasStack() const { return item_ && item_->Item(); }

    virtual void Initialize(Stack _item);
    /// Asks the owning screen to select this slot; an empty or locked slot does nothing.
    virtual void OnClick();
    /// Empties the slot and shows the lock.
    virtual void Lock();

    /// Refreshes the amount badge from the stack.
    void UpdateItem();
    void Empty();
    /// Uses the item: a tool becomes the selected tool, a food is eaten (both, in this order, for an item with both).
    void OnUse();
    void SetSelect(bool _isSelected);
    void Selected();
    void Reset();

private:
    void ShowBadge(int amount);

    Stack item_;
    bool isSelected_ = false;
};

}  // namespace game
