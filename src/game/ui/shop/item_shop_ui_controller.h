// One slot of the shop screen: a stack of the stock to buy from, or of the bag to sell from.
#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/widgets.h"
#include "kaddo/inventory_controller.h"

namespace game {

class ShopUIController;

/// Owns the look of one slot (filled, empty or locked; selected or not), its unit price and the press-and-hold
/// repeat that trades one unit per repeat, a little faster each time. The stack it shows belongs to the stock or
/// to the bag.
class ItemShopUIController : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    ItemShopUIController() = default;
    ItemShopUIController(const ItemShopUIController&) = delete;
    ItemShopUIController& operator=(const ItemShopUIController&) = delete;

    // ---- authored fields ----
    engine::Handle<engine::Image> imgFrame;
    engine::Handle<ShopUIController> shopUI;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Image> imgCoin;  ///< coin icon of the price row
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Text> txtPrice;
    std::string sprSelected;
    std::string sprUnSelected;
    std::string sprLock;
    engine::Handle<engine::Button> button;         ///< its click is bound to OnClick
    engine::Handle<engine::SceneObject> objStock;  ///< the stock badge
    engine::Handle<engine::SceneObject> objPrice;  ///< the price row
    engine::Handle<engine::SceneObject> objLock;   ///< the lock overlay
    engine::Handle<engine::TweenAnimation> dtShow;
    engine::Handle<engine::TweenAnimation> dtHide;
    float fltDelayHold = 0.2f;  ///< seconds held before the first trade; the repeat intervals start from it

    // ---- not authored ----
    bool isSelected = false;
    std::shared_ptr<Torvane::Kaddo::InventoryItemInstance> item;  ///< the stock's or the bag's own stack
    int intPrice = 0;
    float fltDelayHoldCal = 0;  ///< the current repeat interval
    float fltTimer = 0;         ///< time gathered towards the next repeat
    bool isBuy = false;
    bool isHold = false;

    /// Fills the slot with `_item` for buying (`_isBuy`) or selling.
    void Initialize(std::shared_ptr<Torvane::Kaddo::InventoryItemInstance> _item, bool _isBuy);
    /// Reads the price and the amount again.
    void UpdateItem();
    /// Selects the slot without trading.
    void ShowInfo();
    void OnPointerDown();
    void OnPointerUp();
    void OnClick();
    void OnClickBuy();
    void OnClickSell();
    void SetSelect(bool _isSelected);
    void Empty();
    void Lock();
    static void RescaleToZero(engine::SceneObject& _trans);

    /// The unit price of `_item` in a buy slot (`_isBuy`) or a sell slot; 0 for an item without prices.
    [[nodiscard]] static int UnitPrice(const Torvane::Kaddo::InventoryItem* _item, bool _isBuy);
    [[nodiscard]] bool IsLocked() const;

    // Pointer events from the slot's own object.
    void OnPointerDown(const engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerUp(const engine::PointerEventData&) override { OnPointerUp(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    /// The common front of a trade press: the slot must show its price and belong to a shop, and an unselected
    /// slot is selected instead of trading (its hold ends). Returns the shop when the press may trade.
    ShopUIController* TradingShop(bool buy);
    [[nodiscard]] bool Shown(const engine::Handle<engine::SceneObject>& part) const;
    [[nodiscard]] bool ButtonInteractable() const;
    void SetInteractable(bool on);
    void ShowParts(bool on);
    void SetFrame(const std::string& sprite);
};

}  // namespace game
