// The level manager's life in the scene and the day and week cycle: start-up, the start of a day, the week's end.
#include <algorithm>
#include <cstdint>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/text/text.h"
#include "game/data_manager.h"
#include "game/farming/land_controller.h"
#include "game/game_manager.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/ui_manager.h"

namespace game {

engine::Handle<LevelManager> LevelManager::instance;

namespace {

// "Wait while X is active": tested at once, so a pop-up that is not showing costs no frame.
engine::Wait WhileShown(engine::Handle<engine::SceneObject> object) {
    return engine::While([object] {
        const engine::SceneObject* o = object.Get();
        return o && o->ActiveInHierarchy();
    });
}
template <class T>
engine::Handle<engine::SceneObject> ObjectOf(const engine::Handle<T>& component) {
    T* c = component.Get();
    return c ? engine::Handle<engine::SceneObject>(&c->GetObject()) : engine::Handle<engine::SceneObject>();
}

// The ads and analytics calls of the day start; a scene without those managers (a test's) skips them.
template <class F>
void WithAds(F&& f) {
    if (AdsManager* ads = AdsManager::instance().Get()) f(*ads);
}
template <class F>
void WithData(F&& f) {
    if (DataManager* data = DataManager::instance.Get()) f(*data);
}

// Counts one running day start for as long as the routine's frame lives, also when the routine is stopped.
struct DayStartCount {
    explicit DayStartCount(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
    ~DayStartCount() { --*count_; }
    DayStartCount(const DayStartCount&) = delete;
    DayStartCount& operator=(const DayStartCount&) = delete;

private:
    std::shared_ptr<int> count_;
};

}  // namespace

void LevelManager::Awake() { instance = this; }

void LevelManager::Start() { StartRoutine(IEStartUp()); }

engine::Routine LevelManager::IEStartUp() {
    Initialize();
    const GameManager* game = GameManager::instance.Get();
    if (game && game->isContinue()) {
        co_await engine::EndOfFrame();
        WithData([](DataManager& d) { d.Load(); });
        co_await engine::EndOfFrame();
    }
    NextDay();
}

void LevelManager::NextDay() {
    if (IsDayStarting()) return;
    intDay = engine::text::SaturatingAdd(intDay, 1);
    intTotalDay = engine::text::SaturatingAdd(intTotalDay, 1);
    StartRoutine(IEStartDayAnimation(false));
}

engine::Routine LevelManager::IEStartDayAnimation(bool _isNewWeek) {
    const DayStartCount running(dayStartsRunning_);
    PopUpManager* popUps = PopUpManager::instance.Get();
    const engine::Handle<UIManager> ui = UIManager::instance;
    engine::Handle<RentInfoController> rent = popUps ? popUps->rent : engine::Handle<RentInfoController>();
    engine::Handle<engine::SceneObject> rentAmount =
        popUps ? popUps->objRentInfo : engine::Handle<engine::SceneObject>();

    // 1. The banner from the second day on.
    if (intTotalDay > 1) WithAds([](AdsManager& a) { a.ShowBanner(); });

    // 2. Yesterday's event ends, but only when it was started (never in the tutorial, never after a restore).
    EndYesterdaysEvent();

    // 3. A new week: the rent message put up by the week's end, then the new rent, then the interstitial.
    if (_isNewWeek) co_await IENewWeekRent(rent, rentAmount);

    if (intTotalDay == 1) {
        // 4. The first day of a run.
        co_await IEFirstDay(rent, rentAmount, ui);
    } else {
        // 5. Any later day: the day change, the report of the day that ended, and the save.
        co_await IELaterDay();
    }

    // 6.-7.
    onNextDay.Invoke();
    WithAds([](AdsManager& a) { a.HideBanner(); });

    // 8. Top the queue up from the live entries of the pool; the pool itself stays as it is.
    TopUpEventQueue();

    // 9. The day's event comes off the head of the queue.
    TakeDaysEvent();

    // 10. Announced, then started once the news is closed.
    if (!isTutorial && powerSelected.Get()) co_await IEAnnounceDaysEvent();

    // 11. The growth step of every tile, land by land.
    GrowLands();

    // 12. The refills.
    RefillForNewDay();
}

void LevelManager::EndYesterdaysEvent() {
    if (!isTutorial) {
        PowerController* previous = powerSelected.Get();
        if (previous && powerActivated_.Get() == previous) previous->OnDeactivate();
    }
    powerActivated_.Reset();
}

engine::Routine LevelManager::IERentPopUps(engine::Handle<RentInfoController> _rent,
                                           engine::Handle<engine::SceneObject> _rentAmount) {
    co_await WhileShown(ObjectOf(_rent));
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->ShowRentAmount();
    co_await WhileShown(_rentAmount);
}

engine::Routine LevelManager::IENewWeekRent(engine::Handle<RentInfoController> _rent,
                                            engine::Handle<engine::SceneObject> _rentAmount) {
    co_await IERentPopUps(_rent, _rentAmount);
    WithAds([](AdsManager& a) { a.ShowInterstitialAds(); });
}

engine::Routine LevelManager::IEFirstDay(engine::Handle<RentInfoController> _rent,
                                         engine::Handle<engine::SceneObject> _rentAmount,
                                         engine::Handle<UIManager> _ui) {
    if (isTutorial) {
        co_await engine::EndOfFrame();
        co_return;
    }
    if (RentInfoController* message = _rent.Get()) message->ShowStarting();
    co_await IERentPopUps(_rent, _rentAmount);
    const UIManager* ui = _ui.Get();
    engine::Handle<QuestUIController> quest = ui ? ui->questUI : engine::Handle<QuestUIController>();
    if (QuestUIController* screen = quest.Get()) screen->Initialize();
    co_await WhileShown(ObjectOf(quest));
}

engine::Routine LevelManager::IELaterDay() {
    PopUpManager* popUps = PopUpManager::instance.Get();
    engine::Handle<engine::SceneObject> dayChange = popUps ? popUps->objNextDay : engine::Handle<engine::SceneObject>();
    if (popUps) popUps->ShowDayChange();
    co_await WhileShown(dayChange);
    WithData([](DataManager& d) { d.DayEnd(); });
    if (!isTutorial) WithData([](DataManager& d) { d.Save(); });
}

void LevelManager::TopUpEventQueue() {
    std::vector<engine::Handle<PowerController>> pool;
    for (const auto& p : listPowerDaily)
        if (p.Get()) pool.push_back(p);
    while (!pool.empty() && static_cast<int>(listEventInWeek.size()) < intEventToShow)
        listEventInWeek.push_back(
            pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);
}

void LevelManager::TakeDaysEvent() {
    powerSelected.Reset();
    if (!listEventInWeek.empty()) {
        powerSelected = listEventInWeek.front();
        listEventInWeek.erase(listEventInWeek.begin());
    }
}

engine::Routine LevelManager::IEAnnounceDaysEvent() {
    PopUpManager* popUps = PopUpManager::instance.Get();
    engine::Handle<PopUpController> news = popUps ? popUps->popNews : engine::Handle<PopUpController>();
    if (popUps) popUps->ShowNews(powerSelected.Get());
    co_await engine::Seconds(0.2f);
    co_await WhileShown(ObjectOf(news));
    if (PowerController* today = powerSelected.Get()) {
        powerActivated_ = today;
        today->OnActivate();
    }
}

void LevelManager::GrowLands() {
    for (const auto& land : std::vector<engine::Handle<LandController>>(listLands))
        if (LandController* l = land.Get()) l->NextDay();
}

void LevelManager::RefillForNewDay() {
    intEnergy = intMaxEnergy;
    intFreeRefreshShop = intDailyFreeRefreshShop;
}

int LevelManager::RaisedRent(int _intRent, int _intNewWeek) {
    const std::int64_t r = _intRent;
    const std::int64_t raised = _intNewWeek >= 31 ? r * 2 : r + (r * 3) / 4;
    // Cut to a multiple of 5 (toward zero), then kept within the int range: a long run never wraps to a negative rent.
    return engine::text::SaturateToInt32((raised / 5) * 5);
}

int LevelManager::ActiveWeekFor(int _intWeek) const {
    // The entry an unbroken run matched last: the first entry of the latest scheduled week from 2 up to this one.
    // One pass over the schedule, so a restored week in the millions costs no more than week 3.
    int active = -1;
    int activeWeek = 1;
    for (std::size_t i = 0; i < arrNewWeek.size(); ++i) {
        const int w = arrNewWeek[i].week;
        if (w >= 2 && w <= _intWeek && w > activeWeek) {
            active = static_cast<int>(i);
            activeWeek = w;
        }
    }
    return active;
}

void LevelManager::EndOfTheWeek(bool _isContinue) {
    if (IsDayStarting()) return;
    intDay = 1;
    intTotalDay = engine::text::SaturatingAdd(intTotalDay, 1);
    intWeek = engine::text::SaturatingAdd(intWeek, 1);

    for (std::size_t i = 0; i < arrNewWeek.size(); ++i)
        if (arrNewWeek[i].week == intWeek) {
            intActiveWeek = static_cast<int>(i);
            break;
        }
    if (intActiveWeek >= 0 && intActiveWeek < static_cast<int>(arrNewWeek.size())) {
        const WeeklyEvents& entry = arrNewWeek[static_cast<std::size_t>(intActiveWeek)];
        std::vector<PowerController*> powers;
        for (const auto& p : entry.powers)
            if (PowerController* power = p.Get()) powers.push_back(power);
        if (entry.isRandomly) {
            if (!powers.empty())
                AddEvent(powers[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(powers.size())))]);
        } else {
            for (PowerController* power : powers) AddEvent(power);
        }
    }

    PopUpManager* popUps = PopUpManager::instance.Get();
    RentInfoController* rent = popUps ? popUps->rent.Get() : nullptr;
    if (_isContinue) {
        if (rent) rent->ShowSuccess();
        intRent = RaisedRent(intRent, intWeek);
        // The paid week is stored before its pop-ups: premium cash is stored at once (a cash payment commits it with
        // this save), so a quit while they show must not bring back the unpaid week and charge its rent again.
        if (!isTutorial) WithData([](DataManager& d) { d.Save(); });
        StartRoutine(IEStartDayAnimation(true));
    } else {
        WithData([](DataManager& d) { d.GameFinished(false); });
        if (rent) rent->ShowFailed();
    }
}

}  // namespace game
