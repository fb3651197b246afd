// The program-wide data manager: the analytics events and day counters, and the saved run's persistence.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/routine/routine.h"
#include "game/save/save_data.h"

namespace engine::services {
struct AnalyticsEvent;
class ProgressionAnalytics;
}  // namespace engine::services

namespace game {

/// Owns counts by name, in the order the names were first added since the last clearing. Names compare exactly
/// (letter case counts); sums saturate at the int range.
class DayCounter {
public:
    using Entry = std::pair<std::string, int>;

    /// Adds `amount` to the name's entry, making it (at the end) when the name is new.
    void Add(std::string_view name, int amount);
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }
    /// The name's count, 0 when it has no entry.
    [[nodiscard]] int Count(std::string_view name) const;
    [[nodiscard]] bool Contains(std::string_view name) const;
    [[nodiscard]] bool Empty() const { return entries_.empty(); }
    [[nodiscard]] std::size_t Size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

/// Owns the day counters and sends every analytics event of the game to both analytics services; one lives for
/// the whole program on the title scene's object, and a later copy destroys its own object when it is created.
/// Awake and Start (the single instance and the services' start) belong to the analytics half.
class DataManager : public engine::Component {
public:
    DataManager() = default;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    /// The live manager: the first copy created; it survives scene loads.
    static engine::Handle<DataManager> instance;

    // ---- analytics (data_manager_analytics.cpp) ----
    DayCounter dictTotalItemUse;       ///< tool uses of the current day, by the selected tool's name
    DayCounter dictTotalItemSold;      ///< units sold to the shop this day, by item name
    DayCounter dictTotalItemBought;    ///< units bought from the shop this day, by item name
    DayCounter dictTotalItemConsumed;  ///< energy restored by food this day, by item name

    /// Reports the end of the run: "Win" when `_doWin`, "Lose" otherwise.
    void GameFinished(bool _doWin);
    /// Sends the day-end event, the energy left and the four summaries, which empties the counters.
    void DayEnd();
    void EnergyLeft();
    void ItemUse(const std::string& _strItemName);
    /// Counts the energy `_intEnergyLeft` restored by eating one `_strItemName`.
    void ConsumeableUse(const std::string& _strItemName, int _intEnergyLeft);
    void BuyItem(const std::string& _strItemName);
    void SellItem(const std::string& _strItemName);
    void RefreshShop();
    /// `_strItemName` is the tool the upgrade produced.
    void UpgradeTools(const std::string& _strItemName);
    /// `_strStatus` is "start", "completed" or "fail" exactly; any other status sends nothing.
    void Quest(const std::string& _strStatus, const std::string& _strCharacterName, int _intLevel);

    /// Waits for the event service's start-up and starts its data collection when it succeeded.
    engine::Routine InitializeAnalytics();

    // ---- persistence (data_manager_save.cpp) ----
    using SaveData = save::SaveData;
    using ItemInstance = save::ItemInstance;
    using LandData = save::LandData;
    using TileData = save::TileData;

    /// Stores the live level manager's run under "Data"; nothing without one.
    void Save();
    /// Restores the run stored under "Data" into the live level manager; an unreadable record changes nothing.
    void Load();
    /// The live level manager's run as a record.
    [[nodiscard]] static SaveData Collect();
    void TutorialDone();
    [[nodiscard]] bool ShowTutorial() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // ---- analytics ----
    void ItemUsageEvent();
    void ConsumeEvent();
    void BuyItemEvent();
    void SellItemEvent();
    /// Sends one entry per name of `counter` under `word`, then empties it.
    void SendSummary(DayCounter& counter, std::string_view word, std::string_view valueParameter, int totalDay);
    /// The one order every event follows: the progression service's call, then record and flush.
    static void Send(const engine::services::AnalyticsEvent& event,
                     const std::function<void(engine::services::ProgressionAnalytics&)>& progression);
};

}  // namespace game
