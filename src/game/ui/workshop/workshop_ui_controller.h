// The workshop screen: one slot per tool kind, the selected tool's upgrade and price, and the upgrade sequence.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "engine/ui/widgets.h"
#include "game/item/item_kinds.h"
#include "game/ui/inventory/item_ui_controller.h"
#include "kaddo/inventory_controller.h"

namespace game {

/// Owns the tool selection of the workshop and its three states: choosing, upgrading (a second of authored
/// animation) and showing the result until the next press anywhere. The bag owns the tools and materials.
class WorkshopUIController : public engine::Component {
public:
    WorkshopUIController() = default;
    WorkshopUIController(const WorkshopUIController&) = delete;
    WorkshopUIController& operator=(const WorkshopUIController&) = delete;

    engine::Handle<Torvane::Kaddo::InventoryController> inventory;  ///< tools looked up and materials counted here
    engine::Handle<engine::SceneObject> objResult;
    engine::Handle<engine::SceneObject> objPlus;   ///< shown while choosing
    engine::Handle<engine::SceneObject> objClose;  ///< hidden while an upgrade runs
    engine::Handle<engine::SceneObject> objBlock;  ///< input blocker while an upgrade runs
    engine::Handle<engine::SceneObject> objSelected;
    engine::Handle<engine::SceneObject> objMaterialWood;
    engine::Handle<engine::SceneObject> objMaterialStone;
    std::vector<engine::Handle<ItemUIController>> arrItemUI;  ///< slot i for arrStrTools[i]
    engine::Handle<engine::Image> imgIconSelected;
    engine::Handle<engine::Image> imgIconResult;
    engine::Handle<engine::Button> btnUpgrade;
    engine::Handle<engine::Text> txtItemInfo;
    engine::Handle<engine::Text> txtAmountWood;   ///< "x" and the wood the upgrade needs
    engine::Handle<engine::Text> txtAmountStone;  ///< "x" and the stone the upgrade needs
    engine::Handle<engine::Text> txtCurrentWood;
    engine::Handle<engine::Text> txtCurrentStone;
    std::vector<std::string> arrStrTools;   ///< one flag word per tool slot, in slot order
    std::vector<std::string> arrStrDialog;  ///< lines for opening, a selection and a finished upgrade
    engine::Event<> onUpgradeProcess;       ///< an upgrade starts (the animation's listeners)
    engine::Event<> onUpgradeComplete;      ///< one second later
    ToolItemController* toolItemSelected = nullptr;
    ToolItemController* toolItemUpgrade = nullptr;  ///< the selected tool's next tier

    /// Opens the workshop in its choosing state.
    void Show();
    /// Fills the tool slots from the bag.
    void UpdateItem();
    /// Selects the slot's tool and shows its upgrade and price.
    void UpdateButtonSelect(ItemUIController* _item);
    /// Starts the upgrade sequence once; refused while the upgrade cannot be granted.
    void Upgrade();
    engine::Routine IEUpgradeProcess();

    /// The bag holds every requirement of the selected upgrade and the upgrade has a place once they are gone.
    [[nodiscard]] bool CanUpgrade() const;

protected:
    void OnDisable() override;

private:
    void ShowLine(std::size_t index);
    void WriteHeld(engine::Handle<engine::Text>& label, std::string_view material) const;
    void RestorePositions();

    bool isUpgrading_ = false;  ///< a sequence is running; a second Upgrade is ignored
    /// Where the animation found the selected tool and the two materials; kept until they are put back.
    std::optional<std::array<engine::Vec3, 3>> savedPositions_;
};

}  // namespace game
