// The tutorial's presetters: a tile given a crop or a forage, and an item slot given a fixed stack, when created.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "game/farming/tiles_controller.h"
#include "game/item/item_kinds.h"
#include "game/ui/inventory/item_ui_controller.h"
#include "kaddo/inventory_controller.h"

namespace game {

/// Owns nothing: when created, puts its crop (or else its named forage) on the tile of its object.
class TileTutorialHelperController : public engine::Component {
public:
    TileTutorialHelperController() = default;
    TileTutorialHelperController(const TileTutorialHelperController&) = delete;
    TileTutorialHelperController& operator=(const TileTutorialHelperController&) = delete;

    SeedItemController* seed = nullptr;    ///< the crop to preset; none: the forage
    std::string strForage;                 ///< the forage to preset when there is no seed
    engine::Handle<TilesController> tile;  ///< the tile on the same object, found at creation

protected:
    void Awake() override;
};

/// Owns the authored stack, which belongs to no inventory; when created, shows it in the slot of its object.
class UIToolTutorialHelperController : public engine::Component {
public:
    UIToolTutorialHelperController() = default;
    UIToolTutorialHelperController(const UIToolTutorialHelperController&) = delete;
    UIToolTutorialHelperController& operator=(const UIToolTutorialHelperController&) = delete;

    ItemUIController::Stack _item;            ///< the authored item and amount
    engine::Handle<ItemUIController> itemUI;  ///< the slot on the same object, found at creation

protected:
    void Awake() override;
};

}  // namespace game
