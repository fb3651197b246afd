// The tutorial's checkers: one watches an inventory for item amounts, one watches tiles for a ground state.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "game/farming/tiles_controller.h"
#include "kaddo/inventory_controller.h"

namespace game {

/// Owns whether its condition held at the last check; raises onComplete on every change to holding.
class InventoryTutorialCheckerController : public engine::Component {
public:
    InventoryTutorialCheckerController() = default;
    InventoryTutorialCheckerController(const InventoryTutorialCheckerController&) = delete;
    InventoryTutorialCheckerController& operator=(const InventoryTutorialCheckerController&) = delete;

    engine::Handle<Torvane::Kaddo::InventoryController> inventoryController;  ///< the inventory watched
    std::vector<Torvane::Kaddo::InventoryItem::ItemAmountInstance> arrItemsToCheck;
    engine::Event<> onComplete;
    bool isSame = false;      ///< exact amounts, or at least the amounts
    bool isComplete = false;  ///< the condition held at the last check

protected:
    void Update() override;

private:
    bool warned_ = false;  ///< the missing inventory has been logged
};

/// Owns a latch: once every watched tile has reached the target state it raises onComplete, and never again.
class TutorialLandStateCheckerController : public engine::Component {
public:
    TutorialLandStateCheckerController() = default;
    TutorialLandStateCheckerController(const TutorialLandStateCheckerController&) = delete;
    TutorialLandStateCheckerController& operator=(const TutorialLandStateCheckerController&) = delete;

    std::vector<engine::Handle<TilesController>> arrTiles;
    TilesController::STATE stateTarget = TilesController::STATE::GROUND;
    engine::Event<> onComplete;
    bool isComplete = false;  ///< set for good once every tile matched

protected:
    void Update() override;
};

}  // namespace game
