// Forage draws, the tool test and hits.
#include "game/farming/forage_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/random.h"
#include "game/item/inventory_manager.h"
#include "game/run/level_manager.h"

namespace game {

// Draws a forage object's yields, matches the selected tool against it and tracks its health.
// Initialize refills the health and shows the object, Harvest lowers the health, and Destroyed
// hides the object. Harvest itself neither asks CanHarvest nor hides the object at zero health.
int ForageController::intGetHarvest() const {
    std::int64_t n = engine::Random::Range(intMinHarvest, intMaxHarvest);
    if (auto* level = LevelManager::instance.Get()) n += level->intHarvestForageGet;
    return static_cast<int>(
        std::clamp<std::int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

EconomicItemController* ForageController::itemharvestGet() const {
    if (arrItemHarvest.empty()) return nullptr;
    return arrItemHarvest[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrItemHarvest.size())))];
}

void ForageController::Initialize() {
    intCurrenctHealth_ = maxHealth;
    GetObject().SetActive(true);
}

void ForageController::Destroyed() { GetObject().SetActive(false); }

bool ForageController::CanHarvest() const {
    if (!toolToHarvest || toolToHarvest->Flags().size() < 2) return false;
    auto* manager = InventoryManager::instance.Get();
    auto* selected = manager ? manager->itemToolSelected() : nullptr;
    return selected && selected->GetFlag(toolToHarvest->Flags()[1]);
}

void ForageController::Harvest() {
    // Listeners run before the hit is taken off, so they still read the old health.
    onHarvest.Invoke();
    auto* manager = InventoryManager::instance.Get();
    // Power 2 takes health from 5 to 3. The result may go below zero; the 64-bit subtraction stops
    // it from wrapping.
    if (auto* tool = dynamic_cast<ToolItemController*>(manager ? manager->itemToolSelected() : nullptr))
        intCurrenctHealth_ = static_cast<int>(std::max<std::int64_t>(
            std::numeric_limits<int>::min(), static_cast<std::int64_t>(intCurrenctHealth_) - tool->intPower));
}

}  // namespace game
