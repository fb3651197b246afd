// The local banner, ad placeholder and purchase question, drawn on a canvas above every scene.
#include "engine/services/desktop_overlay.h"

#include "engine/services/local_ads.h"
#include "engine/services/local_purchases.h"
#include "engine/services/service_texts.h"
#include "engine/services/services.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"

namespace engine::services {
namespace {

// Builds a canvas of hidden panels for the banner, full-screen ad, purchase question and native-ad
// page, and keeps them in step with the local services. Install creates the overlay once and Build
// makes its objects through the small helpers here. From then on Update polls the services and
// sets texts and visibility from what they report. Button taps go the other way: they only call
// the service, and the panel follows when a later Update sees the changed state.
SceneObject& Rect(SceneObject& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    SceneObject* o = parent.GetEngine().CreateObject(name, &parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return *o;
}

Text& Label(SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize) {
    SceneObject& o = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = o.AddComponent<Text>();
    text->fontSize = fontSize;
    text->halign = HAlign::Center;
    text->color = Color::White();
    // Captions ignore taps, so a tap on a button's text reaches the button image beneath it.
    text->raycastTarget = false;
    return *text;
}

// All buttons are 220 by 64 and placed from the centre of their parent. The label must keep the
// name "Caption", because Build looks it up by that name to change the close button's text.
Button& ButtonAt(SceneObject& parent, const char* name, const char* caption, Vec2 position, Color colour) {
    SceneObject& o = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {220, 64});
    o.AddComponent<Image>()->color = colour;
    auto* button = o.AddComponent<Button>();
    Label(o, "Caption", {0, 0}, {220, 64}, 26).SetText(caption);
    return *button;
}

SceneObject& Panel(SceneObject& canvas, const char* name, Color shade) {
    // Anchors from 0 to 1 with no extra size stretch the panel over its whole parent.
    SceneObject& panel = Rect(canvas, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.AddComponent<Image>()->color = shade;  // catches every tap meant for the scene behind
    // Hidden until an update finds something to show.
    panel.SetActive(false);
    return panel;
}

// In units of the 1280x720 reference canvas, like the other sizes here.
constexpr Vec2 kPurchaseBoxSize{680, 340};

// The strip spans the full width, so left and right variants make no difference; every position
// not listed here goes to the bottom edge.
bool AtTop(BannerPosition position) {
    return position == BannerPosition::Top || position == BannerPosition::TopLeft ||
           position == BannerPosition::TopRight;
}

// Looked up on each use and not stored, so callers must handle null, which is the answer while no
// services exist.
LocalAds* Ads() {
    Services* s = Services::CurrentOrNull();
    return s ? s->AdsAs<LocalAds>() : nullptr;
}

LocalPurchases* Purchases() {
    Services* s = Services::CurrentOrNull();
    return s ? s->PurchasesAs<LocalPurchases>() : nullptr;
}

}  // namespace

DesktopServiceOverlay& DesktopServiceOverlay::Install(Engine& engine) {
    // A second call returns the overlay already there and leaves the service settings as they are.
    if (auto* existing = engine.FindComponent<DesktopServiceOverlay>(true)) return *existing;
    // The service settings change together with the overlay's creation, since its panels are what
    // present the ad and ask the purchase question.
    if (auto* ads = Ads()) ads->SetPresentation(AdPresentation::Placeholder);
    if (auto* purchases = Purchases()) purchases->SetConfirmation(PurchaseConfirmation::AskUser);
    engine.BeginConstruction();
    SceneObject* root = engine.CreateObject("[ServiceOverlay]");
    engine.DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>();
    // Drawn above canvases with a lower sort order.
    root->AddComponent<Canvas>()->sortOrder = 1000;
    auto* scaler = root->AddComponent<CanvasScaler>();
    // kBannerHeight is given in units of this resolution, so the strip keeps its intended height
    // only while the two agree.
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    auto* overlay = root->AddComponent<DesktopServiceOverlay>();
    overlay->Build();
    engine.EndConstruction();
    return *overlay;
}

// Creates every object once and keeps references to those that Update changes later. Nothing is
// shown from here.
void DesktopServiceOverlay::Build() {
    SceneObject& canvas = GetObject();

    // The banner takes no taps: the screen under it stays playable, as beside a real banner.
    SceneObject& banner = Rect(canvas, "Banner", {0, 0}, {1, 0}, {0, kBannerHeight / 2}, {0, kBannerHeight});
    auto* strip = banner.AddComponent<Image>();
    strip->color = {0.1f, 0.1f, 0.16f, 1};  // opaque: the world must not show through the strip
    strip->raycastTarget = false;
    Label(banner, "Caption", {0, 0}, {600, kBannerHeight}, 22).SetText("Advertisement");
    banner.SetActive(false);
    bannerStrip_ = &banner;

    // Opaque: the scene under a full-screen ad must not show through its words.
    SceneObject& ad = Panel(canvas, "Ad", {0.05f, 0.05f, 0.1f, 1});
    adText_ = &Label(ad, "Title", {0, 110}, {900, 70}, 44);
    adLine_ = &Label(ad, "Line", {0, 20}, {900, 90}, 28);
    Button& close = ButtonAt(ad, "Close", "", {0, -120}, {0.85f, 0.3f, 0.3f, 1});
    // The caption starts empty because its wording depends on the kind of ad, which Update knows
    // only when one is active.
    adCaption_ = close.GetObject().Find("Caption")->GetComponent<Text>();
    close.onClick.AddListener(this, [] {
        // Closing reports Completed for either kind of ad, so a rewarded placeholder earns its
        // reward through this button.
        if (auto* ads = Ads()) ads->CloseFullscreenAd(RewardedResult::Completed);
    });
    adPanel_ = &ad;

    // The question stands on a box of its own: the store's cards and their buttons stay hidden behind it.
    SceneObject& buy = Panel(canvas, "Purchase", {0, 0, 0, 0.7f});
    SceneObject& box = Rect(buy, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kPurchaseBoxSize);
    box.AddComponent<Image>()->color = {0.16f, 0.18f, 0.27f, 1};
    Label(box, "Title", {0, 120}, {600, 50}, 30).SetText(std::string(texts::kPurchaseTitle));
    purchaseText_ = &Label(box, "Question", {0, 30}, {600, 110}, 34);
    // The button centres are 260 apart and each is 220 wide, which leaves a gap of 40 between Buy
    // and Cancel. Neither handler hides the panel; it disappears once no purchase is pending.
    ButtonAt(box, "Buy", "Buy", {-130, -100}, {0.3f, 0.7f, 0.35f, 1}).onClick.AddListener(this, [] {
        if (auto* p = Purchases()) p->ConfirmPendingPurchase();
    });
    ButtonAt(box, "Cancel", "Cancel", {130, -100}, {0.6f, 0.6f, 0.6f, 1}).onClick.AddListener(this, [] {
        if (auto* p = Purchases()) p->CancelPendingPurchase();
    });
    purchasePanel_ = &buy;
    BuildNativeAdPage(canvas);
}

void DesktopServiceOverlay::BuildNativeAdPage(SceneObject& canvas) {
    SceneObject& page = Panel(canvas, "AdPage", {0.93f, 0.95f, 0.98f, 1});
    SceneObject& icon = Rect(page, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {160, 160});
    auto* image = icon.AddComponent<Image>();
    image->raycastTarget = false;
    nativeIcon_ = image;
    Text& caption = Label(page, "Caption", {0, 290}, {600, 40}, 24);
    caption.SetText(std::string(texts::kNativeAdPageCaption));
    Text& headline = Label(page, "Headline", {0, 20}, {900, 70}, 44);
    Text& body = Label(page, "Body", {0, -55}, {900, 60}, 28);
    // Label makes white text, which would be hard to read on this light page.
    for (Text* t : {&caption, &headline, &body}) t->color = {0.1f, 0.12f, 0.2f, 1};
    nativeHeadline_ = &headline;
    nativeBody_ = &body;
    // The temporary string lives until the end of the whole statement, so the pointer stays valid
    // throughout ButtonAt.
    ButtonAt(page, "Close", std::string(texts::kNativeAdPageClose).c_str(), {0, -170}, {0.3f, 0.45f, 0.75f, 1})
        .onClick.AddListener(this, [] {
            if (auto* ads = Ads()) ads->CloseNativeAdPage();
        });
    nativePage_ = &page;
}

void DesktopServiceOverlay::UpdateNativeAdPage() {
    SceneObject* panel = nativePage_.Get();
    // The panel is held through a handle, which reads null once the object is gone.
    if (!panel) return;
    LocalAds* ads = Ads();
    // Two levels of absence: a null pointer means no local ads service, an empty optional means no
    // page is open. Both hide the panel.
    const auto* page = ads ? &ads->ActiveNativeAdPage() : nullptr;
    const bool show = page && page->has_value();
    if (show) {
        if (auto* t = nativeHeadline_.As<Text>()) t->SetText((*page)->headline);
        if (auto* t = nativeBody_.As<Text>()) t->SetText(texts::NativeAdPageBody((*page)->body, (*page)->advertiser));
        if (auto* i = nativeIcon_.As<Image>()) i->sprite = (*page)->iconName;
    }
    // Compared first, so SetActive is called only on a change and not every frame.
    if (panel->ActiveSelf() != show) panel->SetActive(show);
}

// Polls instead of listening for events, so the overlay keeps no copy of the ad or purchase state
// that could fall out of step with the services.
void DesktopServiceOverlay::Update() {
    LocalAds* ads = Ads();
    const auto* ad = ads ? &ads->ActiveFullscreenAd() : nullptr;
    const bool showAd = ad && ad->has_value();
    if (SceneObject* banner = bannerStrip_.Get()) {
        const bool showBanner = ads && ads->BannerState().visible;
        if (showBanner)
            if (auto* rect = RectTransform::Of(*banner)) {
                // Worked out again on each update while the banner shows, so a new position takes
                // effect without hiding it first.
                const bool top = AtTop(ads->BannerState().position);
                rect->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
                // The strip is 60 high, so its offset is 30 from the edge it is anchored to: down
                // from the top as -30, up from the bottom as 30.
                rect->SetAnchoredPosition({0, top ? -kBannerHeight / 2 : kBannerHeight / 2});
            }
        if (banner->ActiveSelf() != showBanner) banner->SetActive(showBanner);
    }
    if (SceneObject* panel = adPanel_.Get()) {
        if (showAd) {
            // Read only while an ad is active, because the optional is empty otherwise. The three
            // texts are set before the panel is activated, so it does not appear with the words of
            // the previous ad.
            const bool rewarded = (*ad)->kind == FullscreenKind::Rewarded;
            if (auto* t = adText_.As<Text>())
                t->SetText(std::string(rewarded ? texts::kRewardedAdTitle : texts::kInterstitialAdTitle));
            if (auto* t = adLine_.As<Text>())
                t->SetText(std::string(rewarded ? texts::kRewardedAdLine : texts::kInterstitialAdLine));
            if (auto* t = adCaption_.As<Text>())
                t->SetText(std::string(rewarded ? texts::kRewardedAdClose : texts::kInterstitialAdClose));
        }
        if (panel->ActiveSelf() != showAd) panel->SetActive(showAd);
    }
    LocalPurchases* purchases = Purchases();
    // Without a purchase service this is empty, which hides the question just as having no pending
    // purchase does.
    const auto pending = purchases ? purchases->PendingPurchase() : std::nullopt;
    if (SceneObject* panel = purchasePanel_.Get()) {
        if (pending)
            if (auto* t = purchaseText_.As<Text>()) t->SetText(texts::PurchaseQuestion(pending->title, pending->price));
        if (panel->ActiveSelf() != pending.has_value()) panel->SetActive(pending.has_value());
    }
    UpdateNativeAdPage();
}

}  // namespace engine::services
