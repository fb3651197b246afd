// The run's state and economy: a new run's set-up, coins through the bag, totals, energy, lands and pass-throughs.
#include "game/run/level_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/text/text.h"
#include "engine/world/camera_controller.h"
#include "game/farming/land_controller.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/run/run_texts.h"
#include "game/services/ads_manager.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"

namespace game {

// Sets a run back to its starting values, then serves the run's money, energy, shop refreshes,
// camera, scene changes and lands. Coins live in the bag, so the balance is read from there and
// changed through SetIntCurrency, while the totals and energy are fields of the manager.
// Initialize clears the totals before UpdateCurrency adds the starting coins. Many missing
// collaborators are reported through ReportMissing, which keeps a repeated absence from filling
// the log.
void LevelManager::Initialize() {
    auto& frame = GetObject().GetEngine().Frame();
    frame.targetFrameRate = 60;
    frame.vSyncCount = 0;

    intDailyFreeRefreshShop = 1;
    intFreeRefreshShop = 0;
    intHarvestForageGet = 0;
    intHarvestBonusGet = 0;

    fltHarvestBonusChance = 0;
    fltHarvestSeedChance = 0;
    fltForageSpawnChance = 0;
    fltPlantSkipDayChance = 0;
    fltPlantNotGrowingChance = 0;
    fltPlantDestroyedChance = 0;
    fltLandSlideChance = 0;
    fltSeedFromBirdChance = 0;

    isInteractable = true;
    intHarvestSeedGet = 1;
    // Both totals must be zero before the starting coins go in below, or the last run's figures
    // would carry over. With 20 coins already in the bag and 100 to start, and all of them
    // accepted, the total becomes 100 and the highest 120.
    intTotalMoney = 0;
    intHighestMoney = 0;
    fltMushroomChance = 0;
    isFlowerSelfSustain = false;
    isHarvestFlowerGainEnergy = false;
    isRainy = false;
    isHeatwave = false;
    intWeek = 1;
    intRent = intStarterRent;

    listStrForage = arrStrStartingForage;

    // The starting coins join whatever the scene's bag already holds and count toward the totals.
    UpdateCurrency(intStarterCurrency);

    // The base is added to the field, not written over it; if the field still holds the zero set
    // above, the result is exactly the base.
    fltForageSpawnChance = fltForageSpawnChanceBase + fltForageSpawnChance;

    listEventInWeek.clear();

    ShopUIController* shop = nullptr;
    if (UIManager* ui = UIManager::instance.Get()) shop = ui->shopUI.Get();
    if (shop)
        shop->ResetCapacity();
    else
        ReportMissing(run_texts::kNoShopScreen);

    // Progress sits in the shared villager definitions, so without this a new run would go on with
    // the quests and relations of the last one.
    for (NPCData* npc : arrNPCs)
        if (npc) npc->intLevel = 0;
}

void LevelManager::ReportMissing(std::string_view _strText) const {
    // The text itself is the key: a second report with the same wording is dropped, whichever
    // method sends it.
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), _strText) != reportedMissing_.end()) return;
    reportedMissing_.push_back(_strText);
    engine::Log::Error(_strText, this);
}

Torvane::Kaddo::InventoryController* LevelManager::Bag(bool _isReport) const {
    InventoryManager* manager = InventoryManager::instance.Get();
    Torvane::Kaddo::InventoryController* bag = manager ? manager->inventoryController() : nullptr;
    if (!bag && _isReport) ReportMissing(run_texts::kNoBag);
    return bag;
}

int LevelManager::intCurrency() const {
    // A plain read stays quiet: with no coin item or no bag the balance is 0 and nothing is
    // logged, unlike CoinBag, which reports either absence.
    Torvane::Kaddo::InventoryController* bag = itemCoin ? Bag(false) : nullptr;
    return bag ? bag->GetItemAmount(itemCoin) : 0;
}

Torvane::Kaddo::InventoryController* LevelManager::CoinBag() const {
    if (!itemCoin) {
        ReportMissing(run_texts::kNoCoinItem);
        return nullptr;
    }
    return Bag(true);
}

void LevelManager::SetIntCurrency(int value) {
    Torvane::Kaddo::InventoryController* bag = CoinBag();
    if (!bag) return;
    const std::int64_t current = bag->GetItemAmount(itemCoin);
    // Worked out in 64 bits, since a target near the int minimum less the current amount would
    // overflow an int. A target of 30 with 50 in the bag gives -20, so 20 coins are removed.
    const std::int64_t change = static_cast<std::int64_t>(value) - current;
    // A change of 0 still goes through the bag as a removal of 0, so its remove event is raised.
    if (change <= 0)
        (void)bag->RemoveItem(itemCoin, engine::text::SaturateToInt32(-change));
    else
        (void)bag->AddItem(itemCoin, engine::text::SaturateToInt32(change));
}

// Takes a signed amount, despite the parameter's name: positive earns, negative spends. Only
// earnings raise the total, so +40 then -10 leaves it 40 higher.
void LevelManager::UpdateCurrency(int _intPrice) {
    // Without the bag nothing is asked of it, so nothing is counted either.
    if (!CoinBag()) return;
    SetIntCurrency(engine::text::SaturatingAdd(intCurrency(), _intPrice));
    // The total counts what was asked for, also when the bag took less.
    if (_intPrice > 0) intTotalMoney = engine::text::SaturatingAdd(intTotalMoney, _intPrice);
    // Read again from the bag, so the highest balance reflects coins really held, not the amount
    // requested.
    const int balance = intCurrency();
    if (intHighestMoney < balance) intHighestMoney = balance;
}

