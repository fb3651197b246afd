// The framework's sample scene: its controller, its own item kind and the scene builder.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "kaddo/builder_controller.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/inventory_item.h"
#include "kaddo/storage_controller.h"
#include "kaddo_ui/builder_hud.h"
#include "kaddo_ui/item_widgets.h"
#include "kaddo_ui/storage_hud.h"

/// The sample scene's item kind: a plain definition with one extra text nothing reads.
class TestItem final : public Torvane::Kaddo::InventoryItem {
public:
    using InventoryItem::InventoryItem;
    std::string TestItemProperty;
};

/// Opens the storage or builder screen while the pointer is held on the sample box or builder, and closes each
/// screen's object when the screen hides; owns nothing but its references.
class KaddoExampleWorldController final : public engine::Component {
public:
    bool UseRaycasts = true;  ///< read by nothing
    engine::Handle<Torvane::Kaddo::StorageController> TestStorage;
    engine::Handle<Torvane::Kaddo::BuilderController> TestBuilder;
    engine::Handle<Torvane::Kaddo::InventoryController> PlayerInventory;
    engine::Handle<Torvane::Kaddo::StorageHUD> StorageUI;
    engine::Handle<Torvane::Kaddo::BuilderHUD> BuilderUI;

    void ShowStorage();
    void ShowBuilder();

protected:
    void Start() override;
    void Update() override;

private:
    [[nodiscard]] bool HasReferences() const;
};

/// Shows the needed-items panel beside the workbench for the craftable picked on the builder screen, each
/// requirement as what the bag (and, for a builder on the global storage, that storage too) holds against what one
/// build takes. It stays while that pick stands, also with the screen closed, so the player sees what the bench is
/// set to make; owns nothing but its references and the pick it shows.
class CraftNeedsTracker final : public engine::Component {
public:
    engine::Handle<Torvane::Kaddo::BuilderHUD> BuilderUI;
    engine::Handle<Torvane::Kaddo::BuilderController> Builder;
    engine::Handle<Torvane::Kaddo::InventoryController> PlayerInventory;
    engine::Handle<Torvane::Kaddo::NeededItemsElement> Panel;
    engine::Handle<engine::SceneObject> Anchor;  ///< the point beside the workbench the panel hangs from
    engine::Handle<engine::Text> Title;

    /// What the player holds of `item` for this builder: the bag, plus the global storage when the builder uses it.
    [[nodiscard]] int HeldFor(const Torvane::Kaddo::InventoryItem* item) const;
    [[nodiscard]] const Torvane::Kaddo::InventoryItem* ShownItem() const { return m_Shown; }

protected:
    void Update() override;

private:
    void Show(const Torvane::Kaddo::InventoryItem* item);

    const Torvane::Kaddo::InventoryItem* m_Shown = nullptr;
    std::vector<std::pair<engine::Handle<Torvane::Kaddo::SimpleItemElement>, int>> m_Rows;  ///< each row and its need
};

/// Registers the sample scene: a storage box and a builder on the global storage, a player inventory, the storage,
/// builder and grid screens opened by buttons (and by holding the pointer on the box or the builder), the needed-items
/// panel beside the builder, with items from "Items".
void RegisterKaddoSampleScene(engine::Engine& engine, int index, std::string name);
