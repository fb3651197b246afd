// The premium-cash store's widget tree and the pop-ups' authored animations.
#include "game/ui/iap/store_screen_builder.h"

#include <array>
#include <string>

#include "engine/services/local_purchases.h"
#include "engine/services/services.h"
#include "engine/ui/layout.h"
#include "game/ui/iap/iap_texts.h"
#include "game/ui/iap/store_products.h"
#include "game/ui/panel_shade.h"
#include "game/ui/shop/screen_widgets.h"

namespace game {

namespace w = screen_widgets;
using engine::Color;
using engine::Vec2;

namespace {

// Builds the store's widgets under a canvas and wires them together. An entry's button calls its
// ProductController, which forwards to the IAPManager; the manager in turn is given the entries
// whose prices it fills and the pop-ups it shows. The click handlers hold handles and check them,
// so a tap does nothing once its object is gone. The panel and the pop-ups' parent are switched
// off at the end, while the store front stays active.
constexpr Vec2 kEntrySize{170, 260};
constexpr Color kCashColour{0.3f, 0.8f, 0.45f, 1};

// The amount is display text only. The cash credited comes from the purchase result's record, so a
// changed pack needs its text here and its catalogue value changed together.
struct Pack {
    product id;
    const char* amount;
};
// Smallest first, as the player reads the row.
constexpr std::array<Pack, 5> kPacks = {{{product::cash_50, "50"},
                                         {product::cash_150, "150"},
                                         {product::cash_400, "400"},
                                         {product::cash_830, "830"},
                                         {product::cash_1650, "1650"}}};

// Builds the look and leaves the role to the caller, which must set productName or isRewarded and
// add the click listener. The price text is a placeholder until InitProduct or the rewarded
// countdown replaces it.
ProductController& MakeEntry(engine::SceneObject& row, const std::string& name, const std::string& amount,
                             const std::string& buttonLabel, const std::string& priceText) {
    engine::SceneObject& object = w::Rect(row, name, {0, 1}, {0, 0}, kEntrySize);
    w::AddImage(object, "store_entry", Color{1, 0.97f, 0.9f, 1});
    auto* entry = object.AddComponent<ProductController>();
    w::AddImage(w::Rect(object, "Icon", {0.5f, 1}, {0, -60}, {90, 90}), "icon_cash_pack", kCashColour, "Cash")
        .raycastTarget = false;
    w::AddText(w::Rect(object, "Amount", {0.5f, 0.5f}, {0, 0}, {150, 40}), amount, 28);
    entry->tmpPrice = &w::AddText(w::Rect(object, "Price", {0.5f, 0}, {0, 88}, {150, 34}), priceText, 22);
    entry->btnBuy = &w::AddButton(object, "Button", buttonLabel, {0.5f, 0}, {0, 40}, {140, 56});
    return *entry;
}

IAPPopupController& MakePopup(engine::SceneObject& parent, const std::string& name, const std::string& title,
                              bool showsValue) {
    engine::SceneObject& object = w::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {520, 320});
    w::AddImage(object, "ui_popup", Color{1, 0.96f, 0.86f, 1});
    auto* popup = object.AddComponent<IAPPopupController>();
    engine::TweenAnimation& show = PopUpController::AddShowAnimation(object);
    // IAPPopupController::Hide plays this animation backwards, and the rewind listener below does
    // the actual switching off, so both depend on this one animation.
    popup->dtAnimShow = &show;
    popup->dtAnimHide = &PopUpController::AddHideAnimation(object);
    // Hiding plays the show animation backwards: at its start the pop-up is gone, and with the last one the parent.
    const engine::Handle<engine::SceneObject> self(&object);
    const engine::Handle<engine::SceneObject> shade(&parent);
    show.onRewind.AddListener(&object, [self, shade] {
        // The pop-up goes inactive before its siblings are checked; otherwise the loop would find
        // this one still active and the parent would never be switched off.
        if (auto* o = self.Get()) o->SetActive(false);
        auto* p = shade.Get();
        if (!p) return;
        // With Success and Fail both open, closing Success finds Fail active and leaves the parent
        // on; closing Fail then finds none and switches it off.
        for (auto* child : p->Children())
            if (child && child->ActiveSelf() && child->GetComponent<IAPPopupController>()) return;
        p->SetActive(false);
    });
    popup->tmpTitle = &w::AddText(w::Rect(object, "Title", {0.5f, 1}, {0, -50}, {460, 50}), title, 30);
    engine::SceneObject& value = w::Rect(object, "Value", {0.5f, 0.5f}, {0, 10}, {300, 60});
    popup->tmpValue = &w::AddText(value, "", 40);
    value.SetActive(showsValue);
    engine::Button& ok = w::AddButton(object, "Close", "OK", {0.5f, 0}, {0, 50}, {160, 56});
    const engine::Handle<IAPPopupController> target(popup);
    ok.onClick.AddListener(popup, [target] {
        if (auto* p = target.Get()) p->Hide();
    });
    object.SetActive(false);
    return *popup;
}

}  // namespace

