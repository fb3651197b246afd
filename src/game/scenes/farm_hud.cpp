// The farm's head-up display: the top bar, the energy bar, the tool and seed bars, the quest window and the
// buttons that open the panels.
#include <optional>
#include <string>

#include "engine/ui/pointer_events.h"
#include "game/data_manager.h"
#include "game/item/inventory_manager.h"
#include "game/farming/seams.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/screen_kit.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/inventory/bag_screen_builder.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest/quest_screen_builder.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_ui_controller.h"

namespace game::farm {

namespace {

/// The tap-checker's press relay: while a tool other than the hand is held, tiles take input only while the
/// pointer is down on the farm.
class CheckerRelay final : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData&) override {
        if (auto* level = LevelManager::instance.Get()) level->SetInteractable(true);
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (auto* level = LevelManager::instance.Get()) level->SetInteractable(false);
    }
};

void BuildTopHUD(engine::SceneObject* canvas, FarmScene& scene, UIManager& ui, PopUpManager& popUps) {
    // The tap-checker covers the farm under everything else and catches presses while a tool is held.
    engine::SceneObject* checkerObj = kit::Fill(canvas, "TapChecker");
    auto* checker = kit::AddImage(checkerObj, {0, 0, 0, 0});
    checker->raycastTarget = false;
    checkerObj->AddComponent<CheckerRelay>();

    engine::SceneObject* top = kit::Rect(canvas, "TopBar", {0, 1}, {1, 1}, {0, -45}, {0, 90});
    kit::AddImage(top, kit::kPanelDark, {}, false);
    auto* hud = top->AddComponent<HUDController>();
    hud->imgChecker = checker;
    hud->colorRed = kit::kRed;
    hud->colorDefault = kit::kWhite;
    hud->sprDefaultEvent = "event_none";
    scene.hud = hud;

    auto money = [&](const char* name, const char* icon, float x, bool isCash, bool isRent) {
        engine::SceneObject* box = kit::At(top, name, {0, 0.5f}, {x, 0}, {200, 60});
        kit::AddImage(kit::At(box, "Icon", {0, 0.5f}, {30, 0}, {48, 48}), kit::kWhite, icon, false);
        engine::Text* label = kit::Label(box, "Amount", "0", {0, 0.5f}, {125, 0}, {140, 50}, 28, kit::kWhite, engine::HAlign::Left);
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
    hud->txtRent = kit::Label(rentBox, "Amount", "0", {0, 0.5f}, {180, 0}, {110, 50}, 28, kit::kWhite, engine::HAlign::Left);

    engine::SceneObject* dayBox = kit::At(top, "Day", {1, 0.5f}, {-330, 0}, {300, 70});
    hud->txtTotalDay = kit::Label(dayBox, "TotalDay", "Day 1", {0, 0.5f}, {80, 12}, {160, 40}, 30, kit::kWhite);
    kit::Label(dayBox, "LeftCaption", "days left:", {0, 0.5f}, {70, -20}, {140, 28}, 20, kit::kWhite);
    hud->txtDay = kit::Label(dayBox, "DaysLeft", "0", {0, 0.5f}, {160, -20}, {40, 28}, 22, kit::kWhite);
    auto* eventIcon = kit::AddImage(kit::At(dayBox, "Event", {1, 0.5f}, {-50, 0}, {64, 64}), kit::kWhite, "event_none", false);
    hud->imgEvent = eventIcon;

    engine::Button* questButton = kit::Button(top, "Quest", "Quest", {1, 0.5f}, {-90, 0}, {130, 60}, kit::kButton);
    engine::Handle<PopUpManager> pops(&popUps);
    questButton->onClick.AddListener(&popUps, [pops] {
        if (auto* p = pops.Get()) p->ShowCurrentQuest();
    });
    hud->objQuest = &questButton->GetObject();
    engine::SceneObject* dots = kit::At(&questButton->GetObject(), "NotifDots", {1, 1}, {-6, -6}, {18, 18});
    kit::AddImage(dots, kit::kRed, {}, false);
    hud->objNotifDots = dots;

    // Energy, lower left.
    engine::SceneObject* energyBox = kit::At(canvas, "Energy", {0, 0}, {170, 114}, {300, 44});
    kit::AddImage(energyBox, kit::kPanelDark, {}, false);
    engine::SceneObject* fill = kit::Rect(energyBox, "Fill", {0, 0}, {1, 1}, {0, 0}, {-8, -8});
    auto* bar = kit::AddImage(fill, {0.98f, 0.8f, 0.2f, 1}, {}, false);
    auto* energy = energyBox->AddComponent<UIEnergyInfoController>();
    energy->imgEnergy = bar;
    energy->txtEnergy = kit::AddText(kit::Fill(energyBox, "Amount"), "0/0", 24, kit::kInk);

    ui.arrObjHUD = {top, energyBox};

}

}  // namespace

