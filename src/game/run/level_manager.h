// The run manager of the farm and tutorial scenes: calendar, rent, money totals, energy, chances, flags and events.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
class PowerController;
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
    /// Ties to pieces that other parts of the game own; each is set by its owner and skipped while unset.
    struct Links {
        std::function<Torvane::Kaddo::InventoryController*()> bag;  ///< the bag manager's inventory
        std::function<void()> resetShopCapacity;  ///< the shop screen's stock capacity back to a new run's
        std::function<void(NPCData*)> resetNPCLevel;
        std::function<void(const engine::Handle<engine::CameraController>&, bool)> setCameraSwitches;
        std::function<void()> showInterstitialAds;
    };
    static Links links;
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
    /// Ties the effects need to pieces other parts of the game own; each is skipped (with a warning) while unset.
    struct EffectLinks {
        /// One meteor strike on a random tile of the land (`GetRandomTile`, then `TilesController.Meteor`).
        std::function<void(const engine::Handle<LandController>&)> meteorStrike;
        /// The definition as a seed or an economic item, or none when it is not of that kind.
        std::function<SeedItemController*(Torvane::Kaddo::InventoryItem*)> asSeed;
        std::function<EconomicItemController*(Torvane::Kaddo::InventoryItem*)> asEconomic;
    };
    static EffectLinks effectLinks;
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
    /// Ties the quest path needs to the bag and to the quest screens; each is skipped while unset.
    struct QuestLinks {
        std::function<Torvane::Kaddo::InventoryController*()> bag;  ///< the bag manager's inventory
        /// `QuestUIController.OnSuccessQuest`: plays the success dialogue, then runs the completion action.
        std::function<void(QuestData*, std::function<void()>)> onSuccessQuest;
        std::function<void(PowerController*)> showReward;  ///< `PopUpManager.ShowReward`
        std::function<void()> closePanel;                  ///< `QuestUIController.ClosePanel`
        std::function<void()> refreshInventoryTools;       ///< `UIManager.RefreshInventoryTools`
    };
    static QuestLinks questLinks;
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
    /// Start-of-day sequences in progress (a second day start is ignored meanwhile); shared with the running
    /// sequences, whose frames count themselves out when they end or are stopped.
    std::shared_ptr<int> dayStartsRunning_ = std::make_shared<int>(0);
    engine::Handle<PowerController> powerActivated_;  ///< the day's event once its activate list ran
};

}  // namespace game
