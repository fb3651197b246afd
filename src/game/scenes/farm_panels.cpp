// The farm's full-screen panels: shop, bag, workshop, premium-cash store, statistics and the quest screen.
#include <string>
#include <vector>

#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/screen_kit.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/iap/store_screen_builder.h"
#include "game/ui/inventory/bag_screen_builder.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/panel_shade.h"
#include "game/ui/quest/quest_screen_builder.h"
#include "game/ui/shop/shop_screen_builder.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_screen_builder.h"
#include "game/ui/workshop/workshop_ui_controller.h"

namespace game::farm {

namespace {

constexpr const char* kStoreClose = "Close";
// The statistics box: the panel toggles in a column at its left edge, the panels in the width beside them.
constexpr float kToggleSide = 64;
constexpr float kToggleX = 52;
constexpr float kPanelX = 40;
constexpr float kPanelWidth = 580;

/// A panel drawn with a margin still owns the whole screen: an invisible sheet behind its widgets takes the taps
/// that land in the margin, so the head-up display and the farm around it stay untouched while it is open.
void GuardTaps(engine::SceneObject& panel) {
    engine::SceneObject* guard = kit::At(&panel, "TapGuard", {0.5f, 0.5f}, {0, 0}, {kit::kGuardSize, kit::kGuardSize});
    kit::AddImage(guard, {0, 0, 0, 0});
    guard->SetSiblingIndex(0);
}

/// The shop hides the top bar while it is open; the coins the player trades with stay in sight on the shop itself.
void AddCoinReadOut(engine::SceneObject& shopPanel) {
    engine::SceneObject* box = kit::At(&shopPanel, "Coins", {1, 1}, {-430, -40}, {200, 50});
    kit::AddImage(kit::At(box, "Icon", {0, 0.5f}, {24, 0}, {40, 40}), kit::kWhite, "coin", false);
    auto* coins = box->AddComponent<UICoinInfoController>();
    coins->txtCurrency =
        kit::Label(box, "Amount", "0", {0, 0.5f}, {120, 0}, {150, 50}, 28, kit::kInk, engine::HAlign::Left);
    coins->isCash = false;
    coins->isRent = false;
    coins->colorRed = kit::kRed;
    coins->colorDefault = kit::kInk;
}

/// A round icon button at the box's left edge that shows or hides one panel; its picture tells which way it stands.
engine::Button* PanelToggle(engine::SceneObject* box, const char* name, float y,
                            const std::vector<std::string>& sprites, engine::Handle<engine::Image>& icon) {
    engine::SceneObject* object = kit::At(box, name, {0, 1}, {kToggleX, y}, {kToggleSide, kToggleSide});
    icon = kit::AddImage(object, kit::kWhite, sprites.front());
    return object->AddComponent<engine::Button>();
}

/// The line under the hearts that says where a shared picture went; empty until a share ends.
void AddShareNotice(engine::SceneObject& shareBox, ShareUIController& share) {
    share.txtShareResult = kit::Label(&shareBox, "ShareResult", "", {0.5f, 0}, {0, 110}, {660, 56}, 18);
}

ShareUIController* BuildStatistics(engine::SceneObject& layer, const LevelManager& level) {
    engine::SceneObject* shareRoot = kit::Shade(&layer, "Statistics");
    // A panel, not a question: it dims the farm as deeply as the other panels do.
    shareRoot->GetComponent<engine::Image>()->color = kPanelShade;
    // Opaque: the words of the screens under it must not show through the figures.
    engine::SceneObject* shareBox =
        kit::Panel(shareRoot, "Box", "", {700, 520}, {kit::kPanel.r, kit::kPanel.g, kit::kPanel.b, 1});
    auto* share = shareRoot->AddComponent<ShareUIController>();
    share->txtHeadDay = kit::Label(shareBox, "Head", "", {0.5f, 1}, {0, -40}, {640, 50}, 32);
    // Both panels stand right of their toggles, so a hidden panel leaves its button in place to bring it back.
    engine::SceneObject* stats = kit::At(shareBox, "Statistic", {0.5f, 1}, {kPanelX, -140}, {kPanelWidth, 120});
    kit::Label(stats, "HighestCaption", "Highest balance", {0, 0.5f}, {150, 25}, {280, 40}, 24);
    share->txtHighestBalance = kit::Label(stats, "Highest", "", {1, 0.5f}, {-120, 25}, {220, 40}, 26);
    kit::Label(stats, "TotalCaption", "Total earned", {0, 0.5f}, {150, -25}, {280, 40}, 24);
    share->txtTotalBalance = kit::Label(stats, "Total", "", {1, 0.5f}, {-120, -25}, {220, 40}, 26);
    share->objStatistik = stats;
    engine::SceneObject* hearts = kit::At(shareBox, "Relation", {0.5f, 0.5f}, {kPanelX, -60}, {kPanelWidth, 120});
    share->objRelation = hearts;
    share->arrSprHeart = {"heart0", "heart1", "heart2", "heart3", "heart4", "heart5"};
    engine::Handle<engine::Image>* heartSlots[] = {&share->imgHeartDenko, &share->imgHeartRavo, &share->imgHeartPim,
                                                   &share->imgHeartMarsa};
    for (int i = 0; i < 4; ++i) {
        // The name sits under the hearts on the panel, so it is a sibling of the picture rather than written on it.
        engine::SceneObject* column = kit::At(hearts, "Villager" + std::to_string(i), {0.5f, 0.5f},
                                              {-210.0f + static_cast<float>(i) * 140, 0}, {136, 112});
        engine::SceneObject* heart = kit::At(column, "Heart" + std::to_string(i), {0.5f, 1}, {0, -40}, {110, 80});
        *heartSlots[i] = kit::AddImage(heart, kit::kWhite, "heart0", false);
        const NPCData* npc =
            static_cast<std::size_t>(i) < level.arrNPCs.size() ? level.arrNPCs[static_cast<std::size_t>(i)] : nullptr;
        kit::Label(column, "Name", npc ? npc->GetName() : "", {0.5f, 0}, {0, 14}, {136, 28}, 20);
    }
    share->arrSprToggleStatistic = {"toggle_statistic_shown", "toggle_statistic_hidden"};
    share->arrSprToggleRelation = {"toggle_relation_shown", "toggle_relation_hidden"};
    engine::Button* statsToggle =
        PanelToggle(shareBox, "ToggleStatistic", -140, share->arrSprToggleStatistic, share->imgToggleStatistic);
    engine::Button* relationToggle =
        PanelToggle(shareBox, "ToggleRelation", -320, share->arrSprToggleRelation, share->imgToggleRelation);
    statsToggle->onClick.AddListener(share, [share] { share->ToggleStatistic(); });
    relationToggle->onClick.AddListener(share, [share] { share->ToggleRelation(); });
    engine::Button* shareButton =
        kit::Button(shareBox, "Share", "Share", {0.5f, 0}, {-120, 50}, {200, 60}, kit::kButtonGreen);
    engine::Button* shareClose =
        kit::Button(shareBox, "Close", "Close", {0.5f, 0}, {120, 50}, {200, 60}, kit::kButtonRed);
    share->arrObjToHideOnShare = {&shareButton->GetObject(), &shareClose->GetObject(), &statsToggle->GetObject(),
                                  &relationToggle->GetObject()};
    AddShareNotice(*shareBox, *share);
    shareButton->onClick.AddListener(share, [share] { share->Share(); });
    shareClose->onClick.AddListener(share, [share] { share->Hide(); });
    shareRoot->SetActive(false);
    return share;
}

}  // namespace

FarmPanels BuildPanels(engine::SceneObject& layer, FarmScene& scene, UIManager& ui) {
    FarmPanels panels;
    LevelManager& level = *scene.level.Get();
    Torvane::Kaddo::InventoryController& bagInventory =
        *scene.bag->GetObject().GetComponent<Torvane::Kaddo::InventoryController>();

    ShopScreen shopScreen = BuildShopScreen(layer);
    ShopUIController* shop = shopScreen.shop.Get();
    ui.shopUI = shop;
    engine::Handle<ShopUIController> shopHeld(shop);
    level.onNextDay.AddListener(shop, [shopHeld] {
        if (auto* s = shopHeld.Get()) s->NextDay();
    });
    panels.shop = shop;
    GuardTaps(shop->GetObject());
    AddCoinReadOut(shop->GetObject());

    panels.bag = BuildBagScreen(layer, bagInventory);
    BindExpansions(*shop, *panels.bag, scene);
    panels.workshop = BuildWorkshopScreen(layer, bagInventory);
    StoreScreen store = BuildStoreScreen(layer);
    panels.store = store.panel.Get();
    scene.store = store.panel;
    if (engine::SceneObject* storePanel = store.panel.Get()) {
        GuardTaps(*storePanel);
        // The store closes like every other panel: the navigation icons go back and the top bar returns.
        engine::Handle<UIManager> screens(&ui);
        for (auto* button : storePanel->GetComponentsInChildren<engine::Button>(true))
            if (button->GetObject().GetName() == kStoreClose && button->GetObject().Parent() == storePanel)
                button->onClick.AddListener(&ui, [screens] {
                    if (auto* u = screens.Get()) {
                        u->CloseAll();
                        u->ToggleTopHUD(true);
                    }
                });
    }
    panels.share = BuildStatistics(layer, level);
    scene.share = panels.share;
    ui.questUI = BuildQuestScreen(layer);

    ui.arrPanels = {&shop->GetObject(), &panels.share->GetObject(), &panels.bag->GetObject(),
                    &panels.workshop->GetObject()};
    if (panels.store) ui.arrPanels.emplace_back(panels.store);
    return panels;
}

}  // namespace game::farm
