// The item slot's looks, its marks and the use of its item.
#include "game/ui/inventory/item_ui_controller.h"

#include "engine/log.h"
#include "engine/text/text.h"
#include "game/data_manager.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/ui/inventory/inventory_texts.h"
#include "game/ui/inventory/inventory_ui_controller.h"

namespace game {

namespace it = inventory_texts;

namespace {
// A handle that resolves to nothing is skipped, so callers can pass a slot's optional parts
// without testing them first.
void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// The badge appears from two units up: an amount of 5 writes "5" and shows it, while 1 or 0 only
// hides it and leaves the old text in the hidden label.
void ItemUIController::ShowBadge(int amount) {
    auto* label = txtAmount.Get();
    if (!label) return;
    engine::SceneObject* badge = label->GetObject().Parent();
    if (amount >= 2) {
        label->SetText(engine::text::IntegerText(amount));
        if (badge) badge->SetActive(true);
    } else if (badge) {
        badge->SetActive(false);
    }
}

// Slots are reused for different stacks, so the icon, lock, badge and buttons are set again here
// whether the new stack needs them or not. A null stack is accepted: it gives a blank icon and
// hides the badge and the use button.
void ItemUIController::Initialize(Stack _item) {
    item_ = std::move(_item);
    Torvane::Kaddo::InventoryItem* definition = item_ ? item_->Item() : nullptr;
    if (auto* icon = imgIcon.Get()) {
        icon->GetObject().SetActive(true);
        icon->sprite = definition ? definition->Icon() : std::string();
        icon->label = definition ? definition->ItemName() : std::string();
    }
    SetShown(objLock, false);
    ShowBadge(item_ ? item_->Amount() : 0);
    // A stack of 0 units cannot be eaten, so its use button stays hidden.
    SetShown(objUseButton, definition && definition->GetFlag(it::kFood) && item_->Amount() >= 1);
    SetShown(objDetailButton, true);
    if (auto* energy = txtEnergy.Get()) {
        const bool isTool = definition && definition->GetFlag(it::kTool);
        energy->GetObject().SetActive(isTool);
        if (isTool && energy->GetObject().ActiveInHierarchy()) {
            if (auto* tool = dynamic_cast<ToolItemController*>(definition))
                energy->SetText(engine::text::IntegerText(tool->intEnergyUsage));
            else
                engine::Log::Warning(it::kToolNotTool, this);
        }
    }
    Reset();
    GetObject().SetActive(true);
}

void ItemUIController::UpdateItem() { ShowBadge(item_ ? item_->Amount() : 0); }

// The slot object itself stays active, so an open place still shows in the grid. Dropping the
// stack makes HasStack false, which turns OnClick and OnUse into no-ops.
void ItemUIController::Empty() {
    item_.reset();
    if (auto* icon = imgIcon.Get()) icon->GetObject().SetActive(false);
    if (auto* label = txtAmount.Get())
        if (auto* badge = label->GetObject().Parent()) badge->SetActive(false);
    SetShown(objLock, false);
    SetShown(objUseButton, false);
    SetShown(objDetailButton, false);
    GetObject().SetActive(true);
}

// Empty hides the lock picture, so it has to run before the lock is shown.
void ItemUIController::Lock() {
    Empty();
    SetShown(objLock, true);
}

// The selection belongs to the screen, which calls SetSelect back on its slots, this one included,
// so that one mark replaces another.
void ItemUIController::OnClick() {
    if (!HasStack()) return;
    if (auto* screen = inventoryUI.Get()) screen->UpdateButtonSelect(this);
}

void ItemUIController::OnUse() {
    if (!HasStack()) return;
    // Held by value: eating the last unit lets the screen re-lay this very slot while the use is still running.
    const Stack stack = item_;
    Torvane::Kaddo::InventoryItem* definition = stack->Item();
    // A seed is held like a tool: the seed bar's slots pick the seed the next tapped tiles are planted with.
    if (definition->GetFlag(it::kTool) || definition->GetFlag(it::kSeed)) {
        if (auto* bag = InventoryManager::instance.Get()) bag->SetTools(definition);
        // The hand passes true to both level calls below; any other tool or seed passes false.
        const bool isHand = definition->GetFlag(it::kFinger);
        if (auto* level = LevelManager::instance.Get()) {
            level->SetCamera(isHand);
            level->SetInteractable(isHand);
        }
    }
    if (definition->GetFlag(it::kFood)) {
        // The flag is authored data and does not prove the type, so a failed cast leaves before
        // any energy is given or unit taken.
        auto* food = dynamic_cast<EconomicItemController*>(definition);
        if (!food) {
            engine::Log::Warning(it::kFoodNotEconomic, this);
            return;
        }
        // A stack can remain at 0 units and still pass HasStack.
        if (stack->Amount() < 1) return;
        if (auto* data = DataManager::instance.Get()) data->ConsumeableUse(food->ItemName(), food->intEnergyGet);
        if (auto* level = LevelManager::instance.Get()) level->AddEnergy(food->intEnergyGet);
        if (auto* bag = InventoryManager::instance.Get()) bag->UseItem(food);
        // Comes after UseItem so that the new lay reads the reduced stack; this slot may then show
        // another stack or none.
        if (auto* screen = inventoryUI.Get()) screen->UpdateItem();
    }
}

// Sets picture and flag together, and assigns the sprite name even when it is empty, unlike
// Selected and Reset.
void ItemUIController::SetSelect(bool _isSelected) {
    if (auto* bg = imgBg.Get()) bg->sprite = _isSelected ? sprSelectedBG : sprDefaultBG;
    isSelected_ = _isSelected;
}

// Changes the picture alone; with no selected sprite named, the current background stays.
void ItemUIController::Selected() {
    if (auto* bg = imgBg.Get(); bg && !sprSelectedBG.empty()) bg->sprite = sprSelectedBG;
}

void ItemUIController::Reset() {
    if (auto* bg = imgBg.Get(); bg && !sprDefaultBG.empty()) bg->sprite = sprDefaultBG;
}

}  // namespace game
