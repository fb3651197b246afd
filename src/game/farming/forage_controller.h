// A forage object on a tile: tree, rock, bush, mushroom, flower, clay lump or dead plant.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/event/event.h"
#include "game/item/item_kinds.h"

namespace game {

/// Owns one forage object's yields, health and the tool word that clears it; its identity is its object's name.
class ForageController : public engine::Component {
public:
    enum class Type : std::int32_t { TREE = 0, ROCK = 1, BUSH = 2, MUSHROOM = 3, FLOWER = 4 };

    ForageController() = default;
    ForageController(const ForageController&) = delete;
    ForageController& operator=(const ForageController&) = delete;

    int intMinHarvest = 2;
    int intMaxHarvest = 4;  ///< exclusive
    int maxHealth = 5;
    Type type = Type::TREE;
    std::vector<EconomicItemController*> arrItemHarvest;
    ToolItemController* toolToHarvest = nullptr;  ///< names the needed tool by its second flag word
    engine::Event<> onHarvest;

    [[nodiscard]] int intCurrenctHealth() const { return intCurrenctHealth_; }
    /// A fresh draw at every read: [min, max) plus the run's forage bonus.
    [[nodiscard]] int intGetHarvest() const;
    /// A fresh draw at every read; none when there is nothing to yield.
    [[nodiscard]] EconomicItemController* itemharvestGet() const;
    [[nodiscard]] Type getType() const { return type; }
    [[nodiscard]] const std::vector<EconomicItemController*>& arrItemHarvestGet() const { return arrItemHarvest; }
    [[nodiscard]] ToolItemController* toolToHarvestGet() const { return toolToHarvest; }

    void Initialize();
    void Destroyed();
    [[nodiscard]] bool CanHarvest() const;
    void Harvest();

private:
    int intCurrenctHealth_ = 0;
};

}  // namespace game
