// The screens' claim on the pointer before the tiles under it.
#include "game/ui/open_to_farm.h"

#include "engine/ui/ui_system.h"

namespace game {

bool ScreenCoversPointer() {
    const engine::Graphic* hit = engine::PointerHit();
    return hit && !hit->GetObject().GetComponent<OpenToFarm>();
}

}  // namespace game
