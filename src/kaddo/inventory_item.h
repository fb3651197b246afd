// Item definitions: the authored InventoryItem, its amount record, its rarity scale and the item event types.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/event.h"

namespace Torvane::Kaddo {

static_assert(sizeof(int) == 4, "amounts and identifiers are 32-bit");

class InventoryItem;

struct InventoryItemSettings;

/// A 32-bit text hash that is stable for the whole run (and across runs, though nothing relies on that).
[[nodiscard]] int TextHash(std::string_view text);
/// Combines the two hashes behind ID: sum and negation wrap in 32 bits, so the lowest value stays negative.
[[nodiscard]] int CombineIdHashes(int nameHash, int descriptionHash);
/// ASCII-only case folding, so a lookup never depends on the player's locale.
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// One kind of item: a shared, authored definition that stacks, lists and screens refer to by pointer.
/// Identity matters (inventories match stacks by object), so definitions are never copied.
class InventoryItem {
public:
    enum class RarityType : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythical = 5 };

    /// An item and an amount, copied by value; serves as crafting, upgrade and quest requirement.
    struct ItemAmountInstance {
        InventoryItem* Item = nullptr;  ///< may be empty
        int Amount = 0;
        /// The item's name, or nothing when the record has no item.
        [[nodiscard]] std::optional<std::string> ItemName() const;
    };

    InventoryItem();
    explicit InventoryItem(InventoryItemSettings settings);
    virtual ~InventoryItem() = default;
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;

    [[nodiscard]] const std::string& ItemName() const { return m_ItemName; }
    [[nodiscard]] const std::string& Description() const { return m_Description; }
    [[nodiscard]] const std::string& Icon() const { return m_Icon; }
    /// Icons are fixed while the game runs: the call is refused with a logged error and the old icon stays.
    void Icon(std::string_view icon);
    [[nodiscard]] const std::vector<ItemAmountInstance>& CraftingReqirements() const { return m_CraftingRequirements; }
    [[nodiscard]] RarityType ItemRarity() const { return m_ItemRarity; }
    [[nodiscard]] float ItemDropChance() const { return m_ItemDropChance; }
    [[nodiscard]] int ItemDropMaxAmount() const { return m_ItemDropMaxAmount; }
    [[nodiscard]] bool Craftable() const { return m_Craftable; }
    [[nodiscard]] bool InvisibleInInventory() const { return m_InvisibleInInventory; }
    [[nodiscard]] int MaxAmount() const { return m_MaxAmount; }
    [[nodiscard]] float BuildTime() const { return m_BuildTime; }
    /// The flag words; an absent list reads as an empty one.
    [[nodiscard]] const std::vector<std::string>& Flags() const { return m_flags; }
    [[nodiscard]] const std::string& AssetName() const { return m_AssetName; }
    [[nodiscard]] const std::string& Kind() const { return m_Kind; }

    /// The run-time identifier, computed on every read from the name and the description.
    [[nodiscard]] virtual int ID() const;
    /// True when some flag word equals `identifier` ignoring (ASCII) case; whole words only.
    [[nodiscard]] bool GetFlag(std::string_view identifier) const;

private:
    friend class ItemFolderLoader;  // sets crafting requirements once every definition of the folder exists

    std::string m_ItemName;
    std::string m_Description;
    std::string m_Icon;
    std::vector<ItemAmountInstance> m_CraftingRequirements;
    RarityType m_ItemRarity;
    float m_ItemDropChance;
    int m_ItemDropMaxAmount;
    bool m_Craftable;
    bool m_InvisibleInInventory;
    int m_MaxAmount;
    float m_BuildTime;
    std::vector<std::string> m_flags;
    std::string m_AssetName;
    std::string m_Kind;
};

/// The authored fields of one definition, in declaration order, with their defaults (designated-initialiser friendly).
struct InventoryItemSettings {
    std::string ItemName = "Unknown";
    std::string Description = "This item has no description...";
    std::string Icon{};  ///< sprite name; empty: no icon
    std::vector<InventoryItem::ItemAmountInstance> CraftingRequirements{};
    InventoryItem::RarityType ItemRarity = InventoryItem::RarityType::Common;
    float ItemDropChance = 70;
    int ItemDropMaxAmount = 1;
    bool Craftable = false;
    bool InvisibleInInventory = false;
    int MaxAmount = 10;
    float BuildTime = 10;
    std::vector<std::string> Flags{};
    std::string AssetName{};  ///< the definition's own object name, apart from ItemName (rows and object texts use it)
    std::string Kind = "Item";  ///< the authored kind that made it; game kinds extend the base definition
};

/// Raised by inventories after every add or remove request, with the requested amount; code listeners only.
class ItemInstanceEvent : public engine::Event<InventoryItem*, int> {};

/// Raised with one item (a build queue accepting a build); its listener list can also be authored.
class ItemEvent : public engine::Event<InventoryItem*> {};

}  // namespace Torvane::Kaddo