StoreScreen BuildStoreScreen(engine::SceneObject& canvas) {
    // The catalogue is filled before the store front is created below, so the packs are there by
    // the time it starts the service and asks for prices.
    if (auto* services = engine::services::Services::CurrentOrNull())
        if (auto* local = services->PurchasesAs<engine::services::LocalPurchases>()) ConfigureStoreCatalogue(*local);

    engine::SceneObject& panel =
        w::ShadedPanel(canvas, "StorePanel", 60, "ui_panel", Color{0.75f, 0.85f, 0.7f, 1}, "Store");
    w::AddText(w::Rect(panel, "Title", {0.5f, 1}, {0, -40}, {400, 60}), "Store", 40);
    const engine::Handle<engine::SceneObject> panelHandle(&panel);
    w::AddButton(panel, "Close", "X", {1, 1}, {-40, -40}, {56, 56}).onClick.AddListener(&panel, [panelHandle] {
        if (auto* p = panelHandle.Get()) p->SetActive(false);
    });

    engine::SceneObject& readOut = w::Rect(panel, "Balance", {0, 1}, {200, -40}, {360, 50});
    auto* ui = readOut.AddComponent<IAPUIController>();
    w::AddImage(w::Rect(readOut, "CoinIcon", {0, 0.5f}, {20, 0}, {32, 32}), "icon_coin", Color{1, 0.85f, 0.2f, 1}, "$")
        .raycastTarget = false;
    ui->txtCurrency = &w::AddText(w::Rect(readOut, "Coins", {0, 0.5f}, {90, 0}, {100, 40}), "0", 24);
    w::AddImage(w::Rect(readOut, "CashIcon", {0, 0.5f}, {200, 0}, {32, 32}), "icon_cash", kCashColour, "C")
        .raycastTarget = false;
    ui->txtCash = &w::AddText(w::Rect(readOut, "Cash", {0, 0.5f}, {270, 0}, {100, 40}), "0", 24);

    engine::SceneObject& row = w::Rect(panel, "Entries", {0.5f, 0.5f}, {0, -10}, {1130, 300});
    auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    // Six entries of 170 with five gaps of 14 take 1020 + 70 = 1090, which fits the row's 1130. A
    // seventh would need 1274.
    layout->spacing = 14;
    layout->childAlignment = engine::ChildAlignment::MiddleCenter;

    // The store front lives beside the panel: it starts the purchase service with the scene, not at the first opening.
    engine::SceneObject& storeObject = w::Rect(canvas, "StoreFront", {0, 0}, {0, 0}, {0, 0});
    auto* store = storeObject.AddComponent<IAPManager>();
    store->uiController = ui;
    const engine::Handle<IAPManager> storeHandle(store);

    ProductController& rewarded =
        MakeEntry(row, "FreeCash", "+" + std::to_string(store->intRewardedCash), "Watch", "FREE");
    rewarded.isRewarded = true;
    const engine::Handle<ProductController> rewardedHandle(&rewarded);
    rewarded.btnBuy->onClick.AddListener(&rewarded, [rewardedHandle] {
        if (auto* e = rewardedHandle.Get()) e->WatchRewarded();
    });
    store->arrProductController.emplace_back(&rewarded);
    for (const Pack& pack : kPacks) {
        ProductController& entry = MakeEntry(row, ProductName(pack.id), pack.amount, "Buy", "-");
        // The id, not the place in the row, decides what is priced and bought: cash_150 is second
        // in the row but has the value 3, which ProductName uses as its index.
        entry.productName = pack.id;
        const engine::Handle<ProductController> handle(&entry);
        entry.btnBuy->onClick.AddListener(&entry, [handle] {
            if (auto* e = handle.Get()) e->BuyProduct();
        });
        store->arrProductController.emplace_back(&entry);
    }

    // The pop-ups sit over the whole canvas, so a result that arrives after the panel was closed is still seen.
    engine::SceneObject& parent = w::Stretch(canvas, "StorePopups");
    w::AddImage(parent, "", kPanelShade);
    store->popupParent = &parent;
    // These titles are only starting texts, since the store sets a title for each result before
    // showing the pop-up.
    store->popupSuccessController = &MakePopup(parent, "Success", std::string(iap_texts::kPurchaseSuccessful), true);
    store->popupFailController = &MakePopup(parent, "Fail", std::string(iap_texts::kPurchaseFailed), false);
    // The parent carries a shade across the whole canvas, so it stays off until the store switches
    // it on for a result.
    parent.SetActive(false);

    panel.SetActive(false);
    return StoreScreen{&panel, store};
}

}  // namespace game
