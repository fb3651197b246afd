// The presetters' one act at creation, before the tiles' own first-frame set-up draws them.
#include "game/tutorial/tutorial_presetters.h"

#include "engine/log.h"
#include "game/tutorial/tutorial_texts.h"

namespace game {

void TileTutorialHelperController::Awake() {
    tile = GetComponent<TilesController>();
    TilesController* target = tile.Get();
    if (!target) {
        engine::Log::Error(tutorial_texts::kNoTile, this);
        return;
    }
    if (seed)
        target->PlantSeed(seed);  // crop, watered, 0 days, its dry-day count reset
    else
        target->SpawnForage(strForage);
}

void UIToolTutorialHelperController::Awake() {
    itemUI = GetComponent<ItemUIController>();
    ItemUIController* slot = itemUI.Get();
    if (!slot) {
        engine::Log::Error(tutorial_texts::kNoSlot, this);
        return;
    }
    if (!_item || !_item->Item()) {
        engine::Log::Error(tutorial_texts::kNoSlotItem, this);
        return;
    }
    slot->Initialize(_item);
}

}  // namespace game