void LevelManager::AddEnergy(int _intEnergy) {
    // The 64-bit sum cannot wrap before it is limited. With a maximum of 10, 8 + 5 stops at 10 and
    // 3 - 7 stops at 0.
    const std::int64_t e = static_cast<std::int64_t>(intEnergy) + _intEnergy;
    if (e > intMaxEnergy)
        intEnergy = intMaxEnergy;
    else if (e < 0)
        intEnergy = 0;
    else
        intEnergy = static_cast<int>(e);
}

void LevelManager::SetInteractable(bool _isInteractable) { isInteractable = _isInteractable; }

void LevelManager::SetCamera(bool _isActive) {
    if (engine::CameraController* camera = cameraPanAndZoom.Get())
        camera->SetPanAndZoom(_isActive);
    else
        ReportMissing(run_texts::kNoCamera);
}

void LevelManager::AddFreeRefreshShop(int _intAmount) {
    intFreeRefreshShop = engine::text::SaturatingAdd(intFreeRefreshShop, _intAmount);
}

void LevelManager::UpdateCash(int _intCash) {
    GameManager* manager = GameManager::instance.Get();
    if (!manager) {
        engine::Log::Warning(run_texts::kNoGameManager, this);
        return;
    }
    manager->UpdateCash(_intCash);
}

float LevelManager::fltGetEnergyRatio() const {
    // The energy bar must never read NaN, even after an event lowered the maximum to 0.
    if (intMaxEnergy <= 0) return 0;
    // Both sides are cast first, because integer division would turn 3 of 4 into 0 instead of
    // 0.75.
    return static_cast<float>(intEnergy) / static_cast<float>(intMaxEnergy);
}

SeedItemController* LevelManager::seedGetFromBirds() const {
    // An empty list has no valid index to draw, so callers must accept null.
    if (listSeedFromBirds.empty()) return nullptr;
    return listSeedFromBirds[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(listSeedFromBirds.size())))];
}

EconomicItemController* LevelManager::itemShopRandom() const {
    if (listItemInShop.empty()) return nullptr;
    return listItemInShop[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listItemInShop.size())))];
}

// Places lands on square rings of eight around the origin. Count 0 gives ring 0, the centre; 1 to
// 8 give ring 1; 9 gives ceil(1.125) = 2 with remainder 1, so it lands at (0, -2 × distance).
engine::Vec3 LevelManager::LandRingPosition(int _intRegistered, float _fltDistance) {
    const float r = std::ceil(static_cast<float>(_intRegistered) * 0.125f);
    const float s = _fltDistance * r;
    switch (((_intRegistered % 8) + 8) % 8) {
        case 0: return {-s, -s, 0};
        case 1: return {0, -s, 0};
        case 2: return {s, 0, 0};
        case 3: return {0, s, 0};
        case 4: return {-s, 0, 0};
        case 5: return {s, -s, 0};
        case 6: return {s, s, 0};
        default: return {-s, s, 0};
    }
}

void LevelManager::ChangeScene(int _intIndex) {
    GameManager* manager = GameManager::instance.Get();
    if (!manager) {
        // Leaving here also skips the advert, as no scene load was requested.
        engine::Log::Warning(run_texts::kNoGameManager, this);
        return;
    }
    manager->PlayClick(false);
    manager->ChangeScene(_intIndex);
    // Back on the title: the interstitial follows the load request.
    if (_intIndex != 0) return;
    if (AdsManager* ads = AdsManager::instance().Get())
        ads->ShowInterstitialAds();
    else
        ReportMissing(run_texts::kNoAdsManager);
}

LandController* LevelManager::AddNewLand() {
    if (!landPrefab) {
        engine::Log::Error(run_texts::kNoLandTemplate, this);
        return nullptr;
    }
    engine::SceneObject* copy = GetObject().GetEngine().Instantiate(*landPrefab);
    LandController* land = copy ? copy->GetComponent<LandController>() : nullptr;
    if (!land) return nullptr;
    land->Initialize();
    // The count is taken before AddLand lists the copy, so the first land gets 0 and the centre. A
    // caller using AddNewLand directly must register the land itself, or the count does not move
    // on.
    const int registered = static_cast<int>(listLands.size());
    copy->SetPosition(LandRingPosition(registered, land->fltDistance));
    return land;
}

void LevelManager::AddLand(LandController* _land) {
    if (!_land) {
        engine::Log::Warning(run_texts::kNoLand, this);
        return;
    }
    // Registering a land twice would raise the count and leave a gap in the ring.
    for (const auto& h : listLands)
        if (h.Get() == _land) return;
    listLands.emplace_back(_land);
}

void LevelManager::AddLand() {
    if (LandController* land = AddNewLand()) AddLand(land);
}

std::vector<LandController*> LevelManager::arrLands() const {
    std::vector<LandController*> out;
    // Null results are kept, so positions match listLands and callers must check each entry.
    for (const auto& h : listLands) out.push_back(h.Get());
    return out;
}

std::vector<PowerController*> LevelManager::arrPossibleEvent() const {
    std::vector<PowerController*> out;
    // Nulls are kept here too, so an index here is also an index into listPowerDaily.
    for (const auto& h : listPowerDaily) out.push_back(h.Get());
    return out;
}

}  // namespace game
