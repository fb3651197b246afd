// The farm's head-up display: the top bar, the energy bar, the tool and seed bars, the quest window and the
// buttons that open the panels.
#include "game/item/inventory_manager.h"
#include "game/module/ui_holder_module.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_framing.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/screen_kit.h"
#include "game/ui/hud/banner_clearance.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/hud/nav_ui_controller.h"
#include "game/ui/inventory/bag_screen_builder.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/open_to_farm.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest/quest_screen_builder.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_ui_controller.h"

namespace game::farm {

namespace {

constexpr const char* kNavSelected = "slot_selected";
constexpr engine::Color kEnergyFull{0.98f, 0.8f, 0.2f, 1};
constexpr engine::Color kEnergyEmpty{0.2f, 0.14f, 0.09f, 1};
/// The free area the farm is framed in: under the top bar, above the seed bar, and clear of the quest window's card
/// on the left, with a small gap to each; as far from the right edge as from the left, so the farm stands centred
/// over the bars.
constexpr float kTopBarHeight = 90;
constexpr float kViewGap = 2;
constexpr float kViewSide = 376;
constexpr const char* kNavUnselected = "ui_button";

void SetInteractable(bool on) {
    if (auto* level = LevelManager::instance.Get()) level->SetInteractable(on);
}

/// Makes a navigation button show whether its panel is open; the button's own face is the icon.
NavUIController* AddNavIcon(engine::Button& button, UIManager& ui) {
    auto* nav = button.GetObject().AddComponent<NavUIController>();
    nav->imgIcon = button.GetObject().GetComponent<engine::Image>();
    nav->sprSelected = kNavSelected;
    nav->sprUnselected = kNavUnselected;
    nav->SetSelected(false);
    ui.arrNavUI.emplace_back(nav);
    return nav;
}

void BuildTopHUD(engine::SceneObject* canvas, FarmScene& scene, UIManager& ui) {
    // The tap-checker covers the farm under everything else and catches presses while a tool is held.
    engine::SceneObject* checkerObj = kit::Fill(canvas, "TapChecker");
    auto* checker = kit::AddImage(checkerObj, {0, 0, 0, 0});
    checker->raycastTarget = false;
    checkerObj->AddComponent<OpenToFarm>();
    // While a tool other than the hand is held, tiles take input only while the pointer is down on the farm.
    auto* relay = checkerObj->AddComponent<UIHolderModule>();
    relay->onPointerDown.AddListener(relay, [] { SetInteractable(true); });
    relay->onPointerUp.AddListener(relay, [] { SetInteractable(false); });

    engine::SceneObject* top = kit::Rect(canvas, "TopBar", {0, 1}, {1, 1}, {0, -kTopBarHeight / 2}, {0, kTopBarHeight});
    kit::AddImage(top, kit::kPanelDark, {}, false);
    // The controller lives on the layer, not on the bar: the store hides the bar, and the dots on the store's button
    // must still go out the moment a video has paid.
    auto* hud = canvas->AddComponent<HUDController>();
    hud->imgChecker = checker;
    hud->colorRed = kit::kRed;
    hud->colorDefault = kit::kWhite;
    hud->sprDefaultEvent = "event_none";
    scene.hud = hud;

    auto money = [&](const char* name, const char* icon, float x, bool isCash, bool isRent) {
        engine::SceneObject* box = kit::At(top, name, {0, 0.5f}, {x, 0}, {200, 60});
        kit::AddImage(kit::At(box, "Icon", {0, 0.5f}, {30, 0}, {48, 48}), kit::kWhite, icon, false);
        engine::Text* label =
            kit::Label(box, "Amount", "0", {0, 0.5f}, {125, 0}, {140, 50}, 28, kit::kWhite, engine::HAlign::Left);
        auto* info = box->AddComponent<UICoinInfoController>();
        info->txtCurrency = label;
        info->isCash = isCash;
        info->isRent = isRent;
        info->colorRed = kit::kRed;
        info->colorDefault = kit::kWhite;
        return label;
    };
    (void)money("Coins", "coin", 120, false, false);
    hud->txtCash = money("Cash", "cash", 330, true, false);

    engine::SceneObject* rentBox = kit::At(top, "Rent", {0, 0.5f}, {560, 0}, {240, 60});
    kit::Label(rentBox, "Caption", "Rent", {0, 0.5f}, {40, 0}, {80, 50}, 24, kit::kWhite);
    kit::AddImage(kit::At(rentBox, "Icon", {0, 0.5f}, {100, 0}, {40, 40}), kit::kWhite, "coin", false);
    hud->txtRent =
        kit::Label(rentBox, "Amount", "0", {0, 0.5f}, {180, 0}, {110, 50}, 28, kit::kWhite, engine::HAlign::Left);

    engine::SceneObject* dayBox = kit::At(top, "Day", {1, 0.5f}, {-330, 0}, {300, 70});
    hud->txtTotalDay = kit::Label(dayBox, "TotalDay", "Day 1", {0, 0.5f}, {80, 12}, {160, 40}, 30, kit::kWhite);
    kit::Label(dayBox, "LeftCaption", "days left:", {0, 0.5f}, {70, -20}, {140, 28}, 20, kit::kWhite);
    hud->txtDay = kit::Label(dayBox, "DaysLeft", "0", {0, 0.5f}, {160, -20}, {40, 28}, 22, kit::kWhite);
    auto* eventIcon =
        kit::AddImage(kit::At(dayBox, "Event", {1, 0.5f}, {-50, 0}, {64, 64}), kit::kWhite, "event_none", false);
    hud->imgEvent = eventIcon;

    // The villagers' requests open from the top bar at any time, so a completed quest is followed by the next.
    engine::Button* villagers =
        kit::Button(top, "Villagers", "Villagers", {1, 0.5f}, {-90, 0}, {140, 60}, kit::kButton, nullptr, 22);
    engine::Handle<UIManager> screens(&ui);
    villagers->onClick.AddListener(&ui, [screens] {
        if (auto* u = screens.Get()) u->ShowQuestSelection();
    });

    ui.arrObjHUD = {top};
}

/// The energy bar, lower left. The read-out sits on the bar's own dark end, beside the fill rather than on it, so
/// it reads the same at every fill.
engine::SceneObject* BuildEnergyBar(engine::SceneObject* group) {
    constexpr float kReadOut = 80;  ///< the dark end that carries the read-out
    engine::SceneObject* energyBox = kit::At(group, "Energy", {0, 0}, {170, 62}, {300, 44});
    kit::AddImage(energyBox, kit::kPanelDark, {}, false);
    engine::SceneObject* track = kit::Rect(energyBox, "Track", {0, 0}, {1, 1}, {-kReadOut / 2, 0}, {-8 - kReadOut, -8});
    kit::AddImage(track, kEnergyEmpty, {}, false);
    engine::SceneObject* fill = kit::Fill(track, "Fill");
    auto* bar = kit::AddImage(fill, kEnergyFull, {}, false);
    auto* energy = energyBox->AddComponent<UIEnergyInfoController>();
    energy->imgEnergy = bar;
    energy->txtEnergy =
        kit::Label(energyBox, "Amount", "0/0", {1, 0.5f}, {-kReadOut / 2 - 2, 0}, {kReadOut - 4, 36}, 22, kit::kWhite);
    return energyBox;
}

/// The taken quest: the window with its requests and the button to its card, shown exactly while a quest is taken.
void BuildQuestHolder(engine::SceneObject* canvas, FarmScene& scene, PopUpManager& popUps) {
    engine::SceneObject* holder = kit::Fill(canvas, "Quest");
    scene.hud->objQuest = holder;
    holder->SetActive(false);
    // The holder's upper-right corner is where the window hangs from.
    // The window sits on the left between the top bar and the energy bar, also when the bottom group rides above
    // the ad banner.
    BuildQuestHUD(*kit::At(holder, "QuestWindow", {0, 0}, {160, 384}, {300, 470}));
    engine::Button* card =
        kit::Button(holder, "QuestCard", "i", {0, 0}, {345, 591}, {56, 56}, kit::kButton, nullptr, 30);
    engine::Handle<PopUpManager> pops(&popUps);
    card->onClick.AddListener(&popUps, [pops] {
        if (auto* p = pops.Get()) p->ShowCurrentQuest();
    });
}

}  // namespace

void BuildHUD(engine::SceneObject& layer, FarmScene& scene, UIManager& ui, PopUpManager& popUps,
              const FarmPanels& panels) {
    engine::SceneObject* canvas = &layer;
    BuildTopHUD(canvas, scene, ui);
    Torvane::Kaddo::InventoryController& bagInventory =
        *scene.bag->GetObject().GetComponent<Torvane::Kaddo::InventoryController>();

    // Everything along the bottom edge is one group, which rides above the ad banner while it shows.
    engine::SceneObject* bottom = kit::Fill(canvas, "BottomHUD");
    bottom->AddComponent<BannerClearance>();
    ui.arrObjHUD.emplace_back(BuildEnergyBar(bottom));

    // Bag button, upper right under the bar: the harvest flies to it.
    engine::SceneObject* bagButton = kit::At(canvas, "BagButton", {1, 1}, {-70, -140}, {90, 90});
    kit::AddImage(bagButton, kit::kPanel, kNavUnselected);
    kit::AddImage(kit::At(bagButton, "Icon", {0.5f, 0.5f}, {0, 12}, {56, 56}), kit::kWhite, "bag", false);
    InventoryUIController* bagScreen = panels.bag;
    auto* bagToggle = bagButton->AddComponent<engine::Button>();
    engine::Handle<NavUIController> bagNav(AddNavIcon(*bagToggle, ui));
    bagToggle->onClick.AddListener(bagScreen, [bagScreen, bagNav] {
        bagScreen->Toggle();
        if (auto* nav = bagNav.Get()) nav->SetSelected(&bagScreen->GetObject());
    });
    kit::Label(bagButton, "Label", "Bag", {0.5f, 0}, {0, 14}, {90, 24}, 18);
    ui.rectTransBag = engine::RectTransform::Of(*bagButton);

    ui.toolUI = BuildToolBar(*bottom, bagInventory);
    ui.seedUI = BuildSeedBar(*bottom, bagInventory);

    // The navigation buttons of the other screens, on the right edge. Each opens its panel alone, with the top bar
    // out of the way, as the bag and the shop do themselves; the icon then shows which one is open.
    ShopUIController* shop = panels.shop;
    WorkshopUIController* workshop = panels.workshop;
    engine::Handle<UIManager> screens(&ui);
    engine::Button* shopButton =
        kit::Button(canvas, "ShopButton", "Shop", {1, 1}, {-70, -240}, {110, 70}, kit::kButton);
    engine::Handle<NavUIController> shopNav(AddNavIcon(*shopButton, ui));
    shopButton->onClick.AddListener(shop, [shop, shopNav] {
        shop->Toggle();
        if (auto* nav = shopNav.Get()) nav->SetSelected(&shop->GetObject());
    });
    engine::Button* workshopButton =
        kit::Button(canvas, "WorkshopButton", "Workshop", {1, 1}, {-70, -320}, {110, 70}, kit::kButton, nullptr, 18);
    engine::Handle<NavUIController> workshopNav(AddNavIcon(*workshopButton, ui));
    workshopButton->onClick.AddListener(workshop, [workshop, workshopNav, screens] {
        UIManager* u = screens.Get();
        if (u) u->CloseAll();
        workshop->Show();
        if (u) u->ToggleTopHUD(false);
        if (auto* nav = workshopNav.Get()) nav->SetSelected(&workshop->GetObject());
    });
    engine::Handle<engine::SceneObject> storePanel(panels.store);
    engine::Button* storeButton =
        kit::Button(canvas, "StoreButton", "Cash", {1, 1}, {-70, -400}, {110, 70}, kit::kButtonGreen);
    engine::Handle<NavUIController> storeNav(AddNavIcon(*storeButton, ui));
    storeButton->onClick.AddListener(&ui, [storePanel, storeNav, screens] {
        UIManager* u = screens.Get();
        if (u) u->CloseAll();
        if (auto* o = storePanel.Get()) o->SetActive(true);
        if (u) u->ToggleTopHUD(false);
        if (auto* nav = storeNav.Get()) nav->SetSelected(storePanel.Get());
    });
    // The rewarded video waits in the store: its dots sit on the store's button.
    engine::SceneObject* dots = kit::At(&storeButton->GetObject(), "NotifDots", {1, 1}, {-6, -6}, {18, 18});
    kit::AddImage(dots, kit::kWhite, "NotificationDot", false);
    scene.hud->objNotifDots = dots;

    // The statistics screen opens from the same column as the other screens.
    ShareUIController* share = panels.share;
    engine::Button* statsButton =
        kit::Button(canvas, "StatisticsButton", "Stats", {1, 1}, {-70, -480}, {110, 70}, kit::kButton);
    // Framed like its neighbours. It stays unlit: the statistics close through their own button, which no icon follows.
    (void)AddNavIcon(*statsButton, ui);
    statsButton->onClick.AddListener(share, [share] { share->Show(); });

    // Next-day button, lower right.
    engine::Button* nextDay =
        kit::Button(bottom, "NextDay", "Next day", {1, 0}, {-110, 62}, {180, 80}, kit::kButtonGreen, nullptr, 26);
    engine::Handle<PopUpManager> popsHeld(&popUps);
    nextDay->onClick.AddListener(&popUps, [popsHeld] {
        if (auto* p = popsHeld.Get()) p->ShowNextDayConfirmation();
    });
    scene.btnNextDay = nextDay;

    BuildQuestHolder(canvas, scene, popUps);

    // The farm is framed in what the pieces above leave free; an invisible rectangle marks it.
    constexpr float below = kSeedBarBottom + kBarHeight + kViewGap, above = kTopBarHeight + kViewGap;
    engine::SceneObject* view =
        kit::Rect(canvas, "FarmView", {0, 0}, {1, 1}, {0, (below - above) / 2}, {-2 * kViewSide, -(below + above)});
    auto* viewRect = engine::RectTransform::Of(*view);
    auto* framing = view->AddComponent<FarmFraming>();
    framing->rectView = viewRect;
    framing->camera = scene.camera;
    if (LevelManager* level = scene.level.Get()) framing->controller = level->cameraPanAndZoom;
    scene.framing = framing;
}

}  // namespace game::farm
