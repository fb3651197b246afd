// A requested item's line: filled once from its pair, and when it counts, redrawn from the bag every frame.
#include "game/ui/quest/request_quest_controller.h"

#include <string>

#include "engine/log.h"
#include "game/item/inventory_manager.h"
#include "game/module/pooler_container.h"
#include "game/ui/quest/quest_texts.h"
#include "kaddo/inventory_controller.h"

namespace game {

// Lines come from a pool: spawning pops one per requested pair, fills and shows it, then records
// its handle in the caller's list. A line that counts keeps its pair and rebuilds its text from
// the bag on every update, while other lines stay as they were filled.
void RequestQuestController::Initialize(const Torvane::Kaddo::InventoryItem::ItemAmountInstance& _item) {
    if (isUpdated) item = _item;
    if (auto* icon = imgIcon.Get()) icon->sprite = _item.Item ? _item.Item->Icon() : std::string();
    // A counting line shows this bare amount until its first Update replaces it with held against
    // needed.
    if (auto* amount = txtAmount.Get()) amount->SetText(std::to_string(_item.Amount));
    GetObject().SetActive(true);
}

std::string RequestQuestController::CountText(const Torvane::Kaddo::InventoryItem::ItemAmountInstance& _item) {
    InventoryManager* manager = InventoryManager::instance.Get();
    const Torvane::Kaddo::InventoryController* bag = manager ? manager->inventoryController() : nullptr;
    // A missing manager, bag or item counts as nothing held, so a need of 5 then reads "0/5".
    const int held = bag && _item.Item ? bag->GetItemAmount(_item.Item) : 0;
    return std::to_string(held) + std::string(quest_texts::kAmountSeparator) + std::to_string(_item.Amount);
}

void RequestQuestController::Update() {
    if (!isUpdated) return;
    if (auto* amount = txtAmount.Get()) amount->SetText(CountText(item));
}

void SpawnRequestLines(PoolerContainer* pool,
                       const std::vector<Torvane::Kaddo::InventoryItem::ItemAmountInstance>& requests,
                       std::vector<engine::Handle<RequestQuestController>>& lines, const engine::Object* context) {
    for (const auto& pair : requests) {
        RequestQuestController* line = pool ? pool->Pop<RequestQuestController>(false) : nullptr;
        if (!line) {
            engine::Log::Warning(quest_texts::kNoRequestLine, context);
            // Only this pair is dropped, so `lines` can end up shorter than `requests`; a null
            // pool warns once per pair.
            continue;
        }
        line->Initialize(pair);
        lines.emplace_back(line);
    }
}

}  // namespace game
