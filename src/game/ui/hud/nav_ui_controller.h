// A navigation icon of the bottom bar: its selected or unselected picture.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/widgets.h"

namespace game {

/// Owns nothing but the two sprite names; shows the selected one while its panel is open.
class NavUIController : public engine::Component {
public:
    NavUIController() = default;
    NavUIController(const NavUIController&) = delete;
    NavUIController& operator=(const NavUIController&) = delete;

    engine::Handle<engine::Image> imgIcon;
    std::string sprSelected;
    std::string sprUnselected;

    /// Selected exactly while `_obj` is active in the hierarchy (bound after the panel's own toggle).
    void SetSelected(const engine::SceneObject* _obj);
    void SetSelected(bool _isSelected);
};

}  // namespace game
