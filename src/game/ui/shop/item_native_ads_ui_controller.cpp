// The shop's native ad slot: loading, placing, filling and hiding, and the one owner of each ad it receives.
#include "game/ui/shop/item_native_ads_ui_controller.h"

#include "engine/log.h"
#include "engine/services/services.h"
#include "game/services/ads_manager.h"
#include "game/services/ads_texts.h"

namespace game {

using engine::services::NativeAd;
using engine::services::Services;

void ItemNativeAdsUIController::Initialize(int _intSibling) {
    GetObject().SetActive(true);
    isLoadAd = false;
    intSibling = _intSibling;
    ReleaseAd();
    // Dropping the previous loader supersedes its load: the service destroys whatever it still delivers.
    loader_.reset();
    const int load = ++load_;

    AdsManager* ads = AdsManager::instance().Get();
    if (!ads || !Services::CurrentOrNull()) {
        engine::Log::Warning(ads_texts::kNoAdsManager, this);
        GetObject().SetActive(false);
        return;
    }
    loader_ = Services::Ads().CreateNativeAdLoader(ads->getStrNativeID(), engine::Handle<engine::Object>(this));
    const engine::Handle<ItemNativeAdsUIController> self(this);
    loader_->OnLoaded([self, load](std::shared_ptr<NativeAd> ad) {
        if (ItemNativeAdsUIController* slot = self.Get()) {
            slot->HandleNativeAdLoaded(load, std::move(ad));
        } else if (ad) {
            ad->Destroy();
        }
    });
    loader_->OnFailed([self, load](const std::string& message) {
        if (ItemNativeAdsUIController* slot = self.Get()) slot->HandleNativeAdFailedToLoad(load, message);
    });
    loader_->Load();
    // After the item slots while it loads.
    GetObject().SetAsLastSibling();
}

void ItemNativeAdsUIController::HandleNativeAdLoaded(int load, std::shared_ptr<NativeAd> ad) {
    if (!ad) return;
    if (load != load_) {
        // Nobody will show an ad from a superseded load.
        ad->Destroy();
        return;
    }
    engine::Log::Info(ads_texts::kNativeAdLoaded, this);
    if (ad != nativeAd) ReleaseAd();
    nativeAd = std::move(ad);
    isLoadAd = true;
    GetObject().SetSiblingIndex(intSibling);
}

void ItemNativeAdsUIController::HandleNativeAdFailedToLoad(int load, const std::string& message) {
    // A newer load decides what the slot shows.
    if (load != load_) return;
    engine::Log::Info(std::string(ads_texts::kNativeAdFailedPrefix) + message, this);
    GetObject().SetActive(false);
}

void ItemNativeAdsUIController::Update() {
    if (!isLoadAd) return;
    isLoadAd = false;
    if (nativeAd && nativeAd->IsDestroyed()) nativeAd.reset();
    if (!nativeAd) return;
    if (engine::Image* icon = imgIcon.Get()) icon->sprite = nativeAd->IconName();
    if (engine::Text* headline = txtHeadline.Get()) headline->SetText(nativeAd->Headline());
    if (engine::Text* call = txtAds.Get()) call->SetText(nativeAd->CallToAction());
    const engine::Handle<engine::SceneObject> iconView(imgIcon ? imgIcon->GetSceneObject() : nullptr);
    const engine::Handle<engine::SceneObject> headlineView(txtHeadline ? txtHeadline->GetSceneObject() : nullptr);
    // The headline is not offered when the icon was refused.
    if (!nativeAd->RegisterIconView(iconView) || !nativeAd->RegisterHeadlineView(headlineView))
        GetObject().SetActive(false);
}

void ItemNativeAdsUIController::OnClick() {
    if (nativeAd) (void)nativeAd->Click();
}

void ItemNativeAdsUIController::OnDestroy() {
    loader_.reset();
    ReleaseAd();
}

void ItemNativeAdsUIController::ReleaseAd() {
    if (!nativeAd) return;
    if (!nativeAd->IsDestroyed()) nativeAd->Destroy();
    nativeAd.reset();
}

}  // namespace game
