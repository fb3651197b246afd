// The shop screen: stock draw, slot layouts, selection and the keeper's lines, trades, refresh and tabs.
#include "game/ui/shop_ui_controller.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/random.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/ui/hud/nav_ui_controller.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/ui_manager.h"

namespace game {

using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;

namespace {

// The search resumes behind the inserted text, so a replacement that itself holds the tag is not
// expanded again and the loop ends.
void ReplaceAll(std::string& text, std::string_view tag, const std::string& with) {
    // An empty tag matches at every position, which would keep the loop running forever.
    if (tag.empty()) return;
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + with.size()))
        text.replace(at, tag.size(), with);
}

std::string Bold(int value) {
    return std::string(shop_texts::kBoldOpen) + std::to_string(value) + std::string(shop_texts::kBoldClose);
}

}  // namespace

// Looked up anew on each call and null while no inventory manager exists, so callers test the
// result before trading or laying out slots.
InventoryController* ShopUIController::Bag() {
    InventoryManager* manager = InventoryManager::instance.Get();
    return manager ? manager->inventoryController() : nullptr;
}

bool ShopUIController::IsExpansion(const InventoryItem& _item) {
    return _item.GetFlag(shop_texts::kFlagBag) || _item.GetFlag(shop_texts::kFlagLand) ||
           _item.GetFlag(shop_texts::kFlagShop);
}

// Tags are filled only when the item is both of the seed type and flagged as a seed; anything else
// keeps its description as written. Each pass scans the whole text, including what earlier passes
// put in, so the order of the calls matters.
std::string ShopUIController::DescribeItem(const InventoryItem& _item) {
    std::string text = _item.Description();
    const auto* seed = dynamic_cast<const SeedItemController*>(&_item);
    if (!seed || !_item.GetFlag(shop_texts::kFlagSeed)) return text;
    ReplaceAll(text, shop_texts::kTagGrowth, std::to_string(seed->intGrowth));
    ReplaceAll(text, shop_texts::kTagName,
               std::string(shop_texts::kNameOpen) + seed->ItemName() + std::string(shop_texts::kNameClose));
    ReplaceAll(text, shop_texts::kTagMinHarvest, Bold(seed->intMinHarvest));
    ReplaceAll(text, shop_texts::kTagMaxHarvest, Bold(seed->intMaxHarvest));
    // A seed without a harvest has nothing to sell; its tag reads 0 rather than breaking the line.
    ReplaceAll(text, shop_texts::kTagSellHarvest, Bold(seed->itemHarvest ? seed->itemHarvest->intGetSellPrice() : 0));
    return text;
}

// ---- opening, tabs and the refresh markers ----

void ShopUIController::Toggle() {
    // Read before CloseAll, which may hide this very panel; read afterwards, an open shop would
    // look closed and open again.
    const bool wasShown = IsShown();
    UIManager* ui = UIManager::instance.Get();
    if (ui) ui->CloseAll();
    // The panel closes also when the screen manager does not list it among its panels.
    if (wasShown) GetObject().SetActive(false);
    if (!wasShown) {
        ShowBuy();
        // Days left are the week's length minus the current day, so 7 and 2 show 5. The
        // subtraction is done in 64 bits to keep it from overflowing an int.
        if (auto* label = txtDayLeft.Get())
            if (LevelManager* level = LevelManager::instance.Get())
                label->SetText(std::to_string(static_cast<std::int64_t>(level->intDayInWeek) - level->intDay));
        if (ui) ui->ToggleTopHUD(false);
    } else if (ui) {
        ui->ToggleTopHUD(true);
    }
}

// The two tabs are otherwise alike, so only the lit one tells the player which list is open.
void ShopUIController::LightTab(bool isBuy) {
    if (auto* tab = navBuyTab.Get()) tab->SetSelected(isBuy);
    if (auto* tab = navSellTab.Get()) tab->SetSelected(!isBuy);
}

// Refreshes the slots where they stand instead of laying them out again, so places emptied by
// earlier purchases stay empty. The panel is activated last, once its content is ready.
void ShopUIController::ShowBuy() {
    if (auto* o = objBuy.Get()) o->SetActive(true);
    if (auto* o = objSell.Get()) o->SetActive(false);
    LightTab(true);
    UpdateBuyItem();
    GetObject().SetActive(true);
}

