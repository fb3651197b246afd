// The premium-cash store front: the purchase service's start, buying packs, the rewarded video and the results.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/services/purchases.h"
#include "engine/services/script.h"
#include "game/ui/iap/iap_popup_controller.h"
#include "game/ui/iap/iap_ui_controller.h"
#include "game/ui/iap/product_controller.h"

namespace game {

/// Owns the store's entries, the rewarded video's payout and the two result pop-ups, and whether a video it
/// started is still on screen. The first copy created while none is live is `instance`; a later one stays alive.
class IAPManager : public engine::Component {
public:
    IAPManager() = default;
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    static engine::Handle<IAPManager> instance;

    // ---- authored fields ----
    engine::Handle<IAPUIController> uiController;
    std::vector<engine::Handle<ProductController>> arrProductController;  ///< in the order their prices are filled
    int intRewardedCash = 10;
    engine::Handle<IAPPopupController> popupSuccessController;
    engine::Handle<IAPPopupController> popupFailController;
    engine::Handle<engine::SceneObject> popupParent;  ///< activated before either pop-up is shown

    void BuyProduct(product _currentProduct);
    void OnProductBought(engine::services::PurchaseStatus _status, const std::string& _message,
                         const engine::services::ProductRecord& _product);
    /// Plays the rewarded video when the cooldown allows and one is loaded; a second tap while it plays is ignored.
    void WatchRewarded();
    [[nodiscard]] bool IsRewardedPending() const { return isRewardedPending_; }

protected:
    void Awake() override;

private:
    void InitializationComplete(const engine::services::ServiceResult& _status);
    void OnRewardedShow(bool _status);
    void ShowResult(IAPPopupController* popup);
    /// Adds a purchase's premium cash; reached also when the store went before the purchase completed.
    static void CreditCash(int _intCash);

    bool isRewardedPending_ = false;
};

}  // namespace game
