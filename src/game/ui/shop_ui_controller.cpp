// The shop's stock: the new-day draw and the capacity that the run's set-up and restore change.
#include "game/ui/shop_ui_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "engine/text/text.h"
#include "game/item/item_kinds.h"
#include "game/level_manager.h"

namespace game {

void ShopUIController::NextDay() {
    intPriceRefresh = intStartingRefresh;
    RandomizeItem();
}

void ShopUIController::RandomizeItem() {
    auto* stock = inventory.Get();
    LevelManager* level = LevelManager::instance.Get();
    if (!stock || !level) return;
    stock->Items().clear();
    std::vector<EconomicItemController*> distinct;
    for (auto* item : level->listItemInShop)
        if (item && std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    const std::size_t wanted = std::min<std::size_t>(stock->Capacity(), distinct.size());
    std::vector<EconomicItemController*> picked;
    while (picked.size() < wanted) {
        EconomicItemController* item = level->itemShopRandom();
        if (item && std::find(picked.begin(), picked.end(), item) == picked.end()) picked.push_back(item);
    }
    for (auto* item : picked) (void)stock->AddItem(item, engine::Random::Range(intMinAmount, intMaxAmount + 1));
}

void ShopUIController::ResetCapacity() {
    if (auto* stock = inventory.Get()) stock->SetCapacity(intDefaultCapacity);
}

void ShopUIController::IncreaseStorage(int intIncreament) {
    auto* stock = inventory.Get();
    if (!stock) return;
    // Capacities are unsigned: a lowering below 0 stops at 0, a raise stops at the largest int.
    const std::int64_t next = static_cast<std::int64_t>(stock->Capacity()) + intIncreament;
    stock->SetCapacity(static_cast<std::uint32_t>(std::clamp<std::int64_t>(next, 0, INT32_MAX)));
}

}  // namespace game