// Unlike the buy tab, this lays the slots out anew from the bag, so gaps left by earlier sales
// close up and items gained since then appear.
void ShopUIController::ShowSell() {
    if (auto* o = objBuy.Get()) o->SetActive(false);
    if (auto* o = objSell.Get()) o->SetActive(true);
    LightTab(false);
    SpawnSellItem();
    GetObject().SetActive(true);
}

void ShopUIController::Update() {
    LevelManager* level = LevelManager::instance.Get();
    // Without a level manager no refresh counts as free, so the paid marker shows and the button
    // depends on the cash alone.
    const bool free = level && level->intFreeRefreshShop > 0;
    if (auto* o = objFree.Get()) o->SetActive(free);
    if (auto* o = objWatchAds.Get()) o->SetActive(!free);
    if (auto* button = btnRefresh.Get()) {
        GameManager* program = GameManager::instance.Get();
        button->interactable = free || (program && program->intCash() >= intPriceRefresh);
    }
}

// ---- the day's stock ----

void ShopUIController::NextDay() {
    // The stock must be drawn before SpawnBuyItem, which copies its order into the slots.
    intPriceRefresh = intStartingRefresh;
    RandomizeItem();
    ClearSelectBuyButton();
    SpawnBuyItem();
}

void ShopUIController::RandomizeItem() {
    auto* stock = inventory.Get();
    LevelManager* level = LevelManager::instance.Get();
    if (!stock || !level) return;
    stock->Items().clear();
    // Counts the different items on offer, because the draw below accepts each item once. A list
    // of A, A, B with capacity 3 gives a target of 2; aiming for 3 would never finish.
    std::vector<EconomicItemController*> distinct;
    for (auto* item : level->listItemInShop)
        if (item && std::find(distinct.begin(), distinct.end(), item) == distinct.end()) distinct.push_back(item);
    const std::size_t wanted = std::min<std::size_t>(stock->Capacity(), distinct.size());
    std::vector<EconomicItemController*> picked;
    // Draws again on a null or a repeat. The loop ends only if itemShopRandom can in time return
    // enough different items, so it has to draw from the same list that was counted above.
    while (picked.size() < wanted) {
        EconomicItemController* item = level->itemShopRandom();
        if (item && std::find(picked.begin(), picked.end(), item) == picked.end()) picked.push_back(item);
    }
    // The added 1 keeps intMaxAmount within reach: with 3 and 5, Range(3, 6) draws 3, 4 or 5
    // units.
    for (auto* item : picked) (void)stock->AddItem(item, engine::Random::Range(intMinAmount, intMaxAmount + 1));
}

void ShopUIController::ResetCapacity() {
    if (auto* stock = inventory.Get()) stock->SetCapacity(intDefaultCapacity);
}

// Accepts negative amounts: 3 plus 1 gives 4, 3 minus 5 gives 0. The slots are not redrawn here; a
// changed capacity shows at the next SpawnBuyItem or UpdateBuyItem.
void ShopUIController::IncreaseStorage(int intIncreament) {
    auto* stock = inventory.Get();
    if (!stock) return;
    // Capacities are unsigned: a lowering below 0 stops at 0, a raise stops at the largest int.
    const std::int64_t next = static_cast<std::int64_t>(stock->Capacity()) + intIncreament;
    stock->SetCapacity(static_cast<std::uint32_t>(std::clamp<std::int64_t>(next, 0, INT32_MAX)));
}

// ---- slot layouts ----

void ShopUIController::SpawnBuyItem() {
    auto* stock = inventory.Get();
    if (!stock) return;
    // Slot i takes stack i. With five slots, capacity 3 and two stacks, slots 0 and 1 are filled,
    // slot 2 is empty, and slots 3 and 4 are locked.
    for (std::size_t i = 0; i < arrItemUIBuy.size(); ++i) {
        ItemShopUIController* slot = arrItemUIBuy[i].Get();
        if (!slot) continue;
        if (i < stock->Items().size())
            slot->Initialize(stock->Items()[i], true);
        else if (i < stock->Capacity())
            slot->Empty();
        else
            slot->Lock();
    }
}

