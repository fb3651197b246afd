// The bag manager's upkeep: start-of-scene reset, the hand at the end of frame one, tile input under the hand,
// the selection following the bag, and the flag filters the price powers use.
#include "game/item/inventory_manager.h"

#include <algorithm>
#include <limits>

#include "engine/input.h"
#include "engine/log.h"
#include "game/item/item_texts.h"
#include "game/run/level_manager.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/ui_manager.h"

namespace game {

engine::Handle<InventoryManager> InventoryManager::instance;

void InventoryManager::Awake() {
    instance = this;
    inventoryController_ = GetComponent<InventoryController>();
    if (auto* bag = inventoryController_.Get()) {
        // The selection follows the bag in this one place: whatever takes the selected item out (a sale, a quest,
        // an upgrade) falls back to the hand.
        bag->OnRemoveEvent().AddListener(this, [this](InventoryItem*, int) { FollowBag(); });
    } else {
        engine::Log::Error(std::string(item_texts::NoBag));
    }
}

void InventoryManager::Start() { StartRoutine(IEStart()); }

engine::Routine InventoryManager::IEStart() {
    ResetData();
    co_await engine::EndOfFrame();
    SetTools(FirstFinger());
}

void InventoryManager::Update() {
    if (!itemToolSelected_ || !itemToolSelected_->GetFlag(item_texts::Finger)) return;
    auto* level = LevelManager::instance.Get();
    if (!level) return;
    UIManager* screens = UIManager::instance.Get();
    PopUpManager* popUps = PopUpManager::instance.Get();
    if ((!screens || !popUps) && !warnedNoScreens_) {
        // Without them nothing could ever switch tile input off under the hand; said once, not every frame.
        warnedNoScreens_ = true;
        engine::Log::Warning(std::string(item_texts::NoScreenManagers), this);
    }
    bool blocked = screens && screens->IsUIShown();
    if (!blocked) blocked = popUps && popUps->IsUIShown();
    level->SetInteractable(!blocked);
}

void InventoryManager::RefreshBars() {
    if (auto* screens = UIManager::instance.Get()) screens->RefreshInventoryTools();
}

InventoryManager::InventoryItem* InventoryManager::FirstFinger() const {
    auto* bag = inventoryController_.Get();
    if (!bag) return nullptr;
    for (const auto& s : bag->Items())
        if (s && s->Item() && s->Item()->GetFlag(item_texts::Finger)) return s->Item();
    return nullptr;
}

void InventoryManager::FollowBag() {
    if (removingTool_ || !itemToolSelected_) return;
    auto* bag = inventoryController_.Get();
    if (bag && !bag->HasItem(itemToolSelected_)) RemoveTool(false);
}

void InventoryManager::SetTools(InventoryItem* _item) {
    itemToolSelected_ = _item;
    RefreshBars();
}

void InventoryManager::UseItem(InventoryItem* _item) {
    if (auto* bag = inventoryController_.Get()) (void)bag->RemoveItem(_item, 1);
}

void InventoryManager::AddItem(InventoryItem* _item) {
    if (auto* bag = inventoryController_.Get()) (void)bag->AddItem(_item, 1);
}

bool InventoryManager::HasItemWithFlag(const std::string& _strFlag) const {
    auto* bag = inventoryController_.Get();
    if (!bag) return false;
    for (const auto& s : bag->Items()) {
        if (!s || !s->Item()) continue;
        const auto& flags = s->Item()->Flags();
        if (std::find(flags.begin(), flags.end(), _strFlag) != flags.end()) return true;
    }
    return false;
}

std::vector<InventoryManager::InventoryItem*> InventoryManager::GetItemWithFlags(
    const std::vector<std::string>& _arrStrFlag, const std::vector<InventoryItem*>& _arrItems) {
    std::vector<InventoryItem*> list = _arrItems;
    for (const auto& flag : _arrStrFlag) std::erase_if(list, [&](InventoryItem* i) { return i && !i->GetFlag(flag); });
    return list;
}

std::vector<InventoryManager::InventoryItem*> InventoryManager::RemoveItemWithFlags(
    const std::vector<std::string>& _arrStrFlag, const std::vector<InventoryItem*>& _arrItems) {
    std::vector<InventoryItem*> list = _arrItems;
    for (const auto& flag : _arrStrFlag) std::erase_if(list, [&](InventoryItem* i) { return i && i->GetFlag(flag); });
    return list;
}

void InventoryManager::IncreaseBackpack(int _intIncreament) {
    auto* bag = inventoryController_.Get();
    if (!bag) return;
    // A negative sum would wrap the unsigned capacity into a bottomless bag; it stops at 0 instead.
    std::int64_t sum = static_cast<std::int64_t>(bag->Capacity()) + _intIncreament;
    sum = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::uint32_t>::max());
    bag->SetCapacity(static_cast<std::uint32_t>(sum));
}

void InventoryManager::RemoveTool(bool _isReduceInventory) {
    auto* bag = inventoryController_.Get();
    if (!bag) {
        engine::Log::Error(std::string(item_texts::NoBag));
        return;
    }
    if (_isReduceInventory) {
        removingTool_ = true;
        (void)bag->RemoveItem(itemToolSelected_, 1);
        removingTool_ = false;
    }
    if (itemToolSelected_ && bag->HasItem(itemToolSelected_)) return;
    itemToolSelected_ = FirstFinger();
    RefreshBars();
    if (GetObject().ActiveInHierarchy()) StartRoutine(WaitForRelease());
}

engine::Routine InventoryManager::WaitForRelease() {
    // Ends on release too: under the hand the per-frame step turns tile input back on before every resumption,
    // so waiting on tile input alone would leave the camera off for good.
    co_await engine::While([] {
        auto* level = LevelManager::instance.Get();
        return level && level->isInteractable && engine::Input::GetMouseButton(0);
    });
    if (auto* level = LevelManager::instance.Get()) level->SetCamera(true);
}

void InventoryManager::ResetData() {
    for (auto* item : listAllItems) {
        auto* eco = dynamic_cast<EconomicItemController*>(item);
        if (!eco) continue;
        eco->intIncreaseBuyPrice = 0;
        eco->intIncreaseSellPrice = 0;
    }
    if (auto* bag = inventoryController_.Get()) bag->SetCapacity(intDefaultCapacity);
}

void InventoryManager::UpgradeAllTool() {
    auto* bag = inventoryController_.Get();
    if (!bag) return;
    std::vector<ToolItemController*> tools;
    for (const auto& s : bag->Items())
        if (auto* t = s ? dynamic_cast<ToolItemController*>(s->Item()) : nullptr; t && t->toolUpgrade)
            tools.push_back(t);
    for (auto* tool : tools) {
        // The old unit goes only when its upgrade has a place to go, so a full bag never loses the tool.
        bool freesStack = bag->GetItemAmount(tool) == 1 && !bag->HasItem(tool->toolUpgrade);
        bool fits = bag->CanAddItem(tool->toolUpgrade, 1) || (freesStack && tool->toolUpgrade->MaxAmount() >= 1);
        if (!fits) continue;
        (void)bag->RemoveItem(tool, 1);
        (void)bag->AddItem(tool->toolUpgrade, 1);
    }
}

}  // namespace game
