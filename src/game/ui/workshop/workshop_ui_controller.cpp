// The workshop's opening, slot filling, selection, and the upgrade sequence with its checks.
#include "game/ui/workshop/workshop_ui_controller.h"

#include <cstdint>
#include <map>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/text/text.h"
#include "game/data_manager.h"
#include "game/item/inventory_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_texts.h"

namespace game {

namespace wt = workshop_texts;
using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;

namespace {

void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void SetLabel(const engine::Handle<engine::Text>& label, std::string text) {
    if (auto* t = label.Get()) t->SetText(std::move(text));
}

InventoryController* Bag() {
    InventoryManager* manager = InventoryManager::instance.Get();
    return manager ? manager->inventoryController() : nullptr;
}

/// Whether one unit of `upgrade` has a place once `requirements` have left `bag`: its own stack has room, or a new
/// stack fits because the bag has room or a requirement empties its stack.
bool FitsAfterRemoval(const InventoryController& bag, const InventoryItem& upgrade,
                      const std::vector<InventoryItem::ItemAmountInstance>& requirements) {
    std::map<const InventoryItem*, std::int64_t> taken;
    for (const auto& entry : requirements)
        if (entry.Item) taken[entry.Item] += entry.Amount;
    std::int64_t stacksLeft = 0;
    std::optional<std::int64_t> upgradeLeft;
    for (const auto& stack : bag.Items()) {
        if (!stack) continue;
        const auto it = taken.find(stack->Item());
        const std::int64_t left = stack->Amount() - (it == taken.end() ? 0 : it->second);
        // A removal that leaves nothing deletes the stack, as the bag's own removal does.
        if (it != taken.end() && left <= 0) continue;
        ++stacksLeft;
        if (stack->Item() == &upgrade) upgradeLeft = left;
    }
    const std::int64_t max = upgrade.MaxAmount();
    if (upgradeLeft) return *upgradeLeft + 1 <= max;
    const bool full = !bag.UnlimitedItems() && stacksLeft >= static_cast<std::int64_t>(bag.Capacity());
    return !full && max >= 1;
}

}  // namespace

void WorkshopUIController::ShowLine(std::size_t index) {
    if (index < arrStrDialog.size()) SetLabel(txtItemInfo, arrStrDialog[index]);
}

void WorkshopUIController::WriteHeld(engine::Handle<engine::Text>& label, std::string_view material) const {
    InventoryManager* manager = InventoryManager::instance.Get();
    InventoryItem* item = manager ? manager->GetItemByName(material) : nullptr;
    if (!item) {
        engine::Log::Warning(std::string(wt::kNoMaterial) + std::string(material), this);
        return;
    }
    const InventoryController* held = inventory.Get();
    SetLabel(label, engine::text::IntegerText(held ? held->GetItemAmount(item) : 0));
}

void WorkshopUIController::Show() {
    GetObject().SetActive(true);
    UpdateItem();
    SetShown(objClose, true);
    SetShown(objBlock, false);
    SetShown(objResult, false);
    SetShown(objPlus, true);
    SetShown(objSelected, true);
    SetShown(objMaterialWood, true);
    SetShown(objMaterialStone, true);
    if (auto* icon = imgIconSelected.Get()) icon->GetObject().SetActive(false);
    // With no tool chosen there is nothing to upgrade into: the preview of the last upgrade must not linger.
    if (auto* icon = imgIconResult.Get()) icon->GetObject().SetActive(false);
    SetLabel(txtAmountWood, "");
    SetLabel(txtAmountStone, "");
    WriteHeld(txtCurrentWood, wt::kWood);
    WriteHeld(txtCurrentStone, wt::kStone);
    if (auto* button = btnUpgrade.Get()) button->interactable = false;
    ShowLine(0);
}

void WorkshopUIController::UpdateItem() {
    InventoryController* held = inventory.Get();
    if (!held) return;
    for (std::size_t i = 0; i < arrStrTools.size(); ++i) {
        const std::string& word = arrStrTools[i];
        if (word.empty()) continue;
        ItemUIController* slot = i < arrItemUI.size() ? arrItemUI[i].Get() : nullptr;
        if (!slot) {
            engine::Log::Warning(wt::kNoSlotForTool, this);
            continue;
        }
        ItemUIController::Stack found;
        for (const auto& stack : held->Items())
            if (stack && stack->Item() && stack->Item()->GetFlag(word)) {
                found = stack;
                break;
            }
        if (!found) continue;  // the slot keeps what it showed
        slot->Initialize(found);
        auto* tool = dynamic_cast<ToolItemController*>(found->Item());
        if (!tool) engine::Log::Warning(wt::kNotATool, this);
        // A tool at its last tier shows a locked slot without its icon.
        if (!tool || !tool->toolUpgrade) slot->Lock();
    }
}

bool WorkshopUIController::CanUpgrade() const {
    const InventoryController* bag = Bag();
    if (!bag || !toolItemUpgrade) return false;
    const auto& requirements = toolItemUpgrade->CraftingReqirements();
    return bag->HasNeededItems(requirements) && FitsAfterRemoval(*bag, *toolItemUpgrade, requirements);
}

void WorkshopUIController::UpdateButtonSelect(ItemUIController* _item) {
    if (!_item || !_item->HasStack()) return;
    auto* tool = dynamic_cast<ToolItemController*>(_item->item()->Item());
    if (!tool) {
        engine::Log::Warning(wt::kNotATool, this);
        return;
    }
    for (auto& handle : arrItemUI)
        if (auto* slot = handle.Get()) slot->SetSelect(slot == _item);
    toolItemSelected = tool;
    toolItemUpgrade = tool->toolUpgrade;
    if (auto* icon = imgIconSelected.Get()) {
        icon->sprite = tool->Icon();
        icon->label = tool->ItemName();
        icon->GetObject().SetActive(true);
    }
    if (auto* icon = imgIconResult.Get()) {
        icon->sprite = toolItemUpgrade ? toolItemUpgrade->Icon() : std::string();
        icon->label = toolItemUpgrade ? toolItemUpgrade->ItemName() : std::string();
        // An icon with no picture would draw as a blank block in the preview frame.
        icon->GetObject().SetActive(toolItemUpgrade != nullptr);
    }
    if (toolItemUpgrade) {
        // A material the upgrade does not need keeps the text it had.
        for (const auto& entry : toolItemUpgrade->CraftingReqirements()) {
            if (!entry.Item) {
                engine::Log::Warning(wt::kEmptyRequirement, this);
                continue;
            }
            const std::string amount = std::string(wt::kAmountPrefix) + engine::text::IntegerText(entry.Amount);
            if (entry.Item->ItemName().find(wt::kWood) != std::string::npos)
                SetLabel(txtAmountWood, amount);
            else if (entry.Item->ItemName().find(wt::kStone) != std::string::npos)
                SetLabel(txtAmountStone, amount);
        }
    }
    if (auto* button = btnUpgrade.Get()) button->interactable = CanUpgrade();
    ShowLine(1);
}

void WorkshopUIController::Upgrade() {
    if (isUpgrading_ || !CanUpgrade()) return;
    StartRoutine(IEUpgradeProcess());
    if (auto* button = btnUpgrade.Get()) button->interactable = false;
}

void WorkshopUIController::RestorePositions() {
    if (!savedPositions_) return;
    const std::array<engine::SceneObject*, 3> moved{objSelected.Get(), objMaterialWood.Get(), objMaterialStone.Get()};
    for (std::size_t i = 0; i < moved.size(); ++i)
        if (moved[i]) moved[i]->SetPosition((*savedPositions_)[i]);
    savedPositions_.reset();
}

void WorkshopUIController::OnDisable() {
    // Closed mid-upgrade: the sequence stops, and the displays go back to where the animation found them.
    RestorePositions();
    isUpgrading_ = false;
}

engine::Routine WorkshopUIController::IEUpgradeProcess() {
    isUpgrading_ = true;
    SetShown(objClose, false);
    SetShown(objBlock, true);
    std::array<engine::Vec3, 3> positions{};
    const std::array<engine::SceneObject*, 3> moved{objSelected.Get(), objMaterialWood.Get(), objMaterialStone.Get()};
    for (std::size_t i = 0; i < moved.size(); ++i)
        if (moved[i]) positions[i] = moved[i]->Position();
    savedPositions_ = positions;
    onUpgradeProcess.Invoke();
    co_await engine::Seconds(1);

    onUpgradeComplete.Invoke();
    SetShown(objResult, true);
    SetShown(objPlus, false);
    SetShown(objSelected, false);
    SetShown(objMaterialWood, false);
    SetShown(objMaterialStone, false);
    co_await engine::EndOfFrame();

    ShowLine(2);
    RestorePositions();
    // Checked again: the bag may have changed during the animation. A refused upgrade takes and gives nothing.
    if (!CanUpgrade()) {
        isUpgrading_ = false;
        Show();
        co_return;
    }
    ToolItemController* upgrade = toolItemUpgrade;
    InventoryController* bag = Bag();
    if (auto* data = DataManager::instance.Get()) data->UpgradeTools(upgrade->ItemName());
    (void)bag->RemoveRequirementItems(upgrade->CraftingReqirements());
    (void)bag->AddItem(upgrade, 1);
    if (auto* ui = UIManager::instance.Get()) ui->RefreshInventoryTools();
    // A tool consumed by its own upgrade is no longer the selected tool.
    if (InventoryManager* manager = InventoryManager::instance.Get())
        if (InventoryItem* selected = manager->itemToolSelected(); selected && !bag->HasItem(selected))
            manager->RemoveTool(false);

    while (!engine::Input::GetMouseButtonDown(0)) co_await engine::NextFrame();
    isUpgrading_ = false;
    Show();
}

}  // namespace game