// Keeps every item in its slot: one that has run out leaves a gap rather than pulling its
// neighbours forward under the player's finger. Capacity is tested first, so a slot beyond it
// locks even if it still holds an item, and a slot newly within it opens as empty.
void ShopUIController::UpdateSlots(const std::vector<engine::Handle<ItemShopUIController>>& list,
                                   const InventoryController& owner) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        ItemShopUIController* slot = list[i].Get();
        if (!slot) continue;
        if (i >= owner.Capacity())
            slot->Lock();
        else if (!slot->item)
            slot->Empty();
        else if (owner.HasItem(slot->item->Item()))
            slot->UpdateItem();
        else
            slot->Empty();
    }
}

void ShopUIController::UpdateBuyItem() {
    if (auto* stock = inventory.Get()) UpdateSlots(arrItemUIBuy, *stock);
}

void ShopUIController::SpawnSellItem() {
    InventoryController* bag = Bag();
    if (!bag) return;
    // Only sellable stacks get a slot, but the bag's whole capacity decides what is open. With 15
    // slots, capacity 10 and 3 sellable stacks out of 4, slots 0 to 2 are filled, 3 to 9 empty and
    // 10 to 14 locked.
    std::vector<InventoryController::Stack> sellable;
    for (const auto& stack : bag->Items())
        if (stack && stack->Item() && stack->Item()->GetFlag(shop_texts::kFlagSellable)) sellable.push_back(stack);
    for (std::size_t i = 0; i < arrItemUISell.size(); ++i) {
        ItemShopUIController* slot = arrItemUISell[i].Get();
        if (!slot) continue;
        if (i < sellable.size())
            slot->Initialize(sellable[i], false);
        else if (i < bag->Capacity())
            slot->Empty();
        else
            slot->Lock();
    }
}

void ShopUIController::UpdateSellItem() {
    if (InventoryController* bag = Bag()) UpdateSlots(arrItemUISell, *bag);
}

// ---- selection and the keeper's lines ----

void ShopUIController::Say(const std::string& line) {
    if (auto* text = txtItemInfo.Get()) text->SetText(line);
}

void ShopUIController::SelectIn(const std::vector<engine::Handle<ItemShopUIController>>& list,
                                ItemShopUIController* slot) {
    // A slot without an item still becomes the selection but leaves the keeper's line as it was. A
    // null slot lowers every card in the list.
    if (auto* o = objItemInfo.Get()) o->SetActive(true);
    itemSelected = slot;
    if (slot && slot->item && slot->item->Item()) Say(DescribeItem(*slot->item->Item()));
    for (const auto& h : list)
        if (auto* s = h.Get()) s->SetSelect(s == slot);
}

void ShopUIController::UpdateBuyButtonSelect(ItemShopUIController* _slot) { SelectIn(arrItemUIBuy, _slot); }

void ShopUIController::UpdateSellButtonSelect(ItemShopUIController* _slot) { SelectIn(arrItemUISell, _slot); }

void ShopUIController::ClearSelection(const std::vector<engine::Handle<ItemShopUIController>>& list,
                                      const std::string& line) {
    // The line is spoken only if something was selected, so clearing twice does not overwrite a
    // later message.
    if (itemSelected.Get()) Say(line);
    itemSelected.Reset();
    if (auto* o = objItemInfo.Get()) o->SetActive(true);
    for (const auto& h : list)
        if (auto* s = h.Get()) s->SetSelect(false);
}

void ShopUIController::ClearSelectBuyButton() { ClearSelection(arrItemUIBuy, strNotSelectedBuyDialog); }

void ShopUIController::ClearSelectSellButton() { ClearSelection(arrItemUISell, strNotSelectedSellDialog); }

void ShopUIController::ShowInfoBagIsFull() { Say(std::string(shop_texts::kBagIsFull)); }
void ShopUIController::ShowInfoDontHaveMoney() { Say(std::string(shop_texts::kDontHaveMoney)); }
void ShopUIController::ShowThankYou() { Say(std::string(shop_texts::kThankYou)); }
void ShopUIController::ShowSellItem() { Say(std::string(shop_texts::kSellItem)); }

// ---- trades ----

bool ShopUIController::CanGrow(const InventoryItem& _item) const {
    // An item bearing several words needs room in each matching binding; one that matches none
    // passes.
    for (const auto& expansion : arrExpansions)
        if (_item.GetFlag(expansion.strFlag) && expansion.canGrow && !expansion.canGrow()) return false;
    return true;
}

