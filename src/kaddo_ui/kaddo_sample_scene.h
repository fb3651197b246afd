// The framework's sample scene: its controller, its own item kind and the scene builder.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "kaddo/builder_controller.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/inventory_item.h"
#include "kaddo/storage_controller.h"
#include "kaddo_ui/builder_hud.h"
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

/// Registers the sample scene: a storage box, a builder, a player inventory, the storage, builder and grid screens
/// opened by buttons (and by holding the pointer on the box or the builder), with items from "Items".
void RegisterKaddoSampleScene(engine::Engine& engine, int index, std::string name);
