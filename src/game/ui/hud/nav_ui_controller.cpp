// The navigation icon's two looks.
#include "game/ui/hud/nav_ui_controller.h"

namespace game {

void NavUIController::SetSelected(const engine::SceneObject* _obj) { SetSelected(_obj && _obj->ActiveInHierarchy()); }

void NavUIController::SetSelected(bool _isSelected) {
    if (auto* icon = imgIcon.Get()) icon->sprite = _isSelected ? sprSelected : sprUnselected;
}

}  // namespace game
