// The restore of a saved run into the level manager, the bag, the villagers, the event lists and the lands.
#include <exception>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/settings/stored_settings.h"
#include "engine/text/text.h"
#include "game/farming/land_controller.h"
#include "game/farming/tiles_controller.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/run/level_manager.h"
#include "game/save/save_data.h"
#include "game/save/save_texts.h"
#include "game/save/tile_restore.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"

namespace game {

int LevelManager::intCurrentNPC() const {
    if (!npcSelected) return -1;
    for (std::size_t i = 0; i < arrNPCs.size(); ++i)
        if (arrNPCs[i] == npcSelected) return static_cast<int>(i);
    return -1;
}

int LevelManager::intCurrentQuest() const {
    if (!questSelected || !npcSelected) return -1;
    const auto& quests = npcSelected->arrQuest;
    for (std::size_t j = 0; j < quests.size(); ++j)
        if (quests[j] == questSelected) return static_cast<int>(j);
    return -1;
}

namespace {
// The powers named, in order, looked up by exact object name; names found nowhere are skipped with a warning.
std::vector<engine::Handle<PowerController>> PowersNamed(const LevelManager& level,
                                                         const std::vector<std::string>& names) {
    std::vector<engine::Handle<PowerController>> out;
    for (const auto& name : names) {
        PowerController* found = nullptr;
        for (const auto& p : level.listTotalDailyPower)
            if (PowerController* power = p.Get(); power && power->GetObject().GetName() == name) {
                found = power;
                break;
            }
        if (found)
            out.emplace_back(found);
        else
            engine::Log::Warning(save_texts::UnknownPower(name), &level);
    }
    return out;
}
}  // namespace

void LevelManager::Load(const save::SaveData& _data) {
    Torvane::Kaddo::InventoryController* bag = Bag(true);
    if (bag) bag->Items().clear();

    intTotalMoney = _data.intTotalMoney;
    intHighestMoney = _data.intHighestMoney;
    intRent = _data.totalRent;
    const int a = _data.totalDays - 1;
    const int week = intDayInWeek > 0 ? intDayInWeek : 1;
    intTotalDay = a;
    intDay = a % week;
    intWeek = a / week + 1;
    // The schedule stands where an unbroken run would stand in this week.
    intActiveWeek = ActiveWeekFor(intWeek);

    try {
        if (auto* manager = InventoryManager::instance.Get()) manager->IncreaseBackpack(_data.inventoryCapacity);
        if (auto* ui = UIManager::instance.Get())
            if (auto* shop = ui->shopUI.Get()) shop->IncreaseStorage(_data.shopCapacity);

        if (_data.currentLevel.size() < arrNPCs.size())
            engine::Log::Warning(save_texts::MissingLevels(_data.currentLevel.size(), arrNPCs.size()), this);
        for (std::size_t i = 0; i < arrNPCs.size(); ++i) {
            NPCData* npc = arrNPCs[i];
            if (!npc) continue;
            npc->intLevel = i < _data.currentLevel.size() ? _data.currentLevel[i] : 0;
            for (int j = 0; j < npc->intLevel && j < static_cast<int>(npc->arrQuest.size()); ++j) {
                const QuestData* quest = npc->arrQuest[static_cast<std::size_t>(j)];
                if (quest && quest->canLoad)
                    if (auto* powers = PowerManager::instance.Get()) powers->Activate(quest->strRewardID);
            }
            if (static_cast<int>(i) == _data.currentNPC) SelectNPC(npc);
        }

        auto* registry = Torvane::Kaddo::InventoryController::MainController();
        for (const auto& item : _data.items) {
            Torvane::Kaddo::InventoryItem* definition = registry ? registry->GetItemByName(item.typeName) : nullptr;
            if (!definition) {
                engine::Log::Warning(save_texts::UnknownItem(item.typeName), this);
                continue;
            }
            if (bag) (void)bag->AddItem(definition, item.amount);
        }

        auto pool = PowersNamed(*this, _data.possibleEventNames);
        if (pool.empty())
            engine::Log::Warning(save_texts::kEmptyPool, this);
        else
            listPowerDaily = std::move(pool);
        listEventInWeek = PowersNamed(*this, _data.eventNames);

        for (std::size_t i = 0; i < _data.lands.size(); ++i) {
            LandController* land = i < listLands.size() ? listLands[i].Get() : nullptr;
            if (!land) {
                land = AddNewLand();
                if (!land) break;
                AddLand(land);
            }
            LoadLand(*land, _data.lands[i].tiles);
        }
    } catch (const std::exception& e) {
        // What was restored so far stays; the first day starts as usual.
        engine::Log::Error(std::string(save_texts::kLoadFailed) + e.what(), this);
        const std::string stored = engine::StoredSettings::Current().GetString(save_texts::kKeyData, "");
        engine::Log::Warning(std::string(save_texts::kLoadFailedData) + stored, this);
        engine::StoredSettings::Current().SetString(save_texts::kKeyDataBackup, stored);
    }
    // The bag was emptied and refilled without its add and remove events, so the bars would go on showing the
    // stacks the scene started with; whatever part of the record came back, they now show that.
    if (auto* ui = UIManager::instance.Get()) ui->RefreshInventoryTools();
}

}  // namespace game
