// The shop screen: the day's stock and its capacity, the buy and sell tabs, the keeper's line and the refresh.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "engine/ui/widgets.h"
#include "game/ui/shop/shop_texts.h"
#include "kaddo/inventory_controller.h"

namespace game {

class ItemShopUIController;
class NavUIController;

/// Owns the day's stock (an inventory whose capacity is the number of open buy slots), the paid-refresh price,
/// the one selection shared by the buy and sell slots, and the keeper's line. Trades move one unit at a time
/// between the stock, the bag and the coin balance.
class ShopUIController : public engine::Component {
public:
    ShopUIController() = default;
    ShopUIController(const ShopUIController&) = delete;
    ShopUIController& operator=(const ShopUIController&) = delete;

    // ---- authored fields ----
    engine::Handle<Torvane::Kaddo::InventoryController> inventory;  ///< the stock; its capacity = open buy slots
    engine::Handle<engine::SceneObject> objItemInfo;                ///< the keeper's text box
    engine::Handle<engine::SceneObject> objBuy;
    engine::Handle<engine::SceneObject> objSell;
    engine::Handle<NavUIController> navBuyTab;                        ///< lit while the buy list is the one shown
    engine::Handle<NavUIController> navSellTab;                       ///< lit while the sell list is the one shown
    engine::Handle<engine::SceneObject> objFree;                      ///< refresh marker: a free refresh is left today
    engine::Handle<engine::SceneObject> objWatchAds;                  ///< refresh marker of the paid refresh
    std::vector<engine::Handle<ItemShopUIController>> arrItemUIBuy;   ///< in display order
    std::vector<engine::Handle<ItemShopUIController>> arrItemUISell;  ///< in display order
    engine::Handle<engine::Button> btnRefresh;
    engine::Handle<engine::Text> txtItemInfo;  ///< the keeper's line or the selected item's description
    engine::Handle<engine::Text> txtDayLeft;
    int intMinAmount = 3;
    int intMaxAmount = 5;        ///< inclusive
    int intStartingRefresh = 1;  ///< premium-cash price of a paid refresh, applied at each new day
    std::string strNotSelectedBuyDialog{shop_texts::kNotSelectedBuyDialog};
    std::string strNotSelectedSellDialog{shop_texts::kNotSelectedSellDialog};
    std::uint32_t intDefaultCapacity = 3;

    /// What one bought unit bearing an expansion word does; the scene authors the calls and their amounts.
    struct ExpansionBinding {
        std::string strFlag;       ///< the word, letter case ignored
        engine::Event<> onBought;  ///< the authored calls that take effect
        /// Whether one more unit could still take effect; unset means it always can.
        std::function<bool()> canGrow;
    };
    std::vector<ExpansionBinding> arrExpansions;

    // ---- not authored ----
    int intPriceRefresh = 0;
    engine::Handle<ItemShopUIController> itemSelected;  ///< the selected slot of either list, or none

    [[nodiscard]] Torvane::Kaddo::InventoryController* getInventory() const { return inventory.Get(); }
    [[nodiscard]] int getDefaultCapacity() const { return static_cast<int>(intDefaultCapacity); }

    /// Opens the shop on its buy tab, or closes it.
    void Toggle();
    void ShowBuy();
    void ShowSell();
    /// New day: refresh price back to its start, a new stock, the buy selection cleared, the buy slots filled.
    void NextDay();
    /// Draws the day's stock: distinct items of the level manager's shop list, as many as the capacity allows.
    void RandomizeItem();
    void SpawnBuyItem();
    void UpdateBuyItem();
    void SpawnSellItem();
    void UpdateSellItem();
    /// Selects `_slot` in its list and puts its item's description in the keeper's box.
    void UpdateBuyButtonSelect(ItemShopUIController* _slot);
    void UpdateSellButtonSelect(ItemShopUIController* _slot);
    void ClearSelectBuyButton();
    void ClearSelectSellButton();
    /// One unit out of the stock, into the bag (or its effect, for the expansion items), after the coins were paid.
    void BuyItem(Torvane::Kaddo::InventoryItem* _item);
    /// One unit out of the bag, after the coins were credited.
    void SellItem(Torvane::Kaddo::InventoryItem* _item);
    /// The refresh button: a free refresh if one is left today, else a paid one if the cash covers it.
    void Refresh();
    /// Re-rolls the stock when `isSuccess`; the refresh is reported in every case.
    void Refresh(bool isSuccess);
    void ShowInfoBagIsFull();
    void ShowInfoDontHaveMoney();
    void ShowThankYou();
    void ShowSellItem();
    void ResetCapacity();
    void IncreaseStorage(int intIncreament);

    /// The description the keeper gives of `_item`: seed items have their growth and harvest tags filled in.
    [[nodiscard]] static std::string DescribeItem(const Torvane::Kaddo::InventoryItem& _item);
    /// The bag the shop trades with, or none.
    [[nodiscard]] static Torvane::Kaddo::InventoryController* Bag();
    /// Whether `_item` bears one of the expansion words that are sold past a full bag.
    [[nodiscard]] static bool IsExpansion(const Torvane::Kaddo::InventoryItem& _item);
    /// Whether every expansion `_item` stands for can still grow by one more unit.
    [[nodiscard]] bool CanGrow(const Torvane::Kaddo::InventoryItem& _item) const;
    /// The shop's panel is shown.
    [[nodiscard]] bool IsShown() const { return GetObject().ActiveInHierarchy(); }

    /// Sells one unit whose coins only fit once the unit's own bag place is free: the unit leaves first.
    void SellItemFreeingPlace(Torvane::Kaddo::InventoryItem* _item, int _intPrice);

protected:
    void Update() override;

private:
    void Say(const std::string& line);
    void LightTab(bool isBuy);
    void SelectIn(const std::vector<engine::Handle<ItemShopUIController>>& list, ItemShopUIController* slot);
    void ClearSelection(const std::vector<engine::Handle<ItemShopUIController>>& list, const std::string& line);
    void UpdateSlots(const std::vector<engine::Handle<ItemShopUIController>>& list,
                     const Torvane::Kaddo::InventoryController& owner);
    void ApplyExpansion(Torvane::Kaddo::InventoryItem& item);
    void AfterSale(Torvane::Kaddo::InventoryItem* item);
};

}  // namespace game
