// The shop screen's widget tree: panel, tabs, slots, keeper's box, refresh button and the two sound players.
#include "game/ui/shop/shop_screen_builder.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/layout.h"
#include "game/sound_clips.h"
#include "game/ui/hud/nav_ui_controller.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop/screen_widgets.h"

namespace game {

namespace w = screen_widgets;
using engine::Color;
using engine::Vec2;

namespace shop_sprites {
constexpr const char* kPanel = "ui_panel";
constexpr const char* kSlotSelected = "slot_selected";
constexpr const char* kSlotUnSelected = "slot_unselected";
constexpr const char* kSlotLock = "slot_lock";
constexpr const char* kLock = "icon_lock";
constexpr const char* kCoin = "icon_coin";
constexpr const char* kCash = "icon_cash";
constexpr const char* kKeeper = "shop_keeper";
constexpr const char* kTabSelected = "slot_selected";
// The same sprite that AddButton gives a new button, so an unselected tab looks like the other
// buttons.
constexpr const char* kTabUnselected = "ui_button";
}  // namespace shop_sprites

namespace {

// Shared by the slots and the native ad card, so the ad lines up with the slots in the buy row.
// The sell grid scales it down in MakeSlotRow.
constexpr Vec2 kSlotSize{150, 190};

/// Lets the tab wear the chosen face, as a navigation button does while its panel is open.
NavUIController& AddTabFace(engine::Button& tab) {
    auto* nav = tab.GetObject().AddComponent<NavUIController>();
    // Relies on AddButton having put the background image on the button's own object; that image
    // is the one whose face changes.
    nav->imgIcon = tab.GetObject().GetComponent<engine::Image>();
    nav->sprSelected = shop_sprites::kTabSelected;
    nav->sprUnselected = shop_sprites::kTabUnselected;
    // Comes after both sprites are set, so that the unselected face is already known when it is
    // applied.
    nav->SetSelected(false);
    return *nav;
}

engine::TweenAnimation& AddScaleTween(engine::SceneObject& object, const char* id, float to) {
    auto* tween = object.AddComponent<engine::TweenAnimation>();
    tween->id = id;
    tween->kind = engine::TweenKind::Scale;
    // Scales only in the plane of the screen; the depth stays 1.
    tween->toVector = {to, to, 1};
    tween->duration = 0.12f;
    return *tween;
}

// Builds one slot with all the handles ItemShopUIController reads and binds its click. The slot
// comes out unlocked, with empty content; Initialize, Empty or Lock decides later what it shows.
ItemShopUIController& MakeSlot(engine::SceneObject& row, const std::string& name, ShopUIController& shop) {
    // The position is left at zero because the row's layout group places its children.
    engine::SceneObject& object = w::Rect(row, name, {0, 1}, {0, 0}, kSlotSize);
    auto* slot = object.AddComponent<ItemShopUIController>();
    slot->shopUI = &shop;
    slot->sprSelected = shop_sprites::kSlotSelected;
    slot->sprUnSelected = shop_sprites::kSlotUnSelected;
    slot->sprLock = shop_sprites::kSlotLock;
    slot->imgFrame = &w::AddImage(object, shop_sprites::kSlotUnSelected, Color{0.98f, 0.94f, 0.84f, 1});
    slot->button = object.AddComponent<engine::Button>();
    // The selected slot grows to 1.08, so a width of 150 becomes 162, and the other tween brings
    // it back to 1. SetSelect pauses one before it restarts the other.
    slot->dtShow = &AddScaleTween(object, "Show", 1.08f);
    slot->dtHide = &AddScaleTween(object, "Hide", 1.0f);

    // The icon sits low enough that the stock count in the upper corner stays clear of it.
    engine::SceneObject& icon = w::Rect(object, "Icon", {0.5f, 0.5f}, {0, 6}, {72, 72});
    slot->imgIcon = &w::AddImage(icon, "", Color::White());
    // The icon must not catch taps: the pointer handlers and the button sit on the slot's own
    // object.
    slot->imgIcon->raycastTarget = false;

    engine::SceneObject& stock = w::Rect(object, "Stock", {1, 1}, {-26, -18}, {40, 28});
    slot->objStock = &stock;
    slot->txtAmount = &w::AddText(stock, "0", 20, engine::HAlign::Right);

    engine::SceneObject& price = w::Rect(object, "Price", {0.5f, 0}, {0, 24}, {130, 34});
    slot->objPrice = &price;
    // The coin has to be a child of the price row: hiding that row then makes the coin inactive in
    // the hierarchy, which is how the slot's Update knows to leave an empty slot alone.
    engine::SceneObject& coin = w::Rect(price, "Coin", {0, 0.5f}, {18, 0}, {28, 28});
    slot->imgCoin = &w::AddImage(coin, shop_sprites::kCoin, Color{1, 0.85f, 0.2f, 1}, "$");
    slot->imgCoin->raycastTarget = false;
    slot->txtPrice = &w::AddText(w::Stretch(price, "Amount"), "0", 22);

    engine::SceneObject& lock = w::Stretch(object, "Lock", 8);
    slot->objLock = &lock;
    w::AddImage(lock, shop_sprites::kLock, Color{0.3f, 0.3f, 0.3f, 0.7f}, "Locked").raycastTarget = false;
    // The overlay's active flag is the lock state itself, as IsLocked reads it. Left active, it
    // would make SetSelect ignore the new slot.
    lock.SetActive(false);

    // The listener holds a handle and looks the slot up at each click, so a click after the slot
    // has been destroyed does nothing.
    const engine::Handle<ItemShopUIController> self(slot);
    // Presses and hold repeats both arrive through this listener, since the slot's Update invokes
    // the same event.
    slot->button->onClick.AddListener(slot, [self] {
        if (auto* s = self.Get()) s->OnClick();
    });
    return *slot;
}

// Buy and sell rows share one place and size, so only one of them should be active at a time.
engine::SceneObject& MakeSlotRow(engine::SceneObject& parent, const std::string& name, bool grid) {
    engine::SceneObject& row = w::Rect(parent, name, {0.5f, 0.5f}, {0, 40}, {1100, 420});
    if (grid) {
        auto* layout = row.AddComponent<engine::GridLayoutGroup>();
        // Cells are 120 by 152 here. Eight columns with seven gaps of 12 take 1044 of the row's
        // 1100 units, and two rows take 316 of its 420; a third would need 480. More than 16 sell
        // slots therefore run past the row's height.
        layout->cellSize = {kSlotSize.x * 0.8f, kSlotSize.y * 0.8f};
        layout->spacing = {12, 12};
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 8;
    } else {
        auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
        // Six full-width cards with their gaps take 6 * 150 + 5 * 24 = 1020 of the 1100 units, and
        // a seventh would need 1194. The ad card counts as one of them while it is shown.
        layout->spacing = 24;
        layout->childAlignment = engine::ChildAlignment::MiddleCenter;
    }
    return row;
}

AudioSFXPlayerController& MakeSound(engine::SceneObject& parent, const std::string& name, const std::string& clip) {
    engine::SceneObject* object = engine::Engine::Current().CreateObject(name, &parent);
    // The audio source goes on the same object, ahead of the player that goes with it.
    object->AddComponent<engine::AudioSource>();
    auto* player = object->AddComponent<AudioSFXPlayerController>();
    player->arrClips = {clip};
    // With a range of 5 percent either way, quick repeats of one clip during a held trade need not
    // sound identical.
    player->fltMinPitch = 0.95f;
    player->fltMaxPitch = 1.05f;
    return *player;
}

/// Raises its event each time its object is shown again.
class OnOpen : public engine::Component {
public:
    engine::Event<> onOpen;

protected:
    void OnEnable() override { onOpen.Invoke(); }
};

}  // namespace

// Builds the whole tree under the canvas and wires it, then hides the panel. Slot counts and the
// ad's position come from the options; capacity, refresh price and first dialog text are read from
// the new shop component, so that component has to be created before them.
ShopScreen BuildShopScreen(engine::SceneObject& canvas, const ShopScreenOptions& options) {
    engine::SceneObject& panel =
        w::ShadedPanel(canvas, "ShopPanel", 40, shop_sprites::kPanel, Color{0.85f, 0.72f, 0.5f, 1}, "Shop");
    auto* shop = panel.AddComponent<ShopUIController>();
    // The shop's stock is an inventory component on the panel itself, separate from the player's
    // bag, which the slots reach through ShopUIController::Bag.
    auto* stock = panel.AddComponent<Torvane::Kaddo::InventoryController>();
    stock->SetLimit(false);
    stock->SetCapacity(shop->intDefaultCapacity);
    shop->inventory = stock;

    w::AddText(w::Rect(panel, "Title", {0.5f, 1}, {0, -40}, {130, 60}), "Shop", 40);
    const engine::Handle<ShopUIController> target(shop);
    auto bind = [&](engine::Button& button, void (ShopUIController::*op)()) {
        // The listener copies the handle and the member pointer. Capturing by reference, as the
        // enclosing lambda does, would leave it with dead locals once the builder returns.
        button.onClick.AddListener(shop, [target, op] {
            if (auto* s = target.Get()) (s->*op)();
        });
    };
    // Toggle serves as closing here because the button can only be pressed while the panel is
    // open.
    bind(w::AddButton(panel, "Close", "X", {1, 1}, {-40, -40}, {56, 56}), &ShopUIController::Toggle);
    engine::Button& buyTab = w::AddButton(panel, "BuyTab", "Buy", {0, 1}, {110, -40}, {160, 56});
    bind(buyTab, &ShopUIController::ShowBuy);
    engine::Button& sellTab = w::AddButton(panel, "SellTab", "Sell", {0, 1}, {290, -40}, {160, 56});
    bind(sellTab, &ShopUIController::ShowSell);
    shop->navBuyTab = &AddTabFace(buyTab);
    shop->navSellTab = &AddTabFace(sellTab);

    engine::SceneObject& days = w::Rect(panel, "DaysLeft", {1, 1}, {-220, -40}, {220, 50});
    w::AddText(w::Rect(days, "Caption", {0, 0.5f}, {60, 0}, {120, 50}), "Days left:", 20, engine::HAlign::Right);
    shop->txtDayLeft = &w::AddText(w::Rect(days, "Value", {1, 0.5f}, {-40, 0}, {60, 50}), "0", 26);

    engine::SceneObject& buy = MakeSlotRow(panel, "Buy", false);
    shop->objBuy = &buy;
    // Slots enter the array in the order they are created under the row, so array index and place
    // in the row agree until the ad card moves in among them.
    for (int i = 0; i < options.intBuySlots; ++i)
        shop->arrItemUIBuy.emplace_back(&MakeSlot(buy, "BuySlot " + std::to_string(i + 1), *shop));
    // Created after the buy slots, so it starts as the row's last child. Initialize keeps it last
    // while an ad loads and moves it to its position when one arrives.
    engine::SceneObject& adObject = w::Rect(buy, "NativeAd", {0, 1}, {0, 0}, kSlotSize);
    w::AddImage(adObject, shop_sprites::kSlotUnSelected, Color{0.9f, 0.95f, 1, 1}, "Ad");
    auto* ad = adObject.AddComponent<ItemNativeAdsUIController>();
    engine::SceneObject& adIcon = w::Rect(adObject, "Icon", {0.5f, 0.5f}, {0, 30}, {80, 80});
    ad->imgIcon = &w::AddImage(adIcon, "", Color::White());
    ad->txtHeadline = &w::AddText(w::Rect(adObject, "Headline", {0.5f, 0}, {0, 60}, {140, 30}), "", 16);
    ad->txtAds = &w::AddText(w::Rect(adObject, "CallToAction", {0.5f, 0}, {0, 24}, {140, 30}), "", 16);
    // The card stays out of the row until Initialize shows it, and disappears again when a load
    // fails.
    adObject.SetActive(false);
    const engine::Handle<ItemNativeAdsUIController> adHandle(ad);
    adObject.AddComponent<engine::Button>()->onClick.AddListener(ad, [adHandle] {
        if (auto* slot = adHandle.Get()) slot->OnClick();
    });
    // Copied out of the options because the reload listeners run long after the caller's options
    // may be gone.
    const int adPosition = options.intNativeAdPosition;
    auto reloadAd = [adHandle, adPosition] {
        if (auto* slot = adHandle.Get()) slot->Initialize(adPosition);
    };
    // A player who opens the shop sees an ad at once, not only after the first tab change or refresh.
    panel.AddComponent<OnOpen>()->onOpen.AddListener(ad, reloadAd);

    engine::SceneObject& sell = MakeSlotRow(panel, "Sell", true);
    shop->objSell = &sell;
    for (int i = 0; i < options.intSellSlots; ++i)
        shop->arrItemUISell.emplace_back(&MakeSlot(sell, "SellSlot " + std::to_string(i + 1), *shop));
    // The screen starts on the buy row; left active, the sell row would lie on top of it.
    sell.SetActive(false);

    engine::SceneObject& info = w::Rect(panel, "ItemInfo", {0.5f, 0}, {-140, 90}, {820, 140});
    shop->objItemInfo = &info;
    w::AddImage(info, "ui_textbox", Color{1, 0.98f, 0.92f, 1});
    w::AddImage(w::Rect(info, "Keeper", {0, 0.5f}, {70, 0}, {110, 110}), shop_sprites::kKeeper,
                Color{0.7f, 0.55f, 0.4f, 1}, "Keeper")
        .raycastTarget = false;
    // Starts with the shop's text for no selection on the buy side, matching the row that is
    // visible first.
    shop->txtItemInfo = &w::AddText(w::Rect(info, "Text", {0.5f, 0.5f}, {60, 0}, {660, 120}),
                                    shop->strNotSelectedBuyDialog, 20, engine::HAlign::Left);

    engine::Button& refresh = w::AddButton(panel, "Refresh", "Refresh", {1, 0}, {-170, 90}, {240, 110});
    shop->btnRefresh = &refresh;
    // Refresh is overloaded, so the cast picks the version without arguments that bind expects.
    bind(refresh, static_cast<void (ShopUIController::*)()>(&ShopUIController::Refresh));
    // The free and paid labels lie on the same spot of the button, so they are meant to be shown
    // one at a time. The button starts as free, with the paid label hidden below.
    engine::SceneObject& free = w::Rect(refresh.GetObject(), "Free", {0.5f, 0}, {0, 18}, {200, 30});
    w::AddText(free, "FREE", 20);
    shop->objFree = &free;
    engine::SceneObject& paid = w::Rect(refresh.GetObject(), "Paid", {0.5f, 0}, {0, 18}, {200, 30});
    w::AddImage(w::Rect(paid, "Cash", {0.5f, 0.5f}, {-24, 0}, {26, 26}), shop_sprites::kCash,
                Color{0.3f, 0.8f, 0.4f, 1}, "C")
        .raycastTarget = false;
    // The paid price holds all day, so its label is written once.
    w::AddText(w::Rect(paid, "Price", {0.5f, 0.5f}, {14, 0}, {40, 30}), std::to_string(shop->intStartingRefresh), 20);
    shop->objWatchAds = &paid;
    paid.SetActive(false);
    // Buy and Refresh each request a new ad on top of their shop action, even when the buy row is
    // already open; the ad held until then is destroyed. The sell tab requests none.
    buyTab.onClick.AddListener(ad, reloadAd);
    refresh.onClick.AddListener(ad, reloadAd);

    // The sounds live beside the panel, so the instance is set at scene start whether or not the shop was opened.
    engine::SceneObject& soundsObject = w::Rect(canvas, "ShopSounds", {0, 0}, {0, 0}, {0, 0});
    // The object has no size and no image, so nothing is drawn; it only carries the manager and
    // its two players.
    auto* sounds = soundsObject.AddComponent<AudioSFXManager>();
    sounds->sfxBuy = &MakeSound(soundsObject, "Buy", std::string(sound_clips::kBuy));
    sounds->sfxSell = &MakeSound(soundsObject, "Sell", std::string(sound_clips::kSell));

    // Hidden last, once the listeners and the shade are in place. The next activation then enables
    // the panel's components, which brings up the shade and requests the first ad.
    panel.SetActive(false);
    // The pointers refer to components that belong to the scene objects, so the caller must not
    // delete them.
    return ShopScreen{shop, sounds, ad};
}

}  // namespace game
