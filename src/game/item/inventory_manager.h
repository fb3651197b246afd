// The bag manager: the player's bag, the selected tool and the game's item registry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/item/item_kinds.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"

namespace game {

/// Owns the selection of the item used on tiles and the bag's upkeep; answers the registry's lookups with every
/// authored definition. Lives and dies with its scene; while it is the newest, the run's bag link reaches its bag.
class InventoryManager : public Torvane::Kaddo::KaddoController {
public:
    using InventoryItem = Torvane::Kaddo::InventoryItem;
    using InventoryController = Torvane::Kaddo::InventoryController;

    InventoryManager() = default;
    InventoryManager(const InventoryManager&) = delete;
    InventoryManager& operator=(const InventoryManager&) = delete;

    static engine::Handle<InventoryManager> instance;  ///< the newest bag manager

    std::vector<InventoryItem*> listAllItems;  ///< every definition of the game (the registry's content)
    std::uint32_t intDefaultCapacity = 13;

    [[nodiscard]] std::vector<InventoryItem*>& GetItems() override { return listAllItems; }
    [[nodiscard]] int getDefaultCapacity() const { return static_cast<int>(intDefaultCapacity); }
    [[nodiscard]] InventoryItem* itemToolSelected() const { return itemToolSelected_; }
    [[nodiscard]] InventoryController* inventoryController() const { return inventoryController_.Get(); }

    void SetTools(InventoryItem* _item);
    void UseItem(InventoryItem* _item);
    void AddItem(InventoryItem* _item);
    /// Exact text, letter case counts (the tool bars' seed test); GetFlag is the case-blind form.
    [[nodiscard]] bool HasItemWithFlag(const std::string& _strFlag) const;
    [[nodiscard]] static std::vector<InventoryItem*> GetItemWithFlags(const std::vector<std::string>& _arrStrFlag,
                                                                      const std::vector<InventoryItem*>& _arrItems);
    [[nodiscard]] static std::vector<InventoryItem*> RemoveItemWithFlags(const std::vector<std::string>& _arrStrFlag,
                                                                         const std::vector<InventoryItem*>& _arrItems);
    void IncreaseBackpack(int _intIncreament);
    void RemoveTool(bool _isReduceInventory);
    void ResetData();
    void UpgradeAllTool();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    engine::Routine WaitForRelease();

private:
    engine::Routine IEStart();
    [[nodiscard]] InventoryItem* FirstFinger() const;
    void FollowBag();
    /// The tool and seed bars follow the selection; a scene without bars has nothing to redraw.
    static void RefreshBars();

    InventoryItem* itemToolSelected_ = nullptr;
    engine::Handle<InventoryController> inventoryController_;
    bool warnedNoScreens_ = false;  ///< the missing screen or pop-up manager was reported
    bool removingTool_ = false;     ///< RemoveTool is running; its own fallback covers the bag's remove event
};

}  // namespace game
