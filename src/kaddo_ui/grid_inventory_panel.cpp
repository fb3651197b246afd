// The grid panel's rows kept in step with its inventory's events, and the two layout helpers.
#include "kaddo_ui/grid_inventory_panel.h"

#include <algorithm>

#include "engine/log.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_utils.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo {

// Mirrors one inventory as a list of rows. SetInventory stores the inventory and subscribes to its
// add and remove events, and both lead to RefreshIventoryItems, which updates or creates rows,
// drops stale ones and then sorts the container. Rows are held as handles, so one destroyed
// elsewhere reads as empty and leaves the list at the next refresh. The two layout helpers stand
// apart: one overwrites anchors, the other turns a child count into a fade value.
std::vector<engine::Handle<SimpleItemElement>>& GridInventoryPanel::ItemInstances() {
    if (!m_ItemInstances) m_ItemInstances.emplace();
    return *m_ItemInstances;
}

void GridInventoryPanel::SetInventory(InventoryController* inventory) {
    // Giving the current inventory again must not add a second pair of listeners. Null while none
    // is set also ends here, without the error below.
    if (inventory == m_CurrentInventory.Get()) return;
    m_CurrentInventory = inventory;
    RefreshIventoryItems();
    if (!inventory) {
        engine::Log::Error(ui_texts::GridWithoutInventory, this);
        return;
    }
    // Listeners on inventories given earlier stay while the panel lives: any of them refreshes the current one.
    inventory->OnAddEvent().AddListener(this, [this](InventoryItem* i, int a) { OnInventoryEvent(i, a); });
    inventory->OnRemoveEvent().AddListener(this, [this](InventoryItem* i, int a) { OnInventoryEvent(i, a); });
}

void GridInventoryPanel::OnInventoryEvent(InventoryItem*, int) { RefreshIventoryItems(); }

void GridInventoryPanel::RefreshIventoryItems() {
    InventoryController* inventory = m_CurrentInventory.Get();
    if (!inventory) return;
    ++refreshes_;
    auto& rows = ItemInstances();
    for (const auto& stack : inventory->Items()) {
        auto found = std::find_if(rows.begin(), rows.end(), [&](const engine::Handle<SimpleItemElement>& h) {
            return h && h->AssignedItem() == stack->Item();
        });
        if (found != rows.end())
            (*found)->SetElement(stack->Item(), stack->Amount(), false);
        else if (SimpleItemElement* row = CreateInventoryElement(stack->Item(), stack->Amount()))
            rows.push_back(row);
    }
    // Destruction takes effect only at the end of the frame, so the handle is erased here as well;
    // otherwise another refresh in the same frame could pick the dying row again.
    std::erase_if(rows, [&](const engine::Handle<SimpleItemElement>& h) {
        SimpleItemElement* row = h.Get();
        if (!row) return true;
        if (inventory->HasItem(row->AssignedItem())) return false;
        row->GetObject().GetEngine().Destroy(&row->GetObject());
        return true;
    });
    // SetElement names each row object after its item's asset name, so the rows follow that name
    // and not the shown text.
    KaddoUtils::SortChildrenByName(InventoryElementContainer.Get());
}

SimpleItemElement* GridInventoryPanel::CreateInventoryElement(InventoryItem* item, int amount) {
    engine::SceneObject* container = InventoryElementContainer.Get();
    if (!InventoryElementPrefab || !container) {
        engine::Log::Error(ui_texts::GridWithoutTemplate, this);
        return nullptr;
    }
    SimpleItemElement* row = SimpleItemElement::Spawn(InventoryElementPrefab, container);
    if (row) row->SetElement(item, amount, false);
    return row;
}

}  // namespace Torvane::Kaddo

namespace Quellin::UI {

engine::RectTransform* ResetOffsets::Rect() {
    if (!m_rect) m_rect = GetComponent<engine::RectTransform>();
    return m_rect.Get();
}

void ResetOffsets::ResetOffset() {
    engine::RectTransform* rect = Rect();
    if (!rect) {
        engine::Log::Error(Torvane::Kaddo::ui_texts::ResetOffsetsWithoutRect, this);
        return;
    }
    // The flags work independently; with neither set, the anchors stay as they are.
    if (ApplyMin) rect->anchorMin = {0, 0};
    if (ApplyMax) rect->anchorMax = {0, 0};
}

}  // namespace Quellin::UI

namespace Torvane::UI {

engine::GroupFade* ShowIfNoChildren::AssignedGroup() {
    return Torvane::Kaddo::KaddoUtils::GetOrAddComponent<engine::GroupFade>(this);
}

void ShowIfNoChildren::Update() {
    engine::SceneObject* watched = ChechTransform.Get();
    if (!watched) {
        engine::Log::Error(Torvane::Kaddo::ui_texts::ShowIfNoChildrenWithoutTransform, this);
        return;
    }
    const bool empty = watched->ChildCount() == 0;
    // With no children and Invert false the alpha is 1; with no children and Invert true both
    // sides are equal, so it is 0.
    AssignedGroup()->alpha = (empty != Invert) ? 1.0f : 0.0f;
}

}  // namespace Torvane::UI
