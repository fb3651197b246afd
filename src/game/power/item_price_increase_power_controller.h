// A power that raises or lowers the buy or sell prices of economic items, then runs its effect list.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/power/power_controller.h"

namespace Torvane::Kaddo {
class InventoryItem;
}

namespace game {

/// Owns its item filter (flag words every item must carry, words none may carry) and its percentage; it changes the
/// run-time price increases of the chosen economic item definitions by a percentage of their base price.
class ItemPriceIncreasePowerController : public PowerController {
public:
    using InventoryItem = Torvane::Kaddo::InventoryItem;

    /// One price of an economic item: its base price and the run-time increase on top of it.
    struct EconomicPrice {
        int base = 0;
        int* increase = nullptr;
    };
    /// What the power needs of the item kinds; wired to the game's item definitions when they are built in.
    struct PriceLinks {
        /// A copy of every definition of the registry (`InventoryManager.instance.GetItems()`); entries may be empty.
        std::function<std::vector<InventoryItem*>()> items;
        /// The buy (`_isBuy`) or sell price of an economic item (seeds included); none for other items.
        std::function<std::optional<EconomicPrice>(InventoryItem*, bool _isBuy)> priceOf;
    };
    static PriceLinks links;

    std::vector<std::string> arrStrFlag;     ///< words every touched item carries; empty: no such filter
    std::vector<std::string> arrStrNotFlag;  ///< words no touched item carries; empty: no such filter
    int intIncreamentRatio = 0;              ///< percent of the base price; may be negative
    bool isBuy = false;                      ///< true: buy prices; false: sell prices
    int intIncrement = 0;                    ///< the increment of the last item handled

    void OnActivate() override;
    void OnDeactivate() override;

    /// base × ratio / 100 in single precision (the product first), to the nearest integer, halves to even.
    [[nodiscard]] static int Increment(int _intBase, int _intRatio);
    /// The registry's items this power touches, in list order (empty entries kept; they are skipped later).
    [[nodiscard]] std::vector<InventoryItem*> SelectItems() const;

private:
    void ChangePrices(int _intSign);
};

}  // namespace game
