// What the shop's expansions do on the farm: a bigger bag, a new land, a wider stall, each up to where the farm's
// screens and the run can show it.
#include <cstddef>
#include <string>

#include "engine/event/authored.h"
#include "game/content/run_settings.h"
#include "game/item/inventory_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/shop/shop_texts.h"
#include "game/ui/shop_ui_controller.h"

namespace game::farm {

namespace {
constexpr int kBagPlacesPerUnit = 1;   ///< one more kind of item in the bag
constexpr int kStallSlotsPerUnit = 1;  ///< one more kind of goods in the day's stock
}  // namespace

void BindExpansions(ShopUIController& shop, InventoryUIController& bagScreen, FarmScene& scene) {
    InventoryManager* manager = scene.bag.Get();
    LevelManager* level = scene.level.Get();
    if (!manager || !level) return;
    using Binding = ShopUIController::ExpansionBinding;

    // The bag grows as far as its screen has slots to show it.
    Binding bag{std::string(shop_texts::kFlagBag), {}, {}};
    bag.onBought.AddCall(engine::AuthoredCall::Make(manager, &InventoryManager::IncreaseBackpack, kBagPlacesPerUnit));
    const engine::Handle<InventoryManager> bagHeld(manager);
    const engine::Handle<InventoryUIController> screenHeld(&bagScreen);
    bag.canGrow = [bagHeld, screenHeld] {
        const InventoryManager* m = bagHeld.Get();
        const InventoryUIController* s = screenHeld.Get();
        const Torvane::Kaddo::InventoryController* inventory = m ? m->inventoryController() : nullptr;
        return inventory && s &&
               static_cast<std::size_t>(inventory->Capacity()) + kBagPlacesPerUnit <= s->arrItemUI.size();
    };

    // A land is placed in the next free place around the farm and its tiles start as fresh grass.
    Binding land{std::string(shop_texts::kFlagLand), {}, {}};
    land.onBought.AddCall(
        engine::AuthoredCall::Make(level, static_cast<void (LevelManager::*)()>(&LevelManager::AddLand)));
    const engine::Handle<LevelManager> run(level);
    land.canGrow = [run] {
        const LevelManager* l = run.Get();
        return l && l->listLands.size() < static_cast<std::size_t>(kMaxLands);
    };

    // The stock grows as far as the shop has buy slots; the new slot fills with the next stock.
    Binding stall{std::string(shop_texts::kFlagShop), {}, {}};
    stall.onBought.AddCall(engine::AuthoredCall::Make(&shop, &ShopUIController::IncreaseStorage, kStallSlotsPerUnit));
    const engine::Handle<ShopUIController> shopHeld(&shop);
    stall.canGrow = [shopHeld] {
        const ShopUIController* s = shopHeld.Get();
        const Torvane::Kaddo::InventoryController* stock = s ? s->getInventory() : nullptr;
        return stock && static_cast<std::size_t>(stock->Capacity()) + kStallSlotsPerUnit <= s->arrItemUIBuy.size();
    };

    shop.arrExpansions = {std::move(bag), std::move(land), std::move(stall)};
}

}  // namespace game::farm
