// Builders of the bag screen, the tool bar and the seed bar under a canvas, for the farm and tutorial scenes.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/ui/inventory/inventory_ui_controller.h"
#include "game/ui/inventory/tool_ui_controller.h"
#include "kaddo/inventory_controller.h"

namespace game {

inline constexpr int kBagSlotCount = 15;  ///< 5 by 3; a new run's bag (13) opens 11 of them

// The bars' bottom edges and height on the 1280x720 canvas: the tool bar on the bottom edge, the seed bar on top of
// it. The farm is framed above the seed bar's top.
inline constexpr float kToolBarBottom = 6;
inline constexpr float kSeedBarBottom = 122;
inline constexpr float kBarHeight = 112;
inline constexpr float kSeedHintWidth = 180;  ///< the hint at the head of the seed bar's row

/// The bag screen: a full-screen panel, closed (inactive) when built, with `slotCount` grid slots over `bag`, the
/// name and description labels and a close button bound to Toggle. Add its object to the screen manager's panels
/// and bind the bag button to Toggle.
InventoryUIController* BuildBagScreen(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag,
                                      int slotCount = kBagSlotCount);

/// The tool bar along the bottom edge: one authored slot (the hand's) and pooled slots for the stacks bearing
/// `flags`; each slot's button uses its item.
ToolUIController* BuildToolBar(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag,
                               std::vector<std::string> flags = {"Tool"});

/// The seed bar above the tool bar: the seed hint at the head of its row, then pooled slots for the "Seed" stacks.
ToolUIController* BuildSeedBar(engine::SceneObject& canvas, Torvane::Kaddo::InventoryController& bag);

/// Owns the template of a bar's pooled slots, which must outlive the pool that copies it.
class SlotTemplateHolder : public engine::Component {
public:
    SlotTemplateHolder() = default;
    SlotTemplateHolder(const SlotTemplateHolder&) = delete;
    SlotTemplateHolder& operator=(const SlotTemplateHolder&) = delete;

    engine::Prefab prefab;
};

}  // namespace game
