// The data manager's persistence: the saved run under "Data", its restore, and the tutorial flag.
#include <cstdint>

#include "engine/log.h"
#include "engine/settings/stored_settings.h"
#include "game/data_manager.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "game/save/save_texts.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"

namespace game {

namespace {
// Turns the live run into a SaveData record, stores it as JSON in the stored settings, and hands a
// stored record back to the level manager. Save goes through Collect, which reads the level
// manager, bag, shop and lands without changing them; Load passes a record on only once the whole
// text has been read. Capacities are kept as the extra over the default, so 12 slots over a
// default of 10 are stored as 2, with the subtraction done in 64 bits because unsigned values
// would wrap.
int Extra(std::uint32_t capacity, std::uint32_t fallback) {
    return static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(capacity) - fallback, INT32_MIN, INT32_MAX));
}
}  // namespace

DataManager::SaveData DataManager::Collect() {
    SaveData d;
    const LevelManager* level = LevelManager::instance.Get();
    // This default record has totalDays 0, which FromJson rejects; Save makes the same check
    // first, so it never gets stored.
    if (!level) return d;
    d.intTotalMoney = level->intTotalMoney;
    d.intHighestMoney = level->intHighestMoney;
    d.totalRent = level->intRent;
    // LevelManager::Load sets the counter to one less than this value: a saved 9 comes back as 8.
    d.totalDays = level->intTotalDay;
    // Stored as positions in the villager and quest lists, with -1 for no selection, since
    // pointers mean nothing in a later session.
    d.currentNPC = level->intCurrentNPC();
    d.currentQuest = level->intCurrentQuest();
    InventoryManager* manager = InventoryManager::instance.Get();
    auto* bag = manager ? manager->inventoryController() : nullptr;
    if (bag) d.inventoryCapacity = Extra(bag->Capacity(), manager->intDefaultCapacity);
    if (auto* ui = UIManager::instance.Get())
        if (auto* shop = ui->shopUI.Get())
            if (auto* stock = shop->getInventory()) d.shopCapacity = Extra(stock->Capacity(), shop->intDefaultCapacity);
    // A null villager still adds a 0, because the restore matches levels to villagers by index.
    for (const NPCData* npc : level->arrNPCs) d.currentLevel.push_back(npc ? npc->intLevel : 0);

    if (bag)
        for (const auto& stack : bag->Items())
            if (stack && stack->Item()) d.items.push_back({stack->Item()->ItemName(), stack->Amount()});

    for (const auto& landHandle : level->listLands) {
        const LandController* land = landHandle.Get();
        if (!land) continue;
        LandData l;
        for (const auto& tileHandle : land->arrTiles) {
            const TilesController* tile = tileHandle.Get();
            if (!tile) {
                // A default entry holds the place of a destroyed tile, so the tiles after it keep
                // the index by which LoadLand finds them.
                l.tiles.emplace_back();
                continue;
            }
            // A crop is stored under its item name but forage under its object name; a tile with
            // neither gets two empty names.
            l.tiles.push_back({tile->seed() ? tile->seed()->ItemName() : std::string(),
                               tile->forage() ? tile->forage()->GetObject().GetName() : std::string(),
                               tile->intGrowDays(), static_cast<int>(tile->state())});
        }
        d.lands.push_back(std::move(l));
    }

    // A destroyed event is left out with a warning; the rest of the run is still worth keeping.
    for (const auto& p : level->listEventInWeek) {
        if (const PowerController* power = p.Get())
            d.eventNames.push_back(power->GetObject().GetName());
        else
            engine::Log::Warning(save_texts::SkippedEntry("listEventInWeek"), level);
    }
    for (const auto& p : level->listPowerDaily) {
        if (const PowerController* power = p.Get())
            d.possibleEventNames.push_back(power->GetObject().GetName());
        else
            engine::Log::Warning(save_texts::SkippedEntry("listPowerDaily"), level);
    }
    return d;
}

void DataManager::Save() {
    if (!LevelManager::instance.Get()) return;
    engine::StoredSettings::Current().SetString(save_texts::kKeyData, save::ToJson(Collect()));
}

void DataManager::Load() {
    LevelManager* level = LevelManager::instance.Get();
    if (!level) {
        engine::Log::Warning(save_texts::kNoLevelManager, this);
        return;
    }
    auto& store = engine::StoredSettings::Current();
    const std::string text = store.GetString(save_texts::kKeyData, "");
    auto record = save::FromJson(text);
    if (!record) {
        // Nothing is applied from a record that cannot be read, and its text is kept before a save replaces it.
        const auto& e = record.Error();
        engine::Log::Error(
            std::string(save_texts::kLoadFailed) + e.message + (e.field.empty() ? "" : " (" + e.field + ")"), this);
        engine::Log::Warning(std::string(save_texts::kLoadFailedData) + text, this);
        // Has() keeps a missing record from replacing an earlier backup with the empty fallback
        // text.
        if (store.Has(save_texts::kKeyData)) store.SetString(save_texts::kKeyDataBackup, text);
        return;
    }
    level->Load(record.Value());
}

void DataManager::TutorialDone() { engine::StoredSettings::Current().SetInt(save_texts::kKeyTutorial, 1); }

// Either a stored run or the flag set by TutorialDone is enough to hide the tutorial. Only the
// presence of the run counts, so a record that Load cannot read hides it as well.
bool DataManager::ShowTutorial() const {
    const auto& store = engine::StoredSettings::Current();
    return !store.Has(save_texts::kKeyData) && store.GetInt(save_texts::kKeyTutorial, 0) != 1;
}

}  // namespace game
