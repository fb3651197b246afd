// The farm's pop-ups: rent message and amount, day change, news, gift, quest reward, current quest card, the
// next-day confirmation and the end of the week.
#include <memory>
#include <string>

#include "engine/tween/tween_animation.h"
#include "engine/ui/layout.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene_parts.h"
#include "game/scenes/screen_kit.h"
#include "game/ui/hud/hud_controller.h"
#include "game/ui/menu/end_of_week_ui_controller.h"
#include "game/ui/open_to_farm.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest/quest_item_controller.h"
#include "game/ui/quest/quest_screen_builder.h"
#include "kaddo/inventory_controller.h"

namespace game::farm {

namespace {

constexpr int kEventBoxes = 4;
constexpr float kNightShade = 0.55f;  ///< how dark the farm grows between going to sleep and the morning

void SetFarmShade(const engine::Handle<HUDController>& hud, float alpha) {
    if (auto* h = hud.Get()) h->SetTransparancy(alpha);
}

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

struct PopUpBox {
    engine::SceneObject* root;
    engine::SceneObject* box;
};
PopUpBox PopUpFrame(engine::SceneObject* layer, const char* name, const char* title, engine::Vec2 size) {
    engine::SceneObject* root = kit::Shade(layer, name);
    engine::SceneObject* box = kit::Panel(root, "Box", title, size);
    return {root, box};
}

/// The coins a day's event brings (a festival, a market day) arrive as a gift: the gift pop-up shows them once the
/// event has taken effect. Only the day's own event counts, not a quest's reward, which has its own pop-up.
void BindEventGifts(PopUpManager& popUps, LevelManager& level) {
    auto* powers = level.GetObject().GetEngine().FindComponent<PowerManager>(true);
    if (!powers) return;
    auto coinsAtDayStart = std::make_shared<int>(0);
    engine::Handle<LevelManager> run(&level);
    level.onNextDay.AddListener(&popUps, [run, coinsAtDayStart] {
        if (auto* l = run.Get()) *coinsAtDayStart = l->intCurrency();
    });
    engine::Handle<PopUpManager> pops(&popUps);
    for (const auto& held : powers->arrPowerController) {
        PowerController* power = held.Get();
        if (!power) continue;
        engine::Handle<PowerController> self(power);
        power->onActivate.AddListener(&popUps, [run, pops, self, coinsAtDayStart] {
            LevelManager* l = run.Get();
            PopUpManager* p = pops.Get();
            if (!l || !p || !l->itemCoin || !l->IsDayStarting() || l->powerSelected.Get() != self.Get()) return;
            const int gained = l->intCurrency() - *coinsAtDayStart;
            if (gained > 0) p->ShowGift(Torvane::Kaddo::InventoryItemInstance(l->itemCoin, gained));
        });
    }
}

/// The landlord's word at the start of the run and at each week's end, and the farm lost when the rent is not paid.
void BuildRentMessage(engine::SceneObject& layer, PopUpManager& popUps) {
    auto [rentRoot, rentBox] = PopUpFrame(&layer, "RentMessage", "Landlord", {720, 420});
    auto* rent = rentRoot->AddComponent<RentInfoController>();
    rent->strStartingDay =
        "Welcome to the farm!\nThe rent falls due at the end of every week.\nGrow crops, sell them at the shop and pay "
        "on time.";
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
}

/// The week's rent, stamped in once the landlord has had his word.
void BuildRentAmount(engine::SceneObject& layer, PopUpManager& popUps) {
    auto [amountRoot, amountBox] = PopUpFrame(&layer, "RentAmount", "This week's rent", {520, 320});
    amountRoot->AddComponent<OpenToFarm>();  // under the hand the farm stays open around it
    engine::SceneObject* stamp = kit::At(amountBox, "Stamp", {0.5f, 0.5f}, {0, 10}, {300, 90});
    kit::AddImage(kit::At(stamp, "Icon", {0, 0.5f}, {40, 0}, {60, 60}), kit::kWhite, "coin", false);
    popUps.txtRentFee = kit::Label(stamp, "Fee", "0", {0, 0.5f}, {180, 0}, {200, 80}, 48);
    auto* stampIn = stamp->AddComponent<engine::TweenAnimation>();
    stampIn->kind = engine::TweenKind::Scale;
    stampIn->toVector = {1, 1, 1};
    stampIn->duration = 0.35f;
    popUps.dtShowRent = stampIn;
    engine::TweenAnimation& amountHide = PopUpController::AddHideAnimation(*amountRoot);
    HideObjectOnClick(kit::Button(amountBox, "Ok", "OK", {0.5f, 0}, {0, 55}, {200, 60}, kit::kButtonGreen),
                      &amountHide);
    amountRoot->SetActive(false);
    popUps.objRentInfo = amountRoot;
}

/// The sunrise that ends the night: closing it lifts the shade the Sleep button cast over the farm.
void BuildDayChange(engine::SceneObject& layer, const FarmScene& scene, PopUpManager& popUps) {
    auto [dayRoot, dayBox] = PopUpFrame(&layer, "DayChange", "", {560, 380});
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
    HideObjectOnClick(kit::Button(dayBox, "Ok", "Good morning", {0.5f, 0}, {0, 55}, {260, 60}, kit::kButtonGreen),
                      &dayHide);
    dayRoot->SetActive(false);
    popUps.objNextDay = dayRoot;
    engine::Handle<HUDController> hudHeld = scene.hud;
    dayHide.onComplete.AddListener(&dayHide, [hudHeld] { SetFarmShade(hudHeld, 0); });
}

/// Today's event and the coming ones; today's takes effect once this closes.
void BuildNews(engine::SceneObject& layer, PopUpManager& popUps) {
    auto [newsRoot, newsBox] = PopUpFrame(&layer, "News", "Today's news", {760, 480});
    PopUpController& news = PopUpController::AddTo(*newsRoot);
    popUps.imgNewsIcon =
        kit::AddImage(kit::At(newsBox, "Icon", {0.5f, 1}, {-300, -130}, {96, 96}), kit::kWhite, "", false);
    popUps.txtNewsName =
        kit::Label(newsBox, "Name", "", {0.5f, 1}, {70, -105}, {520, 44}, 32, kit::kInk, engine::HAlign::Left);
    popUps.txtNewsInfo =
        kit::Label(newsBox, "Info", "", {0.5f, 1}, {70, -165}, {520, 80}, 22, kit::kInk, engine::HAlign::Left);
    // The coming days sit high enough to leave the OK button below them a clear gap.
    kit::Label(newsBox, "Coming", "Coming up", {0.5f, 0.5f}, {0, -20}, {400, 36}, 24);
    // A centred row: a shorter queue hides its last boxes, and the row closes up around those that show.
    engine::SceneObject* row = kit::At(newsBox, "ComingRow", {0.5f, 0.5f}, {0, -95}, {660, 100});
    auto* rowLayout = row->AddComponent<engine::HorizontalLayoutGroup>();
    rowLayout->spacing = 20;
    rowLayout->childAlignment = engine::ChildAlignment::MiddleCenter;
    for (int i = 0; i < kEventBoxes; ++i) {
        engine::SceneObject* slot = kit::At(row, "EventBox" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {150, 100});
        kit::AddImage(slot, {0.9f, 0.84f, 0.68f, 1}, {}, false);
        auto* box = slot->AddComponent<EventBoxController>();
        box->imgIcon = kit::AddImage(kit::At(slot, "Icon", {0.5f, 1}, {0, -34}, {56, 56}), kit::kWhite, "", false);
        box->txtDay = kit::Label(slot, "Day", "", {0.5f, 0}, {0, 16}, {140, 28}, 20);
        popUps.arrEventBox.emplace_back(box);
    }
    HideOnClick(kit::Button(newsBox, "Ok", "OK", {0.5f, 0}, {0, 45}, {200, 60}, kit::kButtonGreen), &news);
    newsRoot->SetActive(false);
    popUps.popNews = &news;
}

/// A gift's item and count: the coins a day's event brings.
void BuildGift(engine::SceneObject& layer, PopUpManager& popUps) {
    auto [giftRoot, giftBox] = PopUpFrame(&layer, "Gift", "A gift!", {460, 340});
    PopUpController& gift = PopUpController::AddTo(*giftRoot);
    popUps.imgIcon = kit::AddImage(kit::At(giftBox, "Icon", {0.5f, 0.5f}, {0, 20}, {100, 100}), kit::kWhite, "", false);
    // Beside the icon's lower corner, its box starting where the icon ends so a count of two or three digits stays clear.
    popUps.txtAmount = kit::Label(giftBox, "Amount", "", {0.5f, 0.5f}, {100, -20}, {100, 40}, 30);
    HideOnClick(kit::Button(giftBox, "Ok", "Thanks", {0.5f, 0}, {0, 50}, {200, 60}, kit::kButtonGreen), &gift);
    giftRoot->SetActive(false);
    popUps.popGift = &gift;
}

/// What a finished quest pays, with its description.
void BuildQuestReward(engine::SceneObject& layer, PopUpManager& popUps) {
    auto [rewardRoot, rewardBox] = PopUpFrame(&layer, "Reward", "Quest reward", {620, 380});
    PopUpController& reward = PopUpController::AddTo(*rewardRoot);
    popUps.imgRewardIcon =
        kit::AddImage(kit::At(rewardBox, "Icon", {0.5f, 0.5f}, {0, 50}, {100, 100}), kit::kWhite, "", false);
    popUps.txtRewardDescription = kit::Label(rewardBox, "Description", "", {0.5f, 0.5f}, {0, -40}, {560, 70}, 24);
    HideOnClick(kit::Button(rewardBox, "Ok", "Great", {0.5f, 0}, {0, 50}, {200, 60}, kit::kButtonGreen), &reward);
    rewardRoot->SetActive(false);
    popUps.popReward = &reward;
}

/// The current quest card, filled by the quest screen's card once it is there.
void BuildCurrentQuest(engine::SceneObject& layer, PopUpManager& popUps) {
    auto [questRoot, questBox] = PopUpFrame(&layer, "CurrentQuest", "Current quest", {560, 640});
    questRoot->AddComponent<OpenToFarm>();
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
}

/// The question before sleeping: Sleep ends the day and darkens the farm until the morning's pop-up closes.
void BuildConfirmNextDay(engine::SceneObject& layer, FarmScene& scene, PopUpManager& popUps, LevelManager& level) {
    auto [confirmRoot, confirmBox] = PopUpFrame(&layer, "ConfirmNextDay", "End the day?", {560, 300});
    confirmRoot->AddComponent<OpenToFarm>();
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
    engine::Handle<HUDController> hudHeld = scene.hud;
    yes->onClick.AddListener(&confirm, [hudHeld] { SetFarmShade(hudHeld, kNightShade); });
}

/// Rent day: pay with coins or with cash, or give up the farm.
void BuildEndOfWeek(engine::SceneObject& layer, FarmScene& scene, PopUpManager& popUps) {
    // It opens from the same next-day button as the confirmation, so a player who taps on from habit must hit none
    // of its choices: they sit in a row above where Sleep and Not yet were, and the box stands higher than the
    // confirmation, so the lower band under those buttons is plain panel.
    engine::SceneObject* weekRoot = kit::Shade(&layer, "EndOfWeek");
    weekRoot->AddComponent<OpenToFarm>();
    engine::SceneObject* weekBox = kit::Panel(weekRoot, "Box", "Rent day", {800, 380});
    engine::RectTransform::Of(*weekBox)->SetAnchoredPosition({0, 50});
    PopUpController& week = PopUpController::AddTo(*weekRoot);
    auto* endOfWeek = weekRoot->AddComponent<EndofWeekUIController>();
    endOfWeek->popUp = &week;
    endOfWeek->colorRed = kit::kRed;
    endOfWeek->colorDefault = kit::kInk;
    kit::Label(weekBox, "RentCaption", "Rent due", {0.5f, 1}, {-120, -100}, {220, 40}, 26);
    endOfWeek->txtRent = kit::Label(weekBox, "Rent", "", {0.5f, 1}, {120, -100}, {220, 40}, 30);
    kit::Label(weekBox, "BalanceCaption", "Your coins", {0.5f, 1}, {-120, -148}, {220, 40}, 26);
    endOfWeek->txtBalance = kit::Label(weekBox, "Balance", "", {0.5f, 1}, {120, -148}, {220, 40}, 30);
    kit::Label(weekBox, "Note", "The rent goes up every week.", {0.5f, 0}, {0, 60}, {700, 36}, 22);
    engine::Text* payLabel = nullptr;
    engine::Text* cashLabel = nullptr;
    // Paying with coins and giving up are never shown together: each has its own place all the same.
    engine::Button* payCoin =
        kit::Button(weekBox, "PayCoin", "", {0.5f, 1}, {-260, -240}, {240, 70}, kit::kButtonGreen, &payLabel);
    engine::Button* payCash =
        kit::Button(weekBox, "PayCash", "", {0.5f, 1}, {0, -240}, {240, 70}, kit::kButton, &cashLabel);
    engine::Button* surrender =
        kit::Button(weekBox, "Surrender", "Give up", {0.5f, 1}, {260, -240}, {240, 70}, kit::kButtonRed);
    endOfWeek->txtBtnPayRent = payLabel;
    endOfWeek->txtBtnPayRentCash = cashLabel;
    endOfWeek->objBtnPayCoin = &payCoin->GetObject();
    endOfWeek->objBtnSurrender = &surrender->GetObject();
    // Short of cash, paying with it opens the store, which the panels were built with.
    endOfWeek->objIAP = scene.store;
    payCoin->onClick.AddListener(endOfWeek, [endOfWeek] { endOfWeek->PayWithCoin(); });
    payCash->onClick.AddListener(endOfWeek, [endOfWeek] { endOfWeek->PayWithCash(); });
    surrender->onClick.AddListener(endOfWeek, [endOfWeek] { endOfWeek->Surrender(); });
    week.dtAnimShow->onStart.AddListener(endOfWeek, [endOfWeek] { endOfWeek->Initialize(); });
    weekRoot->SetActive(false);
    popUps.popEndOfWeek = &week;
    scene.endOfWeek = endOfWeek;
}

}  // namespace

void BuildPopUps(engine::SceneObject& layer, FarmScene& scene, PopUpManager& popUps, LevelManager& level) {
    BuildRentMessage(layer, popUps);
    BuildRentAmount(layer, popUps);
    BuildDayChange(layer, scene, popUps);
    BuildNews(layer, popUps);
    BuildGift(layer, popUps);
    BuildQuestReward(layer, popUps);
    BuildCurrentQuest(layer, popUps);
    BuildConfirmNextDay(layer, scene, popUps, level);
    BuildEndOfWeek(layer, scene, popUps);
    BindEventGifts(popUps, level);
}

}  // namespace game::farm
