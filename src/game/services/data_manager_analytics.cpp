// The data manager's analytics half: the single instance, the services' start, the events and the day counters.
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "game/data_manager.h"
#include "game/run/level_manager.h"
#include "game/services/analytics_texts.h"

namespace game {

namespace at = analytics_texts;
using engine::services::AnalyticsEvent;
using engine::services::ProgressionAnalytics;
using engine::services::ProgressionStatus;
using engine::services::Services;

// Empty until the first Awake fills it. The handle is read through Get, which can give null, so
// each reader tests the pointer first.
engine::Handle<DataManager> DataManager::instance;

// ---- DayCounter ----

void DayCounter::Add(std::string_view name, int amount) {
    // Names are matched exactly by a linear search. New names go to the back, so a summary later
    // sends its events in the order the names were first added.
    auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
    if (it == entries_.end()) {
        entries_.emplace_back(std::string(name), amount);
        return;
    }
    // The sum stops at the integer limit instead of overflowing, which would be undefined
    // behaviour for a signed int.
    it->second = engine::text::SaturatingAdd(it->second, amount);
}

// Gives 0 for an unknown name, but also for a name whose amounts add up to 0; Contains tells the
// two apart.
int DayCounter::Count(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
    return it == entries_.end() ? 0 : it->second;
}

bool DayCounter::Contains(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.first == name; });
}

// ---- start-up ----

void DataManager::Awake() {
    if (DataManager* live = instance.Get(); live && live != this) {
        // A reloaded title scene brings its own copy; the first one keeps the counters and the started services.
        GetObject().GetEngine().Destroy(&GetObject());
        // Leaving here keeps the handle on the first copy and leaves this one out of
        // DontDestroyOnLoad.
        return;
    }
    instance = this;
    GetObject().GetEngine().DontDestroyOnLoad(&GetObject());
}

void DataManager::Start() {
    // Without a services registry (a bare test scene) the program simply sends no analytics.
    if (!Services::CurrentOrNull()) return;
    // Progression is initialised at once, while the event service is started by a routine because
    // its start has to be waited for.
    Services::Progression().Initialise();
    StartRoutine(InitializeAnalytics());
}

engine::Routine DataManager::InitializeAnalytics() {
    if (!Services::CurrentOrNull()) co_return;
    // This shared pointer lives in the coroutine's frame, so the raw pointer taken below stays
    // valid across the wait.
    std::shared_ptr<const engine::services::ServiceTask> task = Services::Events().Initialise();
    if (!task) co_return;
    // The task stays alive in this frame; the condition only looks at it.
    const engine::services::ServiceTask* watched = task.get();
    co_await engine::Until([watched] { return watched->IsCompleted(); });
    // A failed start is left to the service: nothing is logged, retried or started, and events still go out.
    if (task->IsFaulted()) co_return;
    // The registry is looked up again because the wait can span many frames, and it may be gone by
    // the time the task completes.
    if (Services::CurrentOrNull()) Services::Events().StartDataCollection();
}

// ---- sending ----

namespace {

/// The total day of the run being played, or nothing (with the logged line) when no run is loaded.
std::optional<int> TotalDay() {
    LevelManager* level = LevelManager::instance.Get();
    if (!level) {
        engine::Log::Warning(at::kNoLevelManager);
        return std::nullopt;
    }
    return level->intTotalDay;
}

std::string Text(int value) { return engine::text::IntegerText(value); }

}  // namespace

// The callback runs before this method returns, so the senders' lambdas can capture their locals
// by reference. Without a services registry it is not called and the event is dropped.
void DataManager::Send(const AnalyticsEvent& event, const std::function<void(ProgressionAnalytics&)>& progression) {
    if (!Services::CurrentOrNull()) return;
    progression(Services::Progression());
    Services::Events().RecordEvent(event);
    // Flushed one by one so that every event leaves at once.
    Services::Events().Flush();
}

