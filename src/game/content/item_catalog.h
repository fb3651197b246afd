// The game's item definitions (loaded by the item framework from data/Items) and its forage templates.
#pragma once
#include <string>
#include <string_view>
#include <utility>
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

/// A view of the item framework's definitions of "Items" (it owns them) and the owner of the forage templates,
/// which the item framework has no format for.
class ItemCatalog {
public:
    /// The resource folder of the game's definitions, under the item framework's data root.
    static constexpr std::string_view ItemFolder = "Items";
    /// The forage file, beside the item folder.
    static constexpr std::string_view ForageFile = "Forage.json";

    ItemCatalog() = default;
    /// A catalog over definitions the item framework loaded (and owns).
    explicit ItemCatalog(std::vector<Torvane::Kaddo::InventoryItem*> items) : items_(std::move(items)) {}

    /// Reads {"forage": [ {"name": ..., "toolToHarvest": ..., ...}, ... ]}; items resolve by name among the loaded
    /// definitions. Throws an engine::AssetError naming ForageFile, the entry and the field, and changes nothing,
    /// when the text cannot be used: a wrong type, an unknown item or tool, a kind outside the forage types, a
    /// negative yield, a minimum yield above the maximum, a health below 1 or an empty picture name.
    void LoadForage(std::string_view jsonText);

    [[nodiscard]] Torvane::Kaddo::InventoryItem* Find(std::string_view name) const;
    template <class T>
    [[nodiscard]] T* As(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    [[nodiscard]] const std::vector<Torvane::Kaddo::InventoryItem*>& All() const { return items_; }
    [[nodiscard]] const std::vector<ForageTemplate>& Forage() const { return forage_; }

    /// The program's catalog: the one of the authored content the program loaded (see game/content), read on first
    /// use when the program did not load it first.
    [[nodiscard]] static const ItemCatalog& Game();

private:
    std::vector<Torvane::Kaddo::InventoryItem*> items_;  ///< owned by the item framework's resource cache
    std::vector<ForageTemplate> forage_;
};

}  // namespace game
