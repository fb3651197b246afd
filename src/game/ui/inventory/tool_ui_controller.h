// A tool bar: the bag's stacks bearing the bar's flag words, in flag order, on slots taken from a pool.
#pragma once
#include <string>
#include <vector>

#include "game/module/pooler_container.h"
#include "game/ui/inventory/inventory_ui_controller.h"

namespace game {

/// A bag screen without a fixed grid (the farm's tool bar and seed bar). Owns the list of slots in use, in the
/// order they were taken; the scene and the pool own the slots themselves. The screen manager's tool refresh
/// calls RefreshToolItem, then UpdateSelectedTool, on each bar.
class ToolUIController : public InventoryUIController {
public:
    ToolUIController() = default;

    engine::Handle<PoolerContainer> poolItem;                 ///< copies of the slot template
    std::vector<std::string> arrStrTools;                     ///< the bar's flags, in the order their stacks are listed
    engine::Handle<engine::SceneObject> objSeedInfo;          ///< optional hint shown while the bag holds a seed
    std::vector<engine::Handle<ItemUIController>> listItems;  ///< slots in use, in the order they were taken
    bool isStart = false;                                     ///< the first-time set-up has run; never resets

    /// Adds slots for the stacks that no slot shows yet.
    void SpawnItem() override;
    /// Brings the bar in line with the bag; an inactive bar ignores it.
    virtual void RefreshToolItem();
    /// Highlights the slots of the bag manager's selected tool.
    void UpdateSelectedTool();

protected:
    void Start() override;

private:
    using Stack = ItemUIController::Stack;

    void SetUp();
    [[nodiscard]] ItemUIController* FindShowing(const Torvane::Kaddo::InventoryItem* _item) const;
    /// The first listed slot without a stack, else a new one from the pool (appended to the list); none when the
    /// pool hands out nothing.
    ItemUIController* TakeFreeSlot();
    /// The bag's stacks that bear `flag`, in bag order, copied so a lay cannot disturb the walk.
    [[nodiscard]] std::vector<Stack> StacksWith(const std::string& flag) const;
};

}  // namespace game