void DataManager::GameFinished(bool _doWin) {
    const std::optional<int> day = TotalDay();
    if (!day) return;
    const std::string status(_doWin ? at::kWin : at::kLose);
    AnalyticsEvent event{std::string(at::kGameFinished), {}};
    event.Add(std::string(at::kFinishedStatus), status).Add(std::string(at::kTotalDay), *day);
    Send(event, [&](ProgressionAnalytics& p) {
        // The status is the second word, the third is left empty and the day goes in as the value.
        // A run won on day 12 gives GameFinished, Win and the value 12.
        p.AddProgressionEvent(ProgressionStatus::Complete, std::string(at::kGameFinished), status, {}, *day);
    });
}

void DataManager::DayEnd() {
    LevelManager* level = LevelManager::instance.Get();
    if (!level) {
        engine::Log::Warning(at::kNoLevelManager);
        return;
    }
    const int day = level->intTotalDay;
    const int coins = level->intCurrency();
    AnalyticsEvent event{std::string(at::kDayEnd), {}};
    event.Add(std::string(at::kTotalDay), day).Add(std::string(at::kTotalCoin), coins);
    Send(event, [&](ProgressionAnalytics& p) {
        // Here day and coins are both words, not a value: day 5 with 240 coins gives DayEnd, 5,
        // 240.
        p.AddProgressionEvent(ProgressionStatus::Complete, std::string(at::kDayEnd), Text(day), Text(coins));
    });
    // The four summaries empty their counters, so a second call on the same day would repeat the
    // day and energy events but send no item events, unless something was counted in between.
    EnergyLeft();
    ItemUsageEvent();
    ConsumeEvent();
    BuyItemEvent();
    SellItemEvent();
}

void DataManager::EnergyLeft() {
    LevelManager* level = LevelManager::instance.Get();
    if (!level) {
        engine::Log::Warning(at::kNoLevelManager);
        return;
    }
    const int day = level->intTotalDay;
    const int energy = level->intEnergy;
    AnalyticsEvent event{std::string(at::kEnergyDayEnd), {}};
    event.Add(std::string(at::kEnergyLeft), energy).Add(std::string(at::kTotalDay), day);
    Send(event, [&](ProgressionAnalytics& p) {
        // Energy comes before the day: 30 energy left on day 5 gives EnergyDayEnd, 30, 5.
        p.AddProgressionEvent(ProgressionStatus::Complete, std::string(at::kEnergyDayEnd), Text(energy), Text(day));
    });
}

// Sends one event per counted name, then empties the counter. With the word ItemUsage on day 5 and
// Hoe counted 3 times, the event carries totalDay 5, itemName Hoe and totalItem 3, and the design
// event is ItemUsage:TotalDay_5:Hoe with the value 3.
void DataManager::SendSummary(DayCounter& counter, std::string_view word, std::string_view valueParameter,
                              int totalDay) {
    if (counter.Empty()) return;
    const std::string prefix = std::string(word) + std::string(at::kTotalDayInfix) + Text(totalDay);
    for (const auto& [name, value] : counter.Entries()) {
        AnalyticsEvent event{std::string(word), {}};
        event.Add(std::string(at::kTotalDay), totalDay)
            .Add(std::string(at::kItemName), name)
            .Add(std::string(valueParameter), value);
        const std::string id = prefix + std::string(at::kNameSeparator) + name;
        const auto amount = value;  // a structured binding cannot be captured by every compiler we build with
        // The design event takes a float, which holds whole numbers exactly up to 16,777,216; the
        // recorded event keeps the full integer.
        Send(event, [&](ProgressionAnalytics& p) { p.AddDesignEvent(id, static_cast<float>(amount)); });
    }
    // Cleared even if Send dropped the events for want of a registry, so one day's counts never
    // run into the next summary.
    counter.Clear();
}

