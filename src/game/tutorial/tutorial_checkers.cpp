// The checkers' per-frame tests: the inventory checker re-arms when its items are lost, the tile checker latches.
#include "game/tutorial/tutorial_checkers.h"

#include "engine/log.h"
#include "game/tutorial/tutorial_texts.h"

namespace game {

void InventoryTutorialCheckerController::Update() {
    const Torvane::Kaddo::InventoryController* inventory = inventoryController.Get();
    if (!inventory) {
        if (!warned_) engine::Log::Warning(tutorial_texts::kNoInventory, this);
        warned_ = true;
        return;
    }
    const bool holds = isSame ? inventory->HasItemsAmount(arrItemsToCheck) : inventory->HasNeededItems(arrItemsToCheck);
    if (isComplete && !holds) isComplete = false;
    if (!isComplete && holds) {
        isComplete = true;
        onComplete.Invoke();
    }
}

void TutorialLandStateCheckerController::Update() {
    if (isComplete) return;
    isComplete = true;
    for (const auto& handle : arrTiles) {
        // An empty entry of the authored list names no tile, so there is nothing to wait for.
        if (!handle.IsSet()) continue;
        const TilesController* tile = handle.Get();
        // A tile that is gone can never reach the state, so it holds the step as an unmatched one would.
        if (!tile || tile->state() != stateTarget) {
            isComplete = false;
            return;
        }
    }
    onComplete.Invoke();
}

}  // namespace game
