// The grid panel that mirrors an inventory as small rows, and two layout helpers: ResetOffsets and ShowIfNoChildren.
#pragma once
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "kaddo/inventory_controller.h"
#include "kaddo_ui/item_widgets.h"

namespace Torvane::Kaddo {

/// Mirrors one inventory as one small row per stack, sorted by name; owns its rows and its listeners on every
/// inventory it was given (they end with the panel).
class GridInventoryPanel final : public engine::Component {
public:
    const engine::Prefab* InventoryElementPrefab = nullptr;  ///< authored row template
    engine::Handle<engine::SceneObject> InventoryElementContainer;

    void SetInventory(InventoryController* inventory);
    void RefreshIventoryItems();
    void OnInventoryEvent(InventoryItem* item, int amount);
    SimpleItemElement* CreateInventoryElement(InventoryItem* item, int amount);
    [[nodiscard]] InventoryController* CurrentInventory() const { return m_CurrentInventory.Get(); }
    [[nodiscard]] std::vector<engine::Handle<SimpleItemElement>>& ItemInstances();
    /// How many refreshes ran; lets a caller see that an event reached the panel.
    [[nodiscard]] int RefreshCount() const { return refreshes_; }

private:
    engine::Handle<InventoryController> m_CurrentInventory;
    std::optional<std::vector<engine::Handle<SimpleItemElement>>> m_ItemInstances;
    int refreshes_ = 0;
};

}  // namespace Torvane::Kaddo

namespace Quellin::UI {

/// Pins the anchors of its own layout rectangle to (0, 0) every frame, over authored or animated anchors.
class ResetOffsets final : public engine::Component {
public:
    bool ApplyMin = false;
    bool ApplyMax = false;

    [[nodiscard]] engine::RectTransform* Rect();
    void ResetOffset();

protected:
    void Update() override { ResetOffset(); }

private:
    engine::Handle<engine::RectTransform> m_rect;
};

}  // namespace Quellin::UI

namespace Torvane::UI {

/// Shows its object while a watched object has no children (or, inverted, while it has some).
class ShowIfNoChildren final : public engine::Component {
public:
    bool Invert = false;
    engine::Handle<engine::SceneObject> ChechTransform;

    [[nodiscard]] engine::GroupFade* AssignedGroup();

protected:
    void Update() override;
};

}  // namespace Torvane::UI