void BuildHUD(engine::SceneObject& layer, FarmScene& scene, UIManager& ui, PopUpManager& popUps, const FarmPanels& panels) {
    engine::SceneObject* canvas = &layer;
    BuildTopHUD(canvas, scene, ui, popUps);
    Torvane::Kaddo::InventoryController& bagInventory =
        *scene.bag->GetObject().GetComponent<Torvane::Kaddo::InventoryController>();

    // Bag button, upper right under the bar: the harvest flies to it.
    engine::SceneObject* bagButton = kit::At(canvas, "BagButton", {1, 1}, {-70, -140}, {90, 90});
    kit::AddImage(bagButton, kit::kPanel, "bag");
    InventoryUIController* bagScreen = panels.bag;
    bagButton->AddComponent<engine::Button>()->onClick.AddListener(bagScreen, [bagScreen] { bagScreen->Toggle(); });
    kit::Label(bagButton, "Label", "Bag", {0.5f, 0}, {0, 14}, {90, 24}, 18);
    ui.rectTransBag = engine::RectTransform::Of(*bagButton);
    engine::Handle<engine::RectTransform> bagRect(engine::RectTransform::Of(*bagButton));
    FarmSeams::bagScreenPoint = [bagRect]() -> std::optional<engine::Vec2> {
        if (auto* r = bagRect.Get()) {
            const engine::Rect s = r->ScreenRect();
            return engine::Vec2{s.x + s.width / 2, s.y + s.height / 2};
        }
        return std::nullopt;
    };

    ui.toolUI = BuildToolBar(*canvas, bagInventory);
    ui.seedUI = BuildSeedBar(*canvas, bagInventory);
    // A tool picked, a seed planted or a harvest brought in redraws both bars; without it the seed bar would stay
    // empty until something else (a quest, a trade) refreshed it.
    engine::Handle<UIManager> uiHeld(&ui);
    FarmSeams::refreshInventoryTools = [uiHeld] {
        if (auto* u = uiHeld.Get()) u->RefreshInventoryTools();
    };
    FarmSeams::itemUse = [](const std::string& item) {
        if (auto* data = DataManager::instance.Get()) data->ItemUse(item);
    };

    // The navigation buttons of the other screens, on the right edge.
    ShopUIController* shop = panels.shop;
    WorkshopUIController* workshop = panels.workshop;
    engine::Button* shopButton = kit::Button(canvas, "ShopButton", "Shop", {1, 1}, {-70, -240}, {110, 70}, kit::kButton);
    shopButton->onClick.AddListener(shop, [shop] { shop->Toggle(); });
    engine::Button* workshopButton = kit::Button(canvas, "WorkshopButton", "Workshop", {1, 1}, {-70, -320}, {110, 70}, kit::kButton, nullptr, 18);
    workshopButton->onClick.AddListener(workshop, [workshop] { workshop->Show(); });
    engine::Handle<engine::SceneObject> storePanel(panels.store);
    engine::Button* storeButton = kit::Button(canvas, "StoreButton", "Cash", {1, 1}, {-70, -400}, {110, 70}, kit::kButtonGreen);
    storeButton->onClick.AddListener(shop, [storePanel] {
        if (auto* o = storePanel.Get()) o->SetActive(true);
    });

    // Next-day button, lower right.
    engine::Button* nextDay = kit::Button(canvas, "NextDay", "Next day", {1, 0}, {-110, 60}, {180, 80}, kit::kButtonGreen, nullptr, 26);
    engine::Handle<PopUpManager> popsHeld(&popUps);
    nextDay->onClick.AddListener(&popUps, [popsHeld] {
        if (auto* p = popsHeld.Get()) p->ShowNextDayConfirmation();
    });
    scene.btnNextDay = nextDay;

    // Statistics screen, opened from the lower left.
    ShareUIController* share = panels.share;
    engine::Button* statsButton = kit::Button(canvas, "StatisticsButton", "Stats", {0, 0}, {80, 60}, {120, 60}, kit::kButton);
    statsButton->onClick.AddListener(share, [share] { share->Show(); });

    // The quest window sits on the left between the top bar and the energy bar; the holder's upper-right corner
    // is where the window hangs from.
    BuildQuestHUD(*kit::At(canvas, "QuestWindow", {0, 0}, {160, 375}, {300, 470}));
}

}  // namespace game::farm
