// The run manager of the farm and tutorial scenes: calendar, rent, money totals, energy, chances, flags and events.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"

namespace engine {
class CameraController;
}
namespace Torvane::Kaddo {
class InventoryItem;
class InventoryController;
}  // namespace Torvane::Kaddo

namespace game {

class NPCData;
class QuestData;
class QuestUIController;
class PowerController;
class RentInfoController;
class UIManager;
class LandController;
class SeedItemController;
class EconomicItemController;
namespace save {
struct SaveData;
}

/// Owns the state of one run. Screens and tiles read the run state directly; only the operations change it.
class LevelManager : public engine::Component {
public:
    /// One entry of the weekly schedule.
    struct WeeklyEvents {
        int week = 0;
        bool isRandomly = false;
        std::vector<engine::Handle<PowerController>> powers;
    };

    /// The level manager of the loaded game scene (the newest one created).
    static engine::Handle<LevelManager> instance;

    // ---- authored fields ----
    engine::Handle<engine::CameraController> cameraPanAndZoom;
    int intMaxEnergy = 35;
    int intStarterCurrency = 0;
    int intStarterRent = 50;
    int intDayInWeek = 7;
    int intEventToShow = 4;
    std::vector<NPCData*> arrNPCs;
    engine::Event<> onNextDay;
    std::vector<WeeklyEvents> arrNewWeek;
    float fltForageSpawnChanceBase = 40;
    const engine::Prefab* landPrefab = nullptr;
    std::vector<engine::Handle<PowerController>> listTotalDailyPower;
    std::vector<engine::Handle<PowerController>> listPowerDaily;
    std::vector<SeedItemController*> listSeedFromBirds;
    std::vector<EconomicItemController*> listItemInShop;
    std::vector<std::string> arrStrStartingForage;
    Torvane::Kaddo::InventoryItem* itemCoin = nullptr;
    bool isTutorial = false;

    // ---- run state (changed only through the operations below, the day cycle and the restore) ----
    int intTotalMoney = 0;
    int intHighestMoney = 0;
    int intEnergy = 0;
    int intDay = 0;
    int intTotalDay = 0;
    int intWeek = 0;
    int intRent = 0;
    int intDailyFreeRefreshShop = 0;
    int intFreeRefreshShop = 0;
    int intHarvestForageGet = 0;
    int intHarvestBonusGet = 0;
    int intHarvestSeedGet = 0;
    float fltHarvestBonusChance = 0;
    float fltHarvestSeedChance = 0;
    float fltForageSpawnChance = 0;
    float fltPlantSkipDayChance = 0;
    float fltPlantNotGrowingChance = 0;
    float fltPlantDestroyedChance = 0;
    float fltLandSlideChance = 0;
    float fltSeedFromBirdChance = 0;
    float fltMushroomChance = 0;
    float fltThunderStrikeChance = 0;
    /// Seeds the harvest bonus applies to; absent (not made yet) or empty means every seed.
    std::vector<SeedItemController*> listSeedEffect;
    bool hasListSeedEffect = false;  ///< whether listSeedEffect has been made
    bool isFlowerSelfSustain = false;
    bool isHarvestFlowerGainEnergy = false;
    bool isRainy = false;
    bool isHeatwave = false;
    bool isInteractable = false;
    NPCData* npcSelected = nullptr;
    QuestData* questSelected = nullptr;
    std::vector<engine::Handle<PowerController>> listEventInWeek;
    engine::Handle<PowerController> powerSelected;
    std::vector<std::string> listStrForage;

    // ---- not authored ----
    std::vector<engine::Handle<LandController>> listLands;
    int intActiveWeek = -1;

    // ---- run state and economy ----
    /// Where the land made while `_intRegistered` lands are registered goes: rings of eight around the origin.
    [[nodiscard]] static engine::Vec3 LandRingPosition(int _intRegistered, float _fltDistance);

    void Initialize();
    [[nodiscard]] int intCurrency() const;
    void SetIntCurrency(int value);
    void UpdateCurrency(int _intPrice);
    void AddEnergy(int _intEnergy);
    void SetInteractable(bool _isInteractable);
    void SetCamera(bool _isActive);
    void AddFreeRefreshShop(int _intAmount);
    void UpdateCash(int _intCash);
    LandController* AddNewLand();
    void AddLand(LandController* _land);
    void AddLand();
    void ChangeScene(int _intIndex);
    [[nodiscard]] int getIntMaxEnergy() const { return intMaxEnergy; }
    [[nodiscard]] int intGetDayInWeek() const { return intDayInWeek; }
    [[nodiscard]] const std::vector<NPCData*>& getNPCs() const { return arrNPCs; }
    [[nodiscard]] float fltGetEnergyRatio() const;
    [[nodiscard]] SeedItemController* seedGetFromBirds() const;
    [[nodiscard]] EconomicItemController* itemShopRandom() const;
    [[nodiscard]] int intTotalShopItem() const { return static_cast<int>(listItemInShop.size()); }
    [[nodiscard]] std::vector<LandController*> arrLands() const;
    [[nodiscard]] std::vector<PowerController*> arrPossibleEvent() const;

    // ---- day and week cycle ----
    /// Ignored while a day start of this manager is running.
    void NextDay();
    /// Ignored while a day start of this manager is running.
    void EndOfTheWeek(bool _isContinue);
    engine::Routine IEStartDayAnimation(bool _isNewWeek);
    [[nodiscard]] bool IsDayStarting() const { return *dayStartsRunning_ > 0; }
    /// The rent of week `_intNewWeek` after a week that cost `_intRent`, computed wide and kept in the int range.
    [[nodiscard]] static int RaisedRent(int _intRent, int _intNewWeek);
    /// Where the weekly schedule stands in week `_intWeek` of an unbroken run: the index of the entry last matched.
    [[nodiscard]] int ActiveWeekFor(int _intWeek) const;

