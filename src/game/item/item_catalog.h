// The game's authored item definitions and forage templates, read from data/ and kept for the whole program.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/farming/forage_controller.h"
#include "game/item/item_kinds.h"

namespace game {

/// One authored forage kind; the scene builders make a hidden forage object of it on every tile.
struct ForageTemplate {
    std::string name;  ///< the forage object's name: its identity
    ForageController::Type type = ForageController::Type::TREE;
    int intMinHarvest = 2;
    int intMaxHarvest = 4;
    int maxHealth = 5;
    std::vector<EconomicItemController*> arrItemHarvest;
    ToolItemController* toolToHarvest = nullptr;
    std::string sprite;
};

/// Owns every item definition (by kind: "Item", "Economic", "Seed", "Tool") and the forage templates.
class ItemCatalog {
public:
    /// Reads an items file: {"items": [ {"kind": ..., "ItemName": ..., ...}, ... ]}; references resolve by name.
    /// Returns false with the reason in `error` and changes nothing when the file cannot be used.
    bool LoadItems(const std::string& jsonText, std::string& error);
    bool LoadForage(const std::string& jsonText, std::string& error);
    /// Reads data/Items/*.json and data/Forage.json under `dataDir`.
    bool LoadFolder(const std::string& dataDir, std::string& error);

    [[nodiscard]] Torvane::Kaddo::InventoryItem* Find(const std::string& name) const;
    template <class T>
    [[nodiscard]] T* As(const std::string& name) const {
        return dynamic_cast<T*>(Find(name));
    }
    [[nodiscard]] std::vector<Torvane::Kaddo::InventoryItem*> All() const;
    [[nodiscard]] const std::vector<ForageTemplate>& Forage() const { return forage_; }

    /// The program's catalog of the authored data folder, loaded on first use.
    [[nodiscard]] static const ItemCatalog& Game();

private:
    std::vector<std::unique_ptr<Torvane::Kaddo::InventoryItem>> items_;
    std::vector<ForageTemplate> forage_;
};

}  // namespace game
