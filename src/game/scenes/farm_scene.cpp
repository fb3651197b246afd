// Builds the farm and tutorial scenes: the world first (lands, bag, run, powers, camera), then the screens.
#include "game/scenes/farm_scene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "engine/log.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/world.h"
#include "game/content/game_content.h"
#include "game/data_manager.h"
#include "game/farming/land_controller.h"
#include "game/farming/seams.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_catalog.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_data.h"
#include "game/power/power_manager.h"
#include "game/run/run_settings.h"
#include "game/scenes/farm_lands.h"
#include "game/scenes/screen_kit.h"
#include "game/tutorial/tutorial_builder.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/iap/store_screen_builder.h"
#include "game/ui/inventory/bag_screen_builder.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/quest/quest_screen_builder.h"
#include "game/ui/shop/shop_screen_builder.h"
#include "game/ui/workshop/workshop_screen_builder.h"
#include "game/ui/workshop/workshop_ui_controller.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/menu/share_ui_controller.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"

namespace game {

namespace {

constexpr float kPixelsPerUnit = 96;
constexpr int kEventBoxes = 4;
constexpr int kQuestCards = 3;
/// The ground under the lands reaches past two rings of bought lands; the camera keeps its view inside it, so the
/// player never pans or zooms out into the void.
constexpr engine::Rect kFieldArea{-24, -16, 48, 32};
constexpr int kOrderField = -100;  ///< under every tile layer
constexpr float kReferenceHeight = 720;  ///< the screen height the canvas is laid out for
// The band of screen between the seed bar's hint and the top bar, in pixels from the bottom, where the starting
// lands are framed; a little margin keeps their edges off the bars.
constexpr float kStartViewBottom = 280;
constexpr float kStartViewTop = 625;
constexpr float kStartViewMargin = 0.3f;

// The tutorial's field: a row of tiles in the middle of the first land to work, a crop below them, a stone aside.
constexpr int kTutorialTiles[] = {5, 6, 7};
constexpr int kTutorialCropTile = 10;
constexpr int kTutorialForageTile = 8;
constexpr const char* kTutorialSeed = "Wheat Seed";  ///< the seed bar's first seed
constexpr const char* kTutorialCrop = "Turnip Seed";

FarmScene& Last() {
    static FarmScene scene;
    return scene;
}

/// The authored powers, schedules and villagers, read once; villagers and quests live for the whole program.
const engine::AssetDatabase& Content() { return CurrentGameContent().Database(); }

/// The authored starting values, read once for every farm built in the program.
const RunSettings& Settings() { return CurrentGameContent().Run(); }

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

/// A pop-up's close button: the hide animation of a pop-up controller. A second tap while it plays would restart
/// it and keep the pop-up up for longer.
void HideOnClick(engine::Button* button, PopUpController* pop) {
    engine::Handle<PopUpController> held(pop);
    button->onClick.AddListener(pop, [held] {
        auto* p = held.Get();
        if (!p) return;
        if (auto* hide = p->dtAnimHide.Get(); hide && hide->IsPlaying()) return;
        p->Hide();
    });
}

/// An OK button that plays a plain object's hide animation (the rent amount, the day change).
void HideObjectOnClick(engine::Button* button, engine::TweenAnimation* hide) {
    engine::Handle<engine::TweenAnimation> held(hide);
    button->onClick.AddListener(hide, [held] {
        if (auto* h = held.Get(); h && !h->IsPlaying()) h->DORestart();
    });
}

void BuildWorld(engine::Engine& engine, FarmScene& scene, bool isTutorial) {
    const auto& catalog = ItemCatalog::Game();
    FarmSeams::Reset();

    const RunSettings& settings = Settings();

    auto* field = engine.CreateObject("Field");
    field->localPosition = {kFieldArea.Center().x, kFieldArea.Center().y, 0};
    auto* ground = field->AddComponent<engine::SpriteRenderer>();
    ground->sprite = "Field";
    ground->sortingOrder = kOrderField;
    ground->size = {kFieldArea.width, kFieldArea.height};

    // Tiles first, then the bag manager, then the run: the order their first frame relies on.
    for (int i = 0; i < settings.intLands; ++i) {
        auto* land = BuildLand(engine, nullptr, kFarmTilesPerSide, "Land" + std::to_string(i));
        land->GetObject().localPosition = LevelManager::LandRingPosition(i, land->fltDistance);
        scene.lands.emplace_back(land);
    }

    auto* bagObj = engine.CreateObject("Inventory");
    auto* bag = bagObj->AddComponent<Torvane::Kaddo::InventoryController>();
    bag->SetLimit(false);
    auto* manager = bagObj->AddComponent<InventoryManager>();
    manager->listAllItems = catalog.All();
    for (const auto& [name, amount] : settings.bag) {
        if (auto* item = catalog.Find(name))
            (void)bag->AddItem(item, amount);
        else
            engine::Log::Warning(std::string(kRunSettingsFile) + ": " + run_settings_texts::NotA(name, "an item"), manager);
    }
    scene.bag = manager;

    auto* runObj = engine.CreateObject("LevelManager");
    auto* level = runObj->AddComponent<LevelManager>();
    level->isTutorial = isTutorial;
    level->landPrefab = &LandPrefab();
    ApplyRunSettings(*level, settings);
    const auto& content = Content();
    if (const auto* villagers = content.Definitions<VillagerDefinition>(kVillagersPath))
        for (const auto* villager : villagers->All()) level->arrNPCs.push_back(const_cast<NPCData*>(&villager->npc));
    scene.level = level;

    auto* powerManager = engine.CreateObject("PowerManager")->AddComponent<PowerManager>();
    PowerSet* powers = BuildPowers(engine, content, *level, AuthoredItemLookup());
    if (const auto* schedules = content.Definitions<EventScheduleDefinition>(kEventsPath)) {
        const auto* schedule = schedules->Find(isTutorial ? "Tutorial" : "Farm");
        if (!schedule) schedule = schedules->Find("Farm");
        if (schedule && powers) ApplySchedule(*schedule, *powers, *level, powerManager);
    }

    // The camera starts framing every starting land inside the band of screen the bars leave free.
    float top = 0, bottom = 0, left = 0, right = 0;
    for (std::size_t i = 0; i < scene.lands.size(); ++i) {
        const engine::Vec3 at = scene.lands[i]->GetObject().localPosition;
        const float half = static_cast<float>(kFarmTilesPerSide) / 2;
        top = i == 0 ? at.y + half : std::max(top, at.y + half);
        bottom = i == 0 ? at.y - half : std::min(bottom, at.y - half);
        left = i == 0 ? at.x - half : std::min(left, at.x - half);
        right = i == 0 ? at.x + half : std::max(right, at.x + half);
    }
    const float framed = std::max(top - bottom, static_cast<float>(kFarmTilesPerSide)) + kStartViewMargin;
    const float pixelsPerUnit = std::min(kPixelsPerUnit, (kStartViewTop - kStartViewBottom) / framed);
    const float bandCentre = (kStartViewTop + kStartViewBottom) / 2 - kReferenceHeight / 2;
    auto* camObj = engine.CreateObject("Main Camera");
    camObj->localPosition = {(left + right) / 2, (top + bottom) / 2 - bandCentre / pixelsPerUnit, -10};
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = kReferenceHeight / (2 * pixelsPerUnit);
    auto* pan = camObj->AddComponent<engine::CameraController>();
    pan->minSize = 2;
    pan->maxSize = std::max(kReferenceHeight / (2 * kPixelsPerUnit) * 2.5f, cam->orthographicSize);
    pan->useBounds = true;
    pan->bounds = kFieldArea;
    level->cameraPanAndZoom = pan;
    scene.camera = cam;

    LevelManager::links.setCameraSwitches = [](const engine::Handle<engine::CameraController>& controller, bool on) {
        if (auto* c = controller.Get()) c->SetPanAndZoom(on);
    };
    LevelManager::links.resetNPCLevel = [](NPCData* npc) { npc->intLevel = 0; };
}

engine::SceneObject* BuildHUD(engine::SceneObject* canvas, FarmScene& scene, UIManager& ui, PopUpManager& popUps) {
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
    return top;
}

struct PopUpBox {
    engine::SceneObject* root;
    engine::SceneObject* box;
};
PopUpBox PopUpFrame(engine::SceneObject* canvas, const char* name, const char* title, engine::Vec2 size) {
    engine::SceneObject* root = kit::Shade(canvas, name);
    engine::SceneObject* box = kit::Panel(root, "Box", title, size);
    return {root, box};
}

void BuildPopUps(engine::SceneObject* canvas, FarmScene& scene, PopUpManager& popUps, LevelManager& level) {
    // Rent message.
    auto [rentRoot, rentBox] = PopUpFrame(canvas, "RentMessage", "Landlord", {720, 420});
    auto* rent = rentRoot->AddComponent<RentInfoController>();
    rent->strStartingDay =
        "Welcome to the farm!\nThe rent falls due at the end of every week.\nGrow crops, sell them at the shop and pay on time.";
    rent->arrStrSuccess = {"Rent received. See you next week!", "Paid in full. The landlord nods.",
                           "Thank you, the farm is yours for another week."};
    rent->arrStrFailed = {"You could not pay the rent.\nThe landlord takes the farm back.",
                          "No rent, no farm. Better luck next time."};
    rent->txtRent = kit::Label(rentBox, "Message", "", {0.5f, 0.5f}, {0, 20}, {640, 200}, 26);
    engine::SceneObject* failed = kit::At(rentBox, "Failed", {0.5f, 1}, {0, -90}, {300, 40});
    kit::AddText(failed, "Farm lost", 28, kit::kRed);
    failed->SetActive(false);
    rent->objFailed = failed;
    engine::Button* rentOk = kit::Button(rentBox, "Ok", "OK", {0.5f, 0}, {0, 60}, {200, 64}, kit::kButtonGreen);
    rentOk->onClick.AddListener(rent, [rent] { rent->OnClick(); });
    rentRoot->SetActive(false);
    popUps.rent = rent;

    // Rent amount.
    auto [amountRoot, amountBox] = PopUpFrame(canvas, "RentAmount", "This week's rent", {520, 320});
    engine::SceneObject* stamp = kit::At(amountBox, "Stamp", {0.5f, 0.5f}, {0, 10}, {300, 90});
    kit::AddImage(kit::At(stamp, "Icon", {0, 0.5f}, {40, 0}, {60, 60}), kit::kWhite, "coin", false);
    popUps.txtRentFee = kit::Label(stamp, "Fee", "0", {0, 0.5f}, {180, 0}, {200, 80}, 48);
    auto* stampIn = stamp->AddComponent<engine::TweenAnimation>();
    stampIn->kind = engine::TweenKind::Scale;
    stampIn->toVector = {1, 1, 1};
    stampIn->duration = 0.35f;
    popUps.dtShowRent = stampIn;
    engine::TweenAnimation& amountHide = PopUpController::AddHideAnimation(*amountRoot);
    HideObjectOnClick(kit::Button(amountBox, "Ok", "OK", {0.5f, 0}, {0, 55}, {200, 60}, kit::kButtonGreen), &amountHide);
    amountRoot->SetActive(false);
    popUps.objRentInfo = amountRoot;

    // Day change.
    auto [dayRoot, dayBox] = PopUpFrame(canvas, "DayChange", "", {560, 380});
    engine::SceneObject* sun = kit::At(dayBox, "Sun", {0.5f, 0.5f}, {0, 90}, {110, 110});
    kit::AddImage(sun, {1, 0.85f, 0.3f, 1}, "sun", false);
    popUps.transSun = sun;
    popUps.txtDayEnd = kit::Label(dayBox, "DayEnd", "", {0.5f, 0.5f}, {0, -10}, {500, 50}, 36);
    popUps.txtDayLeft = kit::Label(dayBox, "DayLeft", "", {0.5f, 0.5f}, {0, -60}, {500, 40}, 28);
    auto* sunrise = dayBox->AddComponent<engine::TweenAnimation>();
    sunrise->kind = engine::TweenKind::Move;
    sunrise->target = sun;
    sunrise->toVector = sun->localPosition;
    sunrise->duration = 0.6f;
    popUps.dtShow = sunrise;
    engine::TweenAnimation& dayHide = PopUpController::AddHideAnimation(*dayRoot);
    HideObjectOnClick(kit::Button(dayBox, "Ok", "Good morning", {0.5f, 0}, {0, 55}, {260, 60}, kit::kButtonGreen), &dayHide);
    dayRoot->SetActive(false);
    popUps.objNextDay = dayRoot;

    // News of the day's event and the coming ones.
    auto [newsRoot, newsBox] = PopUpFrame(canvas, "News", "Today's news", {760, 480});
    PopUpController& news = PopUpController::AddTo(*newsRoot);
    popUps.imgNewsIcon = kit::AddImage(kit::At(newsBox, "Icon", {0.5f, 1}, {-260, -130}, {96, 96}), kit::kWhite, "", false);
    popUps.txtNewsName = kit::Label(newsBox, "Name", "", {0.5f, 1}, {60, -105}, {560, 44}, 32, kit::kInk, engine::HAlign::Left);
    popUps.txtNewsInfo = kit::Label(newsBox, "Info", "", {0.5f, 1}, {60, -160}, {560, 70}, 22, kit::kInk, engine::HAlign::Left);
    kit::Label(newsBox, "Coming", "Coming up", {0.5f, 0.5f}, {0, -40}, {400, 36}, 24);
    for (int i = 0; i < kEventBoxes; ++i) {
        engine::SceneObject* slot = kit::At(newsBox, "EventBox" + std::to_string(i), {0.5f, 0.5f},
                                            {-255.0f + static_cast<float>(i) * 170, -115}, {150, 100});
        kit::AddImage(slot, {0.9f, 0.84f, 0.68f, 1}, {}, false);
        auto* box = slot->AddComponent<EventBoxController>();
        box->imgIcon = kit::AddImage(kit::At(slot, "Icon", {0.5f, 1}, {0, -34}, {56, 56}), kit::kWhite, "", false);
        box->txtDay = kit::Label(slot, "Day", "", {0.5f, 0}, {0, 16}, {140, 28}, 20);
        popUps.arrEventBox.emplace_back(box);
    }
    HideOnClick(kit::Button(newsBox, "Ok", "OK", {0.5f, 0}, {0, 45}, {200, 60}, kit::kButtonGreen), &news);
    newsRoot->SetActive(false);
    popUps.popNews = &news;

    // Gift and quest reward.
    auto [giftRoot, giftBox] = PopUpFrame(canvas, "Gift", "A gift!", {460, 340});
    PopUpController& gift = PopUpController::AddTo(*giftRoot);
    popUps.imgIcon = kit::AddImage(kit::At(giftBox, "Icon", {0.5f, 0.5f}, {0, 20}, {100, 100}), kit::kWhite, "", false);
    popUps.txtAmount = kit::Label(giftBox, "Amount", "", {0.5f, 0.5f}, {70, -20}, {100, 40}, 30);
    HideOnClick(kit::Button(giftBox, "Ok", "Thanks", {0.5f, 0}, {0, 50}, {200, 60}, kit::kButtonGreen), &gift);
    giftRoot->SetActive(false);
    popUps.popGift = &gift;

    auto [rewardRoot, rewardBox] = PopUpFrame(canvas, "Reward", "Quest reward", {620, 380});
    PopUpController& reward = PopUpController::AddTo(*rewardRoot);
    popUps.imgRewardIcon = kit::AddImage(kit::At(rewardBox, "Icon", {0.5f, 0.5f}, {0, 50}, {100, 100}), kit::kWhite, "", false);
    popUps.txtRewardDescription = kit::Label(rewardBox, "Description", "", {0.5f, 0.5f}, {0, -40}, {560, 70}, 24);
    HideOnClick(kit::Button(rewardBox, "Ok", "Great", {0.5f, 0}, {0, 50}, {200, 60}, kit::kButtonGreen), &reward);
    rewardRoot->SetActive(false);
    popUps.popReward = &reward;

    // The current quest card (filled by the quest screen's card once it is there).
    auto [questRoot, questBox] = PopUpFrame(canvas, "CurrentQuest", "Current quest", {560, 360});
    QuestItemController* card = BuildQuestCard(*questBox, nullptr);
    engine::Handle<QuestItemController> cardHeld(card);
    popUps.questItemCurrent = [cardHeld](NPCData* npc) {
        if (auto* c = cardHeld.Get()) c->Initialize(npc);
    };
    engine::Button* questClose = kit::Button(questBox, "Close", "Close", {0.5f, 0}, {0, 50}, {200, 60});
    engine::Handle<engine::SceneObject> questHeld(questRoot);
    questClose->onClick.AddListener(questRoot, [questHeld] {
        if (auto* o = questHeld.Get()) o->SetActive(false);
    });
    questRoot->SetActive(false);
    popUps.objCurrentQuest = questRoot;

    // Next-day confirmation.
    auto [confirmRoot, confirmBox] = PopUpFrame(canvas, "ConfirmNextDay", "End the day?", {560, 300});
    PopUpController& confirm = PopUpController::AddTo(*confirmRoot);
    kit::Label(confirmBox, "Info", "Crops grow and energy refills overnight.", {0.5f, 0.5f}, {0, 10}, {500, 60}, 22);
    engine::Button* yes = kit::Button(confirmBox, "Yes", "Sleep", {0.5f, 0}, {-120, 55}, {200, 60}, kit::kButtonGreen);
    engine::Handle<LevelManager> run(&level);
    engine::Handle<PopUpController> confirmHeld(&confirm);
    yes->onClick.AddListener(&confirm, [run, confirmHeld] {
        if (auto* l = run.Get()) l->NextDay();
        if (auto* p = confirmHeld.Get()) p->Hide();
    });
    HideOnClick(kit::Button(confirmBox, "No", "Not yet", {0.5f, 0}, {120, 55}, {200, 60}, kit::kButtonRed), &confirm);
    confirmRoot->SetActive(false);
    popUps.popConfirmNextDay = &confirm;
    scene.btnConfirmNextDay = yes;

    // End of the week.
    auto [weekRoot, weekBox] = PopUpFrame(canvas, "EndOfWeek", "Rent day", {640, 460});
    PopUpController& week = PopUpController::AddTo(*weekRoot);
    auto* endOfWeek = weekRoot->AddComponent<EndofWeekUIController>();
    endOfWeek->popUp = &week;
    endOfWeek->colorRed = kit::kRed;
    endOfWeek->colorDefault = kit::kInk;
    kit::Label(weekBox, "RentCaption", "Rent due", {0.5f, 1}, {-120, -100}, {220, 40}, 26);
    endOfWeek->txtRent = kit::Label(weekBox, "Rent", "", {0.5f, 1}, {120, -100}, {220, 40}, 30);
    kit::Label(weekBox, "BalanceCaption", "Your coins", {0.5f, 1}, {-120, -150}, {220, 40}, 26);
    endOfWeek->txtBalance = kit::Label(weekBox, "Balance", "", {0.5f, 1}, {120, -150}, {220, 40}, 30);
    engine::Text* payLabel = nullptr;
    engine::Text* cashLabel = nullptr;
    engine::Button* payCoin = kit::Button(weekBox, "PayCoin", "", {0.5f, 0}, {0, 190}, {360, 60}, kit::kButtonGreen, &payLabel);
    engine::Button* payCash = kit::Button(weekBox, "PayCash", "", {0.5f, 0}, {0, 120}, {360, 60}, kit::kButton, &cashLabel);
    engine::Button* surrender = kit::Button(weekBox, "Surrender", "Give up", {0.5f, 0}, {0, 50}, {360, 60}, kit::kButtonRed);
    endOfWeek->txtBtnPayRent = payLabel;
    endOfWeek->txtBtnPayRentCash = cashLabel;
    endOfWeek->objBtnPayCoin = &payCoin->GetObject();
    endOfWeek->objBtnSurrender = &surrender->GetObject();
    payCoin->onClick.AddListener(endOfWeek, [endOfWeek] { endOfWeek->PayWithCoin(); });
    payCash->onClick.AddListener(endOfWeek, [endOfWeek] { endOfWeek->PayWithCash(); });
    surrender->onClick.AddListener(endOfWeek, [endOfWeek] { endOfWeek->Surrender(); });
    week.dtAnimShow->onStart.AddListener(endOfWeek, [endOfWeek] { endOfWeek->Initialize(); });
    weekRoot->SetActive(false);
    popUps.popEndOfWeek = &week;
    scene.endOfWeek = endOfWeek;

}

}  // namespace

const FarmScene& LastFarmScene() { return Last(); }

FarmScene BuildTutorialScene(engine::Engine& engine) {
    FarmScene scene = BuildFarmScene(engine, true);
    LevelManager* level = scene.level.Get();
    InventoryManager* manager = scene.bag.Get();
    UIManager* ui = scene.ui.Get();
    auto* bag = manager ? manager->GetObject().GetComponent<Torvane::Kaddo::InventoryController>() : nullptr;
    LandController* land = scene.lands.empty() ? nullptr : scene.lands.front().Get();
    if (!level || !bag || !ui || !land) return scene;
    // Random forage would cover the tiles the steps ask for; the only forage of the lesson is the preset stone.
    level->fltForageSpawnChanceBase = 0;

    const ItemCatalog& catalog = ItemCatalog::Game();
    auto tile = [land](int index) -> TilesController* {
        const auto i = static_cast<std::size_t>(index);
        return i < land->arrTiles.size() ? land->arrTiles[i].Get() : nullptr;
    };
    TutorialSceneObjects objects;
    objects.canvas = &ui->GetObject();
    objects.bag = bag;
    for (int index : kTutorialTiles)
        if (TilesController* t = tile(index)) objects.tilesToWork.push_back(t);
    objects.seedItem = catalog.Find(kTutorialSeed);
    objects.intSeedsAfterPlanting =
        std::max(0, bag->GetItemAmount(objects.seedItem) - static_cast<int>(objects.tilesToWork.size()));
    objects.cropTile = tile(kTutorialCropTile);
    objects.cropSeed = catalog.As<SeedItemController>(kTutorialCrop);
    objects.harvestItem = objects.cropSeed ? objects.cropSeed->itemHarvest : nullptr;
    objects.coin = level->itemCoin;
    // Any sale lifts the balance above the starting coins.
    objects.intCoinsAfterSelling = level->intStarterCurrency + 1;
    objects.forageTile = tile(kTutorialForageTile);
    objects.strSceneAfter = kFarmSceneName;
    const TutorialControllers tutorial = BuildTutorial(objects);
    // The preset crop ripens as the harvest step shows, so the lesson needs no night in between.
    constexpr std::size_t kHarvestStep = 4;
    if (objects.cropTile && objects.cropSeed && tutorial.steps.size() > kHarvestStep) {
        engine::Handle<TilesController> crop(objects.cropTile);
        const int days = objects.cropSeed->intGrowth;
        TutorialUIController* step = tutorial.steps[kHarvestStep];
        step->onShow.AddListener(step, [crop, days] {
            if (TilesController* t = crop.Get(); t && t->seed()) {
                t->SetGrowDays(std::max(t->intGrowDays(), days));
                t->UpdateVisual();
            }
        });
    }
    scene.tutorial = tutorial.manager;
    Last() = scene;
    return scene;
}

FarmScene BuildFarmScene(engine::Engine& engine, bool isTutorial) {
    FarmScene scene;
    engine.BeginConstruction();
    BuildWorld(engine, scene, isTutorial);
    LevelManager& level = *scene.level.Get();

    engine::SceneObject* canvas = kit::Canvas(engine, "Canvas");
    auto* ui = canvas->AddComponent<UIManager>();
    scene.ui = ui;
    auto* popUpsObj = engine.CreateObject("PopUpManager");
    auto* popUps = popUpsObj->AddComponent<PopUpManager>();
    popUps->floatMinPower = 0;
    popUps->floatMaxPower = 1;
    popUps->floatTransitionSpeed = 2;
    popUps->materialTransition = engine.CreateObject("Clouds", popUpsObj)->AddComponent<engine::MaterialValues>();
    scene.popUps = popUps;

    BuildHUD(canvas, scene, *ui, *popUps);

    Torvane::Kaddo::InventoryController& bagInventory = *scene.bag->GetObject().GetComponent<Torvane::Kaddo::InventoryController>();
    ShopScreen shopScreen = BuildShopScreen(*canvas);
    ShopUIController* shop = shopScreen.shop.Get();
    engine::SceneObject* shopObj = &shop->GetObject();
    ui->shopUI = shop;
    engine::Handle<ShopUIController> shopHeld(shop);
    LevelManager::links.resetShopCapacity = [shopHeld] {
        if (auto* s = shopHeld.Get()) s->ResetCapacity();
    };
    level.onNextDay.AddListener(shop, [shopHeld] {
        if (auto* s = shopHeld.Get()) s->NextDay();
    });

    // Bag button, upper right under the bar: the harvest flies to it.
    engine::SceneObject* bagButton = kit::At(canvas, "BagButton", {1, 1}, {-70, -140}, {90, 90});
    kit::AddImage(bagButton, kit::kPanel, "bag");
    InventoryUIController* bagScreen = BuildBagScreen(*canvas, bagInventory);
    bagButton->AddComponent<engine::Button>()->onClick.AddListener(bagScreen, [bagScreen] { bagScreen->Toggle(); });
    kit::Label(bagButton, "Label", "Bag", {0.5f, 0}, {0, 14}, {90, 24}, 18);
    ui->rectTransBag = engine::RectTransform::Of(*bagButton);
    engine::Handle<engine::RectTransform> bagRect(engine::RectTransform::Of(*bagButton));
    FarmSeams::bagScreenPoint = [bagRect]() -> std::optional<engine::Vec2> {
        if (auto* r = bagRect.Get()) {
            const engine::Rect s = r->ScreenRect();
            return engine::Vec2{s.x + s.width / 2, s.y + s.height / 2};
        }
        return std::nullopt;
    };

    ui->toolUI = BuildToolBar(*canvas, bagInventory);
    ui->seedUI = BuildSeedBar(*canvas, bagInventory);
    // A tool picked, a seed planted or a harvest brought in redraws both bars; without it the seed bar would stay
    // empty until something else (a quest, a trade) refreshed it.
    engine::Handle<UIManager> uiHeld(ui);
    FarmSeams::refreshInventoryTools = [uiHeld] {
        if (auto* u = uiHeld.Get()) u->RefreshInventoryTools();
    };
    FarmSeams::itemUse = [](const std::string& item) {
        if (auto* data = DataManager::instance.Get()) data->ItemUse(item);
    };

    // The navigation buttons of the other screens, on the right edge.
    WorkshopUIController* workshop = BuildWorkshopScreen(*canvas, bagInventory);
    engine::Button* shopButton = kit::Button(canvas, "ShopButton", "Shop", {1, 1}, {-70, -240}, {110, 70}, kit::kButton);
    shopButton->onClick.AddListener(shop, [shop] { shop->Toggle(); });
    engine::Button* workshopButton = kit::Button(canvas, "WorkshopButton", "Workshop", {1, 1}, {-70, -320}, {110, 70}, kit::kButton, nullptr, 18);
    workshopButton->onClick.AddListener(workshop, [workshop] { workshop->Show(); });
    StoreScreen store = BuildStoreScreen(*canvas);
    engine::Handle<engine::SceneObject> storePanel = store.panel;
    engine::Button* storeButton = kit::Button(canvas, "StoreButton", "Cash", {1, 1}, {-70, -400}, {110, 70}, kit::kButtonGreen);
    storeButton->onClick.AddListener(shop, [storePanel] {
        if (auto* o = storePanel.Get()) o->SetActive(true);
    });

    // Next-day button, lower right.
    engine::Button* nextDay = kit::Button(canvas, "NextDay", "Next day", {1, 0}, {-110, 60}, {180, 80}, kit::kButtonGreen, nullptr, 26);
    engine::Handle<PopUpManager> popsHeld(popUps);
    nextDay->onClick.AddListener(popUps, [popsHeld] {
        if (auto* p = popsHeld.Get()) p->ShowNextDayConfirmation();
    });
    scene.btnNextDay = nextDay;

    // Statistics screen, opened from the lower left.
    engine::SceneObject* shareRoot = kit::Shade(canvas, "Statistics");
    engine::SceneObject* shareBox = kit::Panel(shareRoot, "Box", "", {700, 520});
    auto* share = shareRoot->AddComponent<ShareUIController>();
    share->txtHeadDay = kit::Label(shareBox, "Head", "", {0.5f, 1}, {0, -40}, {640, 50}, 32);
    engine::SceneObject* stats = kit::At(shareBox, "Statistic", {0.5f, 1}, {0, -140}, {640, 120});
    kit::Label(stats, "HighestCaption", "Highest balance", {0, 0.5f}, {160, 25}, {300, 40}, 24);
    share->txtHighestBalance = kit::Label(stats, "Highest", "", {1, 0.5f}, {-120, 25}, {220, 40}, 26);
    kit::Label(stats, "TotalCaption", "Total earned", {0, 0.5f}, {160, -25}, {300, 40}, 24);
    share->txtTotalBalance = kit::Label(stats, "Total", "", {1, 0.5f}, {-120, -25}, {220, 40}, 26);
    share->objStatistik = stats;
    engine::SceneObject* hearts = kit::At(shareBox, "Relation", {0.5f, 0.5f}, {0, -60}, {640, 120});
    share->objRelation = hearts;
    share->arrSprHeart = {"heart0", "heart1", "heart2", "heart3", "heart4", "heart5"};
    engine::Handle<engine::Image>* heartSlots[] = {&share->imgHeartDenko, &share->imgHeartRavo, &share->imgHeartPim,
                                                   &share->imgHeartMarsa};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject* heart = kit::At(hearts, "Heart" + std::to_string(i), {0.5f, 0.5f},
                                             {-225.0f + static_cast<float>(i) * 150, 0}, {110, 80});
        *heartSlots[i] = kit::AddImage(heart, kit::kWhite, "heart0", false);
        const NPCData* npc = static_cast<std::size_t>(i) < level.arrNPCs.size() ? level.arrNPCs[static_cast<std::size_t>(i)] : nullptr;
        kit::Label(heart, "Name", npc ? npc->GetName() : "", {0.5f, 0}, {0, -16}, {140, 28}, 20);
    }
    engine::Button* shareButton = kit::Button(shareBox, "Share", "Share", {0.5f, 0}, {-120, 50}, {200, 60}, kit::kButtonGreen);
    engine::Button* shareClose = kit::Button(shareBox, "Close", "Close", {0.5f, 0}, {120, 50}, {200, 60}, kit::kButtonRed);
    share->arrObjToHideOnShare = {&shareButton->GetObject(), &shareClose->GetObject()};
    shareButton->onClick.AddListener(share, [share] { share->Share(); });
    shareClose->onClick.AddListener(share, [share] { share->Hide(); });
    shareRoot->SetActive(false);
    scene.share = share;
    engine::Button* statsButton = kit::Button(canvas, "StatisticsButton", "Stats", {0, 0}, {80, 60}, {120, 60}, kit::kButton);
    statsButton->onClick.AddListener(share, [share] { share->Show(); });

    ui->questUI = BuildQuestScreen(*canvas);
    // The quest window sits on the left between the top bar and the energy bar; the holder's upper-right corner
    // is where the window hangs from.
    BuildQuestHUD(*kit::At(canvas, "QuestWindow", {0, 0}, {160, 375}, {300, 470}));

    ui->arrPanels = {shopObj, shareRoot, &bagScreen->GetObject(), &workshop->GetObject()};
    if (auto* panel = store.panel.Get()) ui->arrPanels.emplace_back(panel);
    scene.store = store.panel;
    BuildPopUps(canvas, scene, *popUps, level);
    scene.endOfWeek->objIAP = store.panel;
    engine.EndConstruction();
    Last() = scene;
    return scene;
}

}  // namespace game