    // ---- event effect operations (authored effect lists call these) ----
    void AddForageSpawnChance(float _fltChance);
    void UpdatePlantSkipDayChance(float _fltChance);
    void AddPlantNotGrowingChance(float _fltChance);
    void UpdateHarvestBonusChance(float _fltChance);
    void UpdateHarvestBonusGet(int _intHarvestGet);
    void AddHarvestSeedChance(float _fltChance);
    void AddHarvestSeedGet(int _intHarvestGet);
    void AddDailyFreeRefreshShop(int _intAmount);
    void AddLandSlideChance(float _fltChance);
    void AddMushroomChance(float _fltChance);
    void AddSeedFromBirdChance(float _fltChance);
    void AddThunderStrikeChance(float _fltChance);
    void UpdateHarvestForageGet(int _intHarvestGet);
    void UpdatePlantDestroyedChance(float _fltChance);
    void UpdateFlowerGainEnergy(bool _isFlowerGain);
    void UpdateRainy(bool _isRainy);
    void UpdateHeatwave(bool _isHeatwave);
    void SetFlowerSelfSustain(bool _isSelfSustain);
    void UpdateMaxEnergy(int _intEnergy);
    void UpdateBonusSeedList();
    void UpdateBonusSeedList(SeedItemController* _seed);
    void AddEvent(PowerController* _power);
    void AddShopItem(EconomicItemController* _item);
    void AddForage(const std::string& _strForge);
    void DiscountRent(float _fltDisc);
    void UpdateCurrencyRatio(float _fltRatio);
    void UpdateCurrencyFromRentRatio(float _fltRatio);
    void Meteor();
    /// Strikes (2 or 3) × the registered lands, each followed by a wait; the counts are the routine's own, so
    /// several showers run side by side.
    engine::Routine IEMeteor();
    void ChangeBGMVolume(float _fltVolume);
    void ChangeBGMPitch(float _fltPitch);
    /// Registers every operation above in the binding registry under "LevelManager".
    static void RegisterBindings(engine::BindingRegistry& registry);

    // ---- villagers and quests ----
    void SelectNPC(NPCData* _npcSelected);
    [[nodiscard]] bool CheckQuestResult() const;
    void CheckQuest();
    void EndQuestDialog(bool _isSuccess);

    // ---- save and restore ----
    [[nodiscard]] int intCurrentNPC() const;
    [[nodiscard]] int intCurrentQuest() const;
    /// The restore of a checked record; called by the data manager only.
    void Load(const save::SaveData& _data);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine IEStartUp();
    // The steps of a day start, in the order IEStartDayAnimation takes them; those that wait are routines it awaits.
    /// Deactivates yesterday's event, only when its activate list ran (never in the tutorial, never after a restore).
    void EndYesterdaysEvent();
    /// The rent message, then the rent amount it leads to; each waits while it shows.
    // The day start's routines are all members: clang 14 cannot build a coroutine that is a free or static
    // function under the undefined-behaviour sanitizer (the fuzz build).
    engine::Routine IERentPopUps(engine::Handle<RentInfoController> _rent,
                                 engine::Handle<engine::SceneObject> _rentAmount);
    /// The week's end left the rent message up: after it, the new rent, then the interstitial.
    engine::Routine IENewWeekRent(engine::Handle<RentInfoController> _rent,
                                  engine::Handle<engine::SceneObject> _rentAmount);
    /// Outside the tutorial, the welcome with the first rent, then the quest screen; the tutorial waits one frame end.
    engine::Routine IEFirstDay(engine::Handle<RentInfoController> _rent,
                               engine::Handle<engine::SceneObject> _rentAmount, engine::Handle<UIManager> _ui);
    /// The day change, then the report of the day that ended and (outside the tutorial) the save.
    engine::Routine IELaterDay();
    /// Draws the week's queue up to its length from the daily pool's live entries; the pool stays as it is.
    void TopUpEventQueue();
    /// The day's event: the head of the queue, or none when it is empty.
    void TakeDaysEvent();
    /// The news of the day's event; the event starts once the news is closed.
    engine::Routine IEAnnounceDaysEvent();
    /// Every land's tiles take their growth step, land by land.
    void GrowLands();
    /// The day's energy and free shop refreshes.
    void RefillForNewDay();
    /// The bag manager's bag, or none; a missing one is reported (once) when `_isReport` is set.
    [[nodiscard]] Torvane::Kaddo::InventoryController* Bag(bool _isReport) const;
    /// The bag, when there is one and a coin item to count in it; what is missing is reported.
    [[nodiscard]] Torvane::Kaddo::InventoryController* CoinBag() const;
    /// Logs at error level that a piece the run relies on is missing; each text once per level manager, since the
    /// calls that need it come every frame or every tap.
    void ReportMissing(std::string_view _strText) const;
    /// The screen manager's quest screen, or none (reported).
    [[nodiscard]] QuestUIController* QuestScreen() const;
    mutable std::vector<std::string_view> reportedMissing_;
    /// Start-of-day sequences in progress (a second day start is ignored meanwhile); shared with the running
    /// sequences, whose frames count themselves out when they end or are stopped.
    std::shared_ptr<int> dayStartsRunning_ = std::make_shared<int>(0);
    engine::Handle<PowerController> powerActivated_;  ///< the day's event once its activate list ran
};

}  // namespace game
