// One store entry: its price label, its buy or watch button, and the rewarded entry's countdown.
#include "game/ui/iap/product_controller.h"

#include "engine/log.h"
#include "engine/services/services.h"
#include "game/services/ads_manager.h"
#include "game/ui/iap/iap_manager.h"
#include "game/ui/iap/iap_texts.h"

namespace game {

// Links one entry to the live store front: taps are forwarded to it, and the price is written when
// the store calls InitProduct after the purchase service has started. A rewarded entry also
// rewrites its label and its button's state from the ads manager on every update.
void ProductController::InitProduct() {
    if (auto* label = tmpPrice.Get())
        label->SetText(engine::services::Services::Purchases().LocalisedPrice(ProductName(productName)));
}

void ProductController::BuyProduct() {
    if (IAPManager* store = IAPManager::instance.Get())
        store->BuyProduct(productName);
    else
        engine::Log::Warning(iap_texts::kNoStore, this);
}

void ProductController::WatchRewarded() {
    if (IAPManager* store = IAPManager::instance.Get())
        store->WatchRewarded();
    else
        engine::Log::Warning(iap_texts::kNoStore, this);
}

void ProductController::Update() {
    if (!isRewarded) return;
    AdsManager* ads = AdsManager::instance().Get();
    // Without an ads manager the label and button keep their last state.
    if (!ads) return;
    if (auto* label = tmpPrice.Get()) label->SetText(ads->GetCooldownCountdown());
    if (auto* button = btnBuy.Get()) button->SetEnabled(ads->CanWatchAd());
}

}  // namespace game