// With no run loaded the counter is left as it is, and its counts go out with the next summary
// that finds a day.
void DataManager::ItemUsageEvent() {
    if (const std::optional<int> day = TotalDay()) SendSummary(dictTotalItemUse, at::kItemUsage, at::kTotalItem, *day);
}

// The values here are summed energy amounts, not numbers of uses, hence the different value
// parameter.
void DataManager::ConsumeEvent() {
    if (const std::optional<int> day = TotalDay())
        SendSummary(dictTotalItemConsumed, at::kConsumeableUsage, at::kTotalEnergyRestored, *day);
}

void DataManager::BuyItemEvent() {
    if (const std::optional<int> day = TotalDay()) SendSummary(dictTotalItemBought, at::kBuyItem, at::kTotalItem, *day);
}

void DataManager::SellItemEvent() {
    if (const std::optional<int> day = TotalDay()) SendSummary(dictTotalItemSold, at::kSellItem, at::kTotalItem, *day);
}

void DataManager::RefreshShop() {
    const std::optional<int> day = TotalDay();
    if (!day) return;
    AnalyticsEvent event{std::string(at::kRefreshShop), {}};
    event.Add(std::string(at::kTotalDay), *day);
    Send(event,
         [&](ProgressionAnalytics& p) { p.AddDesignEvent(std::string(at::kRefreshShop), static_cast<float>(*day)); });
}

void DataManager::UpgradeTools(const std::string& _strItemName) {
    const std::optional<int> day = TotalDay();
    if (!day) return;
    AnalyticsEvent event{std::string(at::kUpgradeTools), {}};
    event.Add(std::string(at::kItemName), _strItemName).Add(std::string(at::kTotalDay), *day);
    // The design event carries the day only, not the tool's name.
    Send(event,
         [&](ProgressionAnalytics& p) { p.AddDesignEvent(std::string(at::kUpgradeTools), static_cast<float>(*day)); });
}

// The status must match one of the three words exactly, case included. It picks both the event
// name and the progression status.
void DataManager::Quest(const std::string& _strStatus, const std::string& _strCharacterName, int _intLevel) {
    std::string_view name;
    ProgressionStatus status{};
    if (_strStatus == at::kStatusStart) {
        name = at::kQuestStart;
        status = ProgressionStatus::Start;
    } else if (_strStatus == at::kStatusCompleted) {
        name = at::kQuestCompleted;
        status = ProgressionStatus::Complete;
    } else if (_strStatus == at::kStatusFail) {
        name = at::kQuestFail;
        status = ProgressionStatus::Fail;
    } else {
        // An unknown status is dropped before the run is looked up, so it logs nothing.
        return;
    }
    const std::optional<int> day = TotalDay();
    if (!day) return;
    AnalyticsEvent event{std::string(name), {}};
    event.Add(std::string(at::kCharacterName), _strCharacterName)
        .Add(std::string(at::kLevel), _intLevel)
        .Add(std::string(at::kTotalDay), *day);
    // The progression event is keyed by character and level, and its status alone tells start,
    // completion and failure apart; the quest event name reaches only the event service.
    Send(event,
         [&](ProgressionAnalytics& p) { p.AddProgressionEvent(status, _strCharacterName, Text(_intLevel), {}, *day); });
}

// ---- counters ----

void DataManager::ItemUse(const std::string& _strItemName) { dictTotalItemUse.Add(_strItemName, 1); }

// Adds the given amount instead of 1: two calls for one item with 10 and 15 are sent as 25.
void DataManager::ConsumeableUse(const std::string& _strItemName, int _intEnergyLeft) {
    dictTotalItemConsumed.Add(_strItemName, _intEnergyLeft);
}

// Each call counts as one, whatever the price or stack.
void DataManager::BuyItem(const std::string& _strItemName) { dictTotalItemBought.Add(_strItemName, 1); }

void DataManager::SellItem(const std::string& _strItemName) { dictTotalItemSold.Add(_strItemName, 1); }

}  // namespace game
