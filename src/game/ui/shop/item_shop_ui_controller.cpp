// One shop slot: its three looks, selection, the press-and-hold repeat and the one-unit buy and sale.
#include "game/ui/shop/item_shop_ui_controller.h"

#include "engine/log.h"
#include "engine/time.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/ui/shop/audio_sfx_manager.h"
#include "game/ui/shop_ui_controller.h"

namespace game {

using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemInstance;

namespace {
void SetShown(const engine::Handle<engine::SceneObject>& part, bool on) {
    if (auto* o = part.Get()) o->SetActive(on);
}
template <class W>
void SetWidgetShown(const engine::Handle<W>& widget, bool on) {
    if (auto* w = widget.Get()) w->GetObject().SetActive(on);
}
// The member pointer names which player to fetch. With no sound manager started or no player
// assigned, the trade goes through silently.
void Play(AudioSFXPlayerController* (AudioSFXManager::*which)() const) {
    if (AudioSFXManager* sounds = AudioSFXManager::instance.Get())
        if (AudioSFXPlayerController* player = (sounds->*which)()) player->PlaySFX();
}
}  // namespace

// The dynamic_cast gives null both for a null item and for an item that is not economic, so
// callers may pass an empty stack's definition and get 0.
int ItemShopUIController::UnitPrice(const InventoryItem* _item, bool _isBuy) {
    const auto* economic = dynamic_cast<const EconomicItemController*>(_item);
    if (!economic) return 0;
    return _isBuy ? economic->intGetBuyPrice() : economic->intGetSellPrice();
}

// Reads the part's own active flag, not that of its parents, so a slot answers the same way while
// its row or the whole panel is hidden. An unassigned part counts as not shown.
bool ItemShopUIController::Shown(const engine::Handle<engine::SceneObject>& part) const {
    const auto* o = part.Get();
    return o && o->ActiveSelf();
}

bool ItemShopUIController::IsLocked() const { return Shown(objLock); }

bool ItemShopUIController::ButtonInteractable() const {
    const auto* b = button.Get();
    return b && b->interactable;
}

void ItemShopUIController::SetInteractable(bool on) {
    if (auto* b = button.Get()) b->interactable = on;
}

void ItemShopUIController::SetFrame(const std::string& sprite) {
    if (auto* frame = imgFrame.Get()) frame->sprite = sprite;
}

void ItemShopUIController::ShowParts(bool on) {
    SetWidgetShown(imgIcon, on);
    SetShown(objPrice, on);
    SetShown(objStock, on);
}

// ---- looks ----

void ItemShopUIController::Initialize(std::shared_ptr<InventoryItemInstance> _item, bool _isBuy) {
    item = std::move(_item);
    isBuy = _isBuy;
    ShowParts(true);
    SetShown(objLock, false);
    InventoryItem* definition = item ? item->Item() : nullptr;
    // The price is kept because the per-frame affordability check and both trades read intPrice
    // instead of asking the item again. If the item's price changes, UpdateItem has to run before
    // the slot charges the new one.
    intPrice = UnitPrice(definition, isBuy);
    if (auto* icon = imgIcon.Get()) {
        icon->sprite = definition ? definition->Icon() : std::string();
        icon->label = definition ? definition->ItemName() : std::string();
    }
    const int amount = item ? item->Amount() : 0;
    if (auto* text = txtAmount.Get()) text->SetText(std::to_string(amount));
    if (auto* text = txtPrice.Get()) text->SetText(std::to_string(intPrice));
    GetObject().SetActive(true);
    SetFrame(sprUnSelected);
    if (isBuy) {
        LevelManager* level = LevelManager::instance.Get();
        // Having exactly the price is enough. Without a level manager there is no currency to
        // compare, so the button stays off.
        SetInteractable(level && level->intCurrency() >= intPrice);
    } else {
        // A stack with nothing left has nothing to sell.
        SetInteractable(amount > 0);
    }
}

// Refreshes the numbers of a slot that is already filled, leaving icon, frame and selection alone.
// The button is only ever switched off here, when the amount reaches 0; a refilled sell slot gets
// it back through Initialize.
void ItemShopUIController::UpdateItem() {
    const int amount = item ? item->Amount() : 0;
    intPrice = UnitPrice(item ? item->Item() : nullptr, isBuy);
    if (auto* text = txtAmount.Get()) text->SetText(std::to_string(amount));
    if (auto* text = txtPrice.Get()) text->SetText(std::to_string(intPrice));
    if (amount <= 0) SetInteractable(false);
}

void ItemShopUIController::Empty() {
    // Hiding the price row is also what blocks trading: OnPointerDown and TradingShop both refuse
    // a slot whose price is not shown. The old item and intPrice stay stored behind it.
    ShowParts(false);
    SetShown(objLock, false);
    SetInteractable(false);
    // A slot opened by a larger stock must not keep the lock frame.
    if (!isSelected) SetFrame(sprUnSelected);
}

void ItemShopUIController::Lock() {
    // Empty has to come first, since it hides the lock overlay and may put back the unselected
    // frame; run last, it would undo the two lines below.
    Empty();
    SetShown(objLock, true);
    SetFrame(sprLock);
}

void ItemShopUIController::SetSelect(bool _isSelected) {
    // A locked slot ignores selection both ways, which keeps the lock frame from being replaced by
    // a selection frame.
    if (IsLocked()) return;
    // Only a change replays a tween: the per-frame deselection of an unaffordable slot would restart it forever.
    const bool changed = isSelected != _isSelected;
    isSelected = _isSelected;
    if (!_isSelected) {
        if (changed) {
            // Both tweens scale the slot, so the opposite one is paused before the other restarts;
            // otherwise they would pull the scale in two directions.
            if (auto* t = dtShow.Get()) t->DOPause();
            if (auto* t = dtHide.Get()) t->DORestart();
        }
        SetFrame(sprUnSelected);
    } else {
        if (changed)
            if (auto* t = dtHide.Get()) t->DOPause();
        // The frame is set even without a change, because Initialize puts the unselected frame on
        // a slot that may still be selected.
        SetFrame(sprSelected);
        // A slot that cannot be pressed still gets the selected frame, but does not grow.
        if (changed && ButtonInteractable())
            if (auto* t = dtShow.Get()) t->DORestart();
    }
}

void ItemShopUIController::RescaleToZero(engine::SceneObject& _trans) { _trans.localScale = {0, 0, 0}; }

// ---- selection, press and hold ----

void ItemShopUIController::ShowInfo() {
    ShopUIController* shop = shopUI.Get();
    if (!shop) {
        engine::Log::Warning(shop_texts::kNoShop, this);
        return;
    }
    if (isBuy)
        shop->UpdateBuyButtonSelect(this);
    else
        shop->UpdateSellButtonSelect(this);
}

// Starts a hold. An unselected slot starts its timer at 0, so a short tap only selects it; a
// selected slot starts with a full timer, so the next Update trades at once. With fltDelayHold at
// 0.2, the first press has to last 0.2 seconds before anything is bought or sold.
void ItemShopUIController::OnPointerDown() {
    if (!Shown(objPrice) || !ButtonInteractable()) return;
    fltDelayHoldCal = fltDelayHold;
    if (!isSelected) {
        if (ShopUIController* shop = shopUI.Get()) {
            shop->UpdateBuyButtonSelect(this);
            shop->UpdateSellButtonSelect(this);
        }
        // Set directly so that the hold survives without a shop too: Update ends the hold of any
        // slot that is not selected.
        isSelected = true;
        fltTimer = 0;
    } else {
        fltTimer = fltDelayHold;
    }
    isHold = true;
}

void ItemShopUIController::OnPointerUp() { isHold = false; }

void ItemShopUIController::OnDisable() { isHold = false; }

// Runs the repeat while the slot is held, then keeps a buy slot's button in step with the
// currency, which other slots' trades can change.
void ItemShopUIController::Update() {
    if (isHold) {
        if (fltTimer < fltDelayHoldCal) {
            fltTimer += engine::Time::DeltaTime();
        } else {
            fltTimer = 0;
            // Each repeat shortens the wait by 0.01 seconds until it is down to about 0.02: from
            // 0.2 the waits run 0.2, 0.19, 0.18 and so on. OnPointerDown sets it back to
            // fltDelayHold.
            if (fltDelayHoldCal > 0.02f) fltDelayHoldCal -= 0.01f;
            // The repeat goes through the button's own event, so it takes the same path as a click
            // and reaches OnClick by the bound listener.
            if (auto* b = button.Get()) b->onClick.Invoke();
        }
        // The click just raised may have deselected the slot, for example through the shop, and a
        // deselected slot must not go on trading.
        if (!isSelected) isHold = false;
    }
    // A visible coin icon marks a filled slot. Without this test, an empty or locked slot would
    // have its button switched on again as soon as the player could afford the last stored price.
    if (isBuy)
        if (auto* coin = imgCoin.Get(); coin && coin->GetObject().ActiveInHierarchy()) {
            LevelManager* level = LevelManager::instance.Get();
            const bool affordable = level && level->intCurrency() >= intPrice;
            SetInteractable(affordable);
            if (!affordable) {
                SetSelect(false);
                // A slot that cannot be pressed cannot be held either.
                isHold = false;
            }
        }
}

// ---- trades ----

void ItemShopUIController::OnClick() {
    if (isBuy)
        OnClickBuy();
    else
        OnClickSell();
}

// Besides the checks on price row and shop, a selected slot trades only while isHold is set. A
// click that arrives after OnPointerUp has cleared it gets null, so releasing the button does not
// add a trade to those Update already raised.
ShopUIController* ItemShopUIController::TradingShop(bool buy) {
    if (!Shown(objPrice)) return nullptr;
    ShopUIController* shop = shopUI.Get();
    if (!shop) {
        engine::Log::Warning(shop_texts::kNoShop, this);
        return nullptr;
    }
    if (!isSelected) {
        isHold = false;
        if (buy)
            shop->UpdateBuyButtonSelect(this);
        else
            shop->UpdateSellButtonSelect(this);
        return nullptr;
    }
    return isHold ? shop : nullptr;
}

// Every check comes before the currency is touched, so a refused purchase costs nothing. Too
// little money is reported before a full bag when both apply.
void ItemShopUIController::OnClickBuy() {
    ShopUIController* shop = TradingShop(true);
    if (!shop) return;
    LevelManager* level = LevelManager::instance.Get();
    InventoryController* bag = ShopUIController::Bag();
    InventoryItem* definition = item ? item->Item() : nullptr;
    if (!level || !bag || !definition) {
        engine::Log::Warning(shop_texts::kNoShopRun, this);
        return;
    }
    if (level->intCurrency() < intPrice) {
        shop->ShowInfoDontHaveMoney();
        return;
    }
    // An expansion goes past a full bag, but not past its own limit: one that can grow no further is full too.
    const bool fits =
        ShopUIController::IsExpansion(*definition) ? shop->CanGrow(*definition) : bag->CanAddItem(definition, 1);
    if (!fits) {
        shop->ShowInfoBagIsFull();
        return;
    }
    level->UpdateCurrency(-intPrice);
    shop->BuyItem(definition);
    Play(&AudioSFXManager::sfxGetBuy);
}

void ItemShopUIController::OnClickSell() {
    ShopUIController* shop = TradingShop(false);
    if (!shop) return;
    // An emptied stack has no unit left to sell.
    if (!item || item->Amount() <= 0) return;
    LevelManager* level = LevelManager::instance.Get();
    InventoryController* bag = ShopUIController::Bag();
    InventoryItem* definition = item->Item();
    if (!level || !bag || !definition || !bag->HasItem(definition)) {
        engine::Log::Warning(shop_texts::kNoShopRun, this);
        return;
    }
    InventoryItem* coin = level->itemCoin;
    // Only a sale that pays needs room for coins; an item priced 0 skips the test. Room is asked
    // for while the sold unit is still in the bag, which is why the case below can be refused here
    // and yet work.
    if (intPrice > 0 && coin && !bag->CanAddItem(coin, intPrice)) {
        // Coins that do not fit would be lost, so the sale waits, unless this very unit frees the place a new
        // coin stack needs and that stack can hold the whole price.
        const bool freesPlace =
            !bag->HasItem(coin) && bag->GetItemAmount(definition) == 1 && coin->MaxAmount() >= intPrice;
        if (!freesPlace) {
            shop->ShowInfoBagIsFull();
            return;
        }
        // The shop gets the price as well and settles removal and payment together, so
        // UpdateCurrency is not called on this path. Example: the last unit of an item sells for
        // 30, the full bag holds no coins, and a coin stack takes 99.
        shop->SellItemFreeingPlace(definition, intPrice);
        Play(&AudioSFXManager::sfxGetSell);
        return;
    }
    level->UpdateCurrency(intPrice);
    shop->SellItem(definition);
    Play(&AudioSFXManager::sfxGetSell);
}

}  // namespace game
