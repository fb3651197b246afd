// The item registry: KaddoController (lookups, the process-wide Instance) and BaseKaddoController (loads "Items").
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "kaddo/inventory_item.h"

namespace Torvane::Kaddo {

/// The registry of all item definitions; owns no definition, only answers lookups over its subclass's list.
/// One registry serves the whole program; a second one removes itself in the generic creation step.
class KaddoController : public engine::Component {
public:
    bool DontDestroy = true;  ///< the registry survives scene loads (generic creation step only)

    /// The registry, found by search when none is cached (or the cached one was destroyed); logs when none exists.
    [[nodiscard]] static KaddoController* Instance();

    /// The registry's own list of every definition (not a copy); callers only read it. Entries may be empty.
    [[nodiscard]] virtual std::vector<InventoryItem*>& GetItems() = 0;

    /// The first definition whose name equals `name` ignoring case, or none.
    [[nodiscard]] InventoryItem* GetItemByName(std::string_view name);
    /// The first definition whose ID equals `id`, or none.
    [[nodiscard]] InventoryItem* GetItemById(int id);
    /// A fresh list of the craftable definitions, in list order.
    [[nodiscard]] std::vector<InventoryItem*> CraftableItems();

    [[nodiscard]] static InventoryItem* GetItem(std::string_view name);
    [[nodiscard]] static InventoryItem* GetItem(int id);

    /// Warns (and changes nothing) about empty entries, names equal ignoring case and shared identifiers.
    /// Registries call it when their list is first built.
    void WarnAboutItemList(const std::vector<InventoryItem*>& items) const;

protected:
    KaddoController() = default;
    /// The generic creation step: a registry that is not the Instance removes its object; subclasses with a
    /// creation step of their own replace it entirely.
    void Awake() override;

private:
    static engine::Handle<KaddoController> m_Instance;
};

}  // namespace Torvane::Kaddo

/// A registry whose definitions are authored in the scene or, when none are, loaded from a resource folder.
class BaseKaddoController : public Torvane::Kaddo::KaddoController {
public:
    /// Loads every definition under a resource folder, in a fixed order.
    using ResourceLoader = std::function<std::vector<Torvane::Kaddo::InventoryItem*>(const std::string& folder)>;

    std::string ItemResourcesPath = "Items";
    std::vector<Torvane::Kaddo::InventoryItem*> m_inventoryItems;  ///< authored; loaded on demand when empty

    /// The list, loaded from `ItemResourcesPath` first whenever it is empty.
    [[nodiscard]] std::vector<Torvane::Kaddo::InventoryItem*>& GetItems() override;

    /// Replaces how resource folders are read (an asset database, a test); an empty loader restores the default.
    static void SetResourceLoader(ResourceLoader loader);

private:
    bool listChecked_ = false;
};
