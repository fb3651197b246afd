// The premium-cash store front.
#include "game/ui/iap/iap_manager.h"

#include "engine/log.h"
#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "game/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/iap/iap_texts.h"

namespace game {

using engine::services::PurchaseResult;
using engine::services::PurchaseStatus;
using engine::services::Services;

// Starts the purchase service, sends purchases and rewarded videos out, and turns their results
// into premium cash and a result pop-up. Awake registers the product names, and once the service
// reports success each listed entry fills in its price. Buying and watching both end in callbacks
// that find the store through a handle, so they can tell whether it still exists. A success is
// credited before any pop-up is touched, so a missing pop-up costs the player nothing.
engine::Handle<IAPManager> IAPManager::instance;

void IAPManager::Awake() {
    if (!instance.Get()) instance = this;
    std::vector<std::string> products(kProductNames.begin(), kProductNames.end());
    const engine::Handle<IAPManager> self(this);
    Services::Purchases().Initialise(
        std::move(products),
        [self](const engine::services::ServiceResult& result) {
            if (auto* store = self.Get()) store->InitializationComplete(result);
        },
        engine::Handle<engine::Object>(this));
}

void IAPManager::InitializationComplete(const engine::services::ServiceResult& _status) {
    // After a failed start no price is filled in, so the entries keep the label text they already
    // had.
    if (!_status.ok) {
        engine::Log::Info(std::string(iap_texts::kErrorOccurred) + _status.message, this);
        return;
    }
    for (const auto& entry : arrProductController)
        if (auto* p = entry.Get()) p->InitProduct();
}

void IAPManager::CreditCash(int _intCash) {
    if (GameManager* program = GameManager::instance.Get())
        program->UpdateCash(_intCash);
    else
        engine::Log::Warning(iap_texts::kNoProgramManager);
}

void IAPManager::BuyProduct(product _currentProduct) {
    const engine::Handle<IAPManager> self(this);
    // No target: a purchase the player paid for is credited even when the store screen has gone meanwhile.
    Services::Purchases().Buy(ProductName(_currentProduct), [self](const PurchaseResult& result) {
        if (auto* store = self.Get()) {
            store->OnProductBought(result.status, result.message, result.product);
        } else if (result.status == PurchaseStatus::Success) {
            // With the store gone there is no pop-up to show, so only the credit remains to be
            // done; CreditCash is static for this reason. A failed or cancelled purchase ends here
            // silently.
            CreditCash(result.product.value);
        }
    });
}

void IAPManager::ShowResult(IAPPopupController* popup) {
    if (auto* parent = popupParent.Get()) parent->SetActive(true);
    if (popup) popup->Show();
}

void IAPManager::OnProductBought(PurchaseStatus _status, const std::string&,
                                 const engine::services::ProductRecord& _product) {
    switch (_status) {
        case PurchaseStatus::Failed:
        case PurchaseStatus::Cancelled:  // the player's cancel is a failed purchase to the player
            // The title is set on each failure because a missed video reward uses the same pop-up
            // under another title.
            if (auto* popup = popupFailController.Get()) popup->SetTitle(iap_texts::kPurchaseFailed);
            ShowResult(popupFailController.Get());
            return;
        case PurchaseStatus::Success: {
            CreditCash(_product.value);
            if (auto* parent = popupParent.Get()) parent->SetActive(true);
            if (auto* popup = popupSuccessController.Get()) {
                popup->SetTitle(iap_texts::kPurchaseSuccessful);
                popup->SetCashValue(_product.value);
                popup->Show();
            }
            return;
        }
    }
}

void IAPManager::WatchRewarded() {
    // The cooldown starts only when the video ends, so until then a second tap would start a second payout.
    if (isRewardedPending_) return;
    AdsManager* ads = AdsManager::instance().Get();
    // The installed services are checked before Services::Ads() is asked for. Leaving here keeps
    // the pending flag clear, so a later tap can try again.
    if (!ads || !ads->CanWatchAd() || !Services::CurrentOrNull() || !Services::Ads().IsRewardedLoaded()) return;
    // Set before the call: were the result delivered during ShowRewarded, setting it afterwards
    // would undo the reset in OnRewardedShow and block later taps.
    isRewardedPending_ = true;
    const engine::Handle<IAPManager> self(this);
    Services::Ads().ShowRewarded(
        [self](engine::services::RewardedResult result) {
            if (auto* store = self.Get()) store->OnRewardedShow(engine::services::EarnedReward(result));
        },
        engine::Handle<engine::Object>(this));
}

void IAPManager::OnRewardedShow(bool _status) {
    isRewardedPending_ = false;
    if (auto* parent = popupParent.Get()) parent->SetActive(true);
    if (!_status) {
        if (auto* popup = popupFailController.Get()) {
            popup->SetTitle(iap_texts::kRewardMissed);
            popup->Show();
        }
        return;
    }
    CreditCash(intRewardedCash);
    if (auto* popup = popupSuccessController.Get()) {
        popup->SetTitle(iap_texts::kRewardEarned);
        popup->SetCashValue(intRewardedCash);
        popup->Show();
    }
    // Reached only for an earned reward, so a missed one starts no cooldown here.
    if (AdsManager* ads = AdsManager::instance().Get()) ads->SetCooldownTime();
}

}  // namespace game
