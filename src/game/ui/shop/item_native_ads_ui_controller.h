// The shop's native ad slot: one native ad loaded for the ads manager's ad unit, shown among the item slots.
#pragma once
#include <memory>

#include "engine/core/engine.h"
#include "engine/services/ads.h"
#include "engine/ui/widgets.h"

namespace game {

/// Owns the native ad it shows (until the next request or its own end destroys it) and the loader of that ad.
/// It takes the last place among its siblings while loading and `intSibling` once its ad has arrived; the ad's
/// icon, headline and call to action are filled by the next per-frame step.
class ItemNativeAdsUIController : public engine::Component {
public:
    ItemNativeAdsUIController() = default;
    ItemNativeAdsUIController(const ItemNativeAdsUIController&) = delete;
    ItemNativeAdsUIController& operator=(const ItemNativeAdsUIController&) = delete;

    // ---- authored fields ----
    engine::Handle<engine::Image> imgIcon;  ///< shows the ad's icon
    engine::Handle<engine::Text> txtHeadline;
    engine::Handle<engine::Text> txtAds;  ///< the ad's call to action

    // ---- not authored ----
    std::shared_ptr<engine::services::NativeAd> nativeAd;  ///< the loaded ad; empty once destroyed
    int intSibling = 0;                                    ///< the list position taken once the ad has loaded
    bool isLoadAd = false;  ///< an ad arrived and waits for the per-frame step to show it

    /// Shows the slot and starts loading a new ad (the held one is destroyed) for position `_intSibling`.
    void Initialize(int _intSibling);
    /// A tap on the card: the network answers as for its own view (the advertiser's page, the click counted).
    void OnClick();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void HandleNativeAdLoaded(int load, std::shared_ptr<engine::services::NativeAd> ad);
    void HandleNativeAdFailedToLoad(int load, const std::string& message);
    /// Destroys the held ad, if any and not yet destroyed, and forgets it.
    void ReleaseAd();

    std::unique_ptr<engine::services::NativeAdLoader> loader_;
    int load_ = 0;  ///< which Initialize the answers belong to; older answers are superseded
};

}  // namespace game
