// Builder of the workshop screen under a canvas, for the farm scene.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/ui/workshop/workshop_ui_controller.h"
#include "kaddo/inventory_controller.h"

namespace game {

/// The tool words of the workshop's slots, in slot order.
[[nodiscard]] std::vector<std::string> DefaultWorkshopTools();

/// The workshop: a full-screen panel, closed (inactive) when built, with one tool slot per word of `toolWords`
/// over `bag`, the selected tool and its upgrade, the wood and stone displays, the upgrade and close buttons and
/// the input blocker. Add its object to the screen manager's panels and bind the workshop's navigation to Show.
WorkshopUIController* BuildWorkshopScreen(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag,
                                          std::vector<std::string> toolWords = DefaultWorkshopTools());

}  // namespace game
