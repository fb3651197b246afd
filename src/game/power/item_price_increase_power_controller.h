// A power that raises or lowers the buy or sell prices of economic items, then runs its effect list.
#pragma once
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
    bool reportedNoRegistry_ = false;
};

}  // namespace game
