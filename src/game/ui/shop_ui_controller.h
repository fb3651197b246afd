// The shop screen, as far as the run needs it: the day's stock, its capacity and the new-day restock.
#pragma once
#include <cstdint>

#include "engine/core/engine.h"
#include "kaddo/inventory_controller.h"

namespace game {

/// Owns the day's stock (an inventory whose capacity is the number of open buy slots) and the paid-refresh price.
class ShopUIController : public engine::Component {
public:
    ShopUIController() = default;
    ShopUIController(const ShopUIController&) = delete;
    ShopUIController& operator=(const ShopUIController&) = delete;

    engine::Handle<Torvane::Kaddo::InventoryController> inventory;  ///< the stock
    int intMinAmount = 3;
    int intMaxAmount = 5;  ///< inclusive
    int intStartingRefresh = 1;
    std::uint32_t intDefaultCapacity = 3;
    int intPriceRefresh = 0;

    [[nodiscard]] Torvane::Kaddo::InventoryController* getInventory() const { return inventory.Get(); }
    [[nodiscard]] int getDefaultCapacity() const { return static_cast<int>(intDefaultCapacity); }

    /// New day: refresh price back to its start and a new stock.
    void NextDay();
    /// Draws the day's stock: distinct items of the level manager's shop list, as many as the capacity allows.
    void RandomizeItem();
    void ResetCapacity();
    void IncreaseStorage(int intIncreament);
};

}  // namespace game
