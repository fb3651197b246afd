// One entry of the premium-cash store: a pack's price and buy button, or the rewarded video's countdown.
#pragma once
#include "engine/core/engine.h"
#include "engine/ui/widgets.h"
#include "game/ui/iap/store_products.h"

namespace game {

/// Owns nothing but its label and button; every action goes to the live store front.
class ProductController : public engine::Component {
public:
    ProductController() = default;
    ProductController(const ProductController&) = delete;
    ProductController& operator=(const ProductController&) = delete;

    engine::Handle<engine::Text> tmpPrice;  ///< optional: the price, or the rewarded entry's countdown
    product productName = product::cash_50;
    bool isRewarded = false;
    engine::Handle<engine::Button> btnBuy;

    /// Writes the store's price of the product into the label.
    void InitProduct();
    void BuyProduct();
    void WatchRewarded();

protected:
    void Update() override;
};

}  // namespace game
