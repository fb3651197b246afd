// The build queue: accepting builds, crafting checks and consumption, the per-frame countdown and collection.
#include "kaddo/builder_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/log.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo/storage_controller.h"

namespace Torvane::Kaddo {

KaddoController* BuilderController::MainController() { return KaddoController::Instance(); }

bool BuilderController::Add(InventoryItem* i) {
    if (!i) return false;
    return Add(i->ID(), i->BuildTime());
}

bool BuilderController::Add(int itemID) {
    KaddoController* registry = MainController();
    InventoryItem* item = registry ? registry->GetItemById(itemID) : nullptr;
    return Add(item);
}

bool BuilderController::Add(int itemID, float buildtime) {
    if (!HasAvailableSpace()) {
        engine::Log::Info(texts::BuilderFull(itemID), this);
        return false;
    }
    KaddoController* registry = MainController();
    AddEvent.Invoke(registry ? registry->GetItemById(itemID) : nullptr);
    m_Builds.push_back(Build::Create(itemID, buildtime));
    engine::Log::Info(texts::AddedToBuilder(itemID), this);
    return true;
}

bool BuilderController::CheckCrafting(const InventoryItem* craftItem, const InventoryController* checkInventory) const {
    if (!HasAvailableSpace() || !craftItem || !checkInventory) return false;
    if (!m_UseGlobalStorage) return checkInventory->HasNeededItems(craftItem->CraftingReqirements());
    const InventoryController* global = StorageController::GlobalStorage();
    for (const auto& req : craftItem->CraftingReqirements()) {
        if (!req.Item) continue;
        const std::int64_t held =
            std::int64_t{global ? global->GetItemAmount(req.Item) : 0} + checkInventory->GetItemAmount(req.Item);
        if (held < req.Amount) return false;
    }
    return true;
}

bool BuilderController::StartCrafting(InventoryItem* craftItem, InventoryController* checkInventory) {
    // The check runs here as well, so no caller can consume requirements for a build the queue then refuses.
    if (!CheckCrafting(craftItem, checkInventory)) return false;
    if (!m_UseGlobalStorage) {
        if (!checkInventory->RemoveRequirementItems(craftItem->CraftingReqirements())) return false;
    } else {
        InventoryController* global = StorageController::GlobalStorage();
        // The global storage pays first and the inventory the rest.
        for (const auto& req : craftItem->CraftingReqirements()) {
            if (!req.Item) continue;
            const int need = req.Amount;
            const int g = global ? global->GetItemAmount(req.Item) : 0;
            if (global) global->RemoveItem(req.Item, std::min(g, need));
            const std::int64_t rest = std::int64_t{need} - g;
            if (rest > 0) {
                const int held = checkInventory->GetItemAmount(req.Item);
                checkInventory->RemoveItem(req.Item, static_cast<int>(std::min<std::int64_t>(rest, held)));
            }
        }
    }
    return Add(craftItem);
}

bool BuilderController::CollectBuild(const BuildRef& build, InventoryController* targetInventory) {
    if (build && build->Time() > 0) return false;
    InventoryItem* item = build ? build->BuildItem() : nullptr;
    const bool queued = build && std::find(m_Builds.begin(), m_Builds.end(), build) != m_Builds.end();
    // A build that is gone from the queue, or whose item no longer resolves, must not hand out anything.
    if (!queued || !item || !targetInventory || targetInventory->AddItem(item, 1) != 0) {
        engine::Log::Error(texts::CollectRefused(ObjectText(item)), this);
        return false;
    }
    // Looked up again: the add listeners may have changed the queue.
    if (auto it = std::find(m_Builds.begin(), m_Builds.end(), build); it != m_Builds.end()) m_Builds.erase(it);
    engine::Log::Info(texts::Collected(ObjectText(item)), this);
    return true;
}

void BuilderController::Update() {
    // Over a copy: the finishing line goes to log sinks, which may call back into the queue.
    const auto builds = m_Builds;
    for (const auto& build : builds)
        if (build) build->AdvanceProgress();
}

}  // namespace Torvane::Kaddo