// Every matching binding fires, so an item with two of the words takes both effects.
void ShopUIController::ApplyExpansion(InventoryItem& item) {
    bool bound = false;
    for (auto& expansion : arrExpansions)
        if (item.GetFlag(expansion.strFlag)) {
            expansion.onBought.Invoke();
            bound = true;
        }
    if (!bound) engine::Log::Warning(shop_texts::NoExpansionBinding(item.ItemName()), this);
}

// Neither coins nor bag room are checked here, so the caller settles both first. The item must
// outlive its removal from the stock, since its flags and name are read afterwards.
void ShopUIController::BuyItem(InventoryItem* _item) {
    auto* stock = inventory.Get();
    InventoryController* bag = Bag();
    if (!stock || !bag || !_item) {
        engine::Log::Warning(shop_texts::kNoShopRun, this);
        return;
    }
    (void)stock->RemoveItem(_item, 1);
    // An expansion takes effect at once; it is not something the bag carries.
    if (IsExpansion(*_item))
        ApplyExpansion(*_item);
    else
        (void)bag->AddItem(_item);
    // While units remain the card stays selected and can be bought again. This runs before
    // ShowThankYou, because clearing writes its own line into the same box.
    if (!stock->HasItem(_item)) ClearSelectBuyButton();
    if (DataManager* data = DataManager::instance.Get()) data->BuyItem(_item->ItemName());
    UpdateBuyItem();
    ShowThankYou();
    if (UIManager* ui = UIManager::instance.Get()) ui->RefreshInventoryTools();
}

// Shared end of both sale paths, run after the unit has left the bag. The item must not be null;
// both callers check that.
void ShopUIController::AfterSale(InventoryItem* item) {
    InventoryController* bag = Bag();
    if (bag && !bag->HasItem(item)) ClearSelectSellButton();
    if (DataManager* data = DataManager::instance.Get()) data->SellItem(item->ItemName());
    UpdateSellItem();
    ShowSellItem();
    if (UIManager* ui = UIManager::instance.Get()) ui->RefreshInventoryTools();
}

void ShopUIController::SellItem(InventoryItem* _item) {
    InventoryController* bag = Bag();
    if (!bag || !_item) {
        engine::Log::Warning(shop_texts::kNoShopRun, this);
        return;
    }
    (void)bag->RemoveItem(_item, 1);
    AfterSale(_item);
}

void ShopUIController::SellItemFreeingPlace(InventoryItem* _item, int _intPrice) {
    InventoryController* bag = Bag();
    LevelManager* level = LevelManager::instance.Get();
    if (!bag || !level || !_item) {
        engine::Log::Warning(shop_texts::kNoShopRun, this);
        return;
    }
    (void)bag->RemoveItem(_item, 1);
    // Credited here only because this path pays after the removal; SellItem expects the coins to
    // be credited already.
    level->UpdateCurrency(_intPrice);
    AfterSale(_item);
}

// ---- refresh ----

void ShopUIController::Refresh() {
    LevelManager* level = LevelManager::instance.Get();
    if (!level) {
        engine::Log::Warning(shop_texts::kNoShopRun, this);
        return;
    }
    // A free refresh is used up before any cash is touched.
    if (level->intFreeRefreshShop >= 1) {
        level->AddFreeRefreshShop(-1);
        Refresh(true);
        return;
    }
    GameManager* program = GameManager::instance.Get();
    // Too little cash leaves the stock alone and reports nothing. Price 1 with cash 1 still
    // passes.
    if (program && program->intCash() >= intPriceRefresh) {
        Refresh(true);
        level->UpdateCash(-intPriceRefresh);
    }
}

void ShopUIController::Refresh(bool isSuccess) {
    if (isSuccess) {
        RandomizeItem();
        SpawnBuyItem();
        // The new stock is not chosen yet: a card picked before the refresh must not stay raised over another item.
        for (const auto& h : arrItemUIBuy)
            if (const ItemShopUIController* slot = h.Get(); slot && slot->isSelected) {
                // One raised buy card is enough, as the call lowers the whole list. Clearing
                // without this test would also drop a selection made in the sell list, since both
                // share itemSelected.
                ClearSelectBuyButton();
                break;
            }
    }
    if (DataManager* data = DataManager::instance.Get()) data->RefreshShop();
}

}  // namespace game
