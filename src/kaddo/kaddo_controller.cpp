// The item registry: the searched Instance, lookups, the generic creation step and the resource-loading registry.
#include "kaddo/kaddo_controller.h"

#include "engine/log.h"
#include "kaddo/item_data.h"
#include "kaddo/texts.h"

namespace Torvane::Kaddo {

// One handle shared by all registries, whatever their subclass.
engine::Handle<KaddoController> KaddoController::m_Instance;

// Returns null when there is no current engine or the search finds no registry, so callers must
// test the result.
KaddoController* KaddoController::Instance() {
    if (!m_Instance) {
        // Only a successful find is cached, so every failing read searches (and reports) again.
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) m_Instance = e->FindComponent<KaddoController>();
        if (!m_Instance) engine::Log::Error(texts::MissingRegistry);
    }
    return m_Instance.Get();
}

// May load the list first, through GetItems. Empty entries are skipped, and with duplicate names
// the earliest in the list wins.
InventoryItem* KaddoController::GetItemByName(std::string_view name) {
    for (InventoryItem* item : GetItems())
        if (item && EqualsIgnoringCase(item->ItemName(), name)) return item;
    return nullptr;
}

InventoryItem* KaddoController::GetItemById(int id) {
    for (InventoryItem* item : GetItems())
        if (item && item->ID() == id) return item;
    return nullptr;
}

std::vector<InventoryItem*> KaddoController::CraftableItems() {
    std::vector<InventoryItem*> out;
    for (InventoryItem* item : GetItems())
        if (item && item->Craftable()) out.push_back(item);
    return out;
}

InventoryItem* KaddoController::GetItem(std::string_view name) {
    KaddoController* registry = Instance();
    if (!registry) {
        engine::Log::Error(texts::MissingRegistry);
        return nullptr;
    }
    return registry->GetItemByName(name);
}

InventoryItem* KaddoController::GetItem(int id) {
    KaddoController* registry = Instance();
    if (!registry) {
        engine::Log::Error(texts::MissingRegistry);
        return nullptr;
    }
    return registry->GetItemById(id);
}

// Each pair is compared once, the later entry against the earlier ones, so three items sharing a
// name give three warnings.
void KaddoController::WarnAboutItemList(const std::vector<InventoryItem*>& items) const {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const InventoryItem* a = items[i];
        if (!a) {
            engine::Log::Warning(texts::EmptyItemEntry(i), this);
            continue;
        }
        for (std::size_t j = 0; j < i; ++j) {
            const InventoryItem* b = items[j];
            // An empty entry was already reported when the outer loop reached it.
            if (!b) continue;
            if (EqualsIgnoringCase(a->ItemName(), b->ItemName()))
                engine::Log::Warning(texts::ItemNamesEqualIgnoringCase(b->ItemName(), a->ItemName()), this);
            if (a->ID() == b->ID())
                engine::Log::Warning(texts::ItemIdsEqual(b->ItemName(), a->ItemName(), a->ID()), this);
        }
    }
}

// The first registry finds itself through Instance and stays. A later one finds the cached
// registry instead and returns before it could be kept across scene loads.
void KaddoController::Awake() {
    if (Instance() != this) {
        engine::Log::Warning(texts::DuplicateRegistry, this);
        // Destroys the whole scene object, including any other components on it.
        GetObject().GetEngine().Destroy(&GetObject());
        return;
    }
    if (DontDestroy) GetObject().GetEngine().DontDestroyOnLoad(&GetObject());
}

}  // namespace Torvane::Kaddo

namespace {
// Shared by all registries; while it is empty, GetItems falls back to LoadItemResources.
BaseKaddoController::ResourceLoader& Loader() {
    static BaseKaddoController::ResourceLoader loader;
    return loader;
}
}  // namespace

// A list authored in the scene is never overwritten, since loading happens only while the list is
// empty. A load that yields nothing is repeated on the next call.
std::vector<Torvane::Kaddo::InventoryItem*>& BaseKaddoController::GetItems() {
    if (m_inventoryItems.empty()) {
        m_inventoryItems =
            Loader() ? Loader()(ItemResourcesPath) : Torvane::Kaddo::LoadItemResources(ItemResourcesPath);
    }
    if (!listChecked_ && !m_inventoryItems.empty()) {
        // The warnings appear once per registry, for the first list that is not empty; later
        // changes to it are not checked.
        listChecked_ = true;
        WarnAboutItemList(m_inventoryItems);
    }
    return m_inventoryItems;
}

// Lists that are already filled stay as they are; the new loader serves only registries whose list
// is still empty.
void BaseKaddoController::SetResourceLoader(ResourceLoader loader) { Loader() = std::move(loader); }
