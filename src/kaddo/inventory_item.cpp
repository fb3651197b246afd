// Item definitions: identifier hashing, flag tests and the refused icon change.
#include "kaddo/inventory_item.h"

#include <algorithm>
#include <bit>

#include "engine/log.h"
#include "kaddo/texts.h"

namespace Torvane::Kaddo {
namespace {
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

int TextHash(std::string_view text) {
    // FNV-1a over the bytes: cheap, stable, and good enough for the few dozen definitions of a game.
    std::uint32_t h = 2166136261u;
    // Read as unsigned char because plain char may be signed; a byte above 127 would then be
    // sign-extended and change the upper bits of the hash.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return std::bit_cast<int>(h);
}

int CombineIdHashes(int nameHash, int descriptionHash) {
    // Unsigned arithmetic wraps by definition; signed overflow would not.
    std::uint32_t sum = std::bit_cast<std::uint32_t>(nameHash) + std::bit_cast<std::uint32_t>(descriptionHash);
    // Negates a sum whose top bit is set, so -5 becomes 5. The one exception is 0x80000000, which
    // is its own negation and stays negative.
    if (std::bit_cast<int>(sum) < 0) sum = 0u - sum;
    return std::bit_cast<int>(sum);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The length test must come first: std::equal is given no end for b and would read past it if
    // b were shorter.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::optional<std::string> InventoryItem::ItemAmountInstance::ItemName() const {
    if (!Item) return std::nullopt;
    return Item->ItemName();
}

InventoryItem::InventoryItem() : InventoryItem(InventoryItemSettings{}) {}

// The settings arrive by value, so their strings and lists can be moved out without touching the
// caller's object.
InventoryItem::InventoryItem(InventoryItemSettings s)
    : m_ItemName(std::move(s.ItemName)),
      m_Description(std::move(s.Description)),
      m_Icon(std::move(s.Icon)),
      m_CraftingRequirements(std::move(s.CraftingRequirements)),
      m_ItemRarity(s.ItemRarity),
      m_ItemDropChance(s.ItemDropChance),
      m_ItemDropMaxAmount(s.ItemDropMaxAmount),
      m_Craftable(s.Craftable),
      m_InvisibleInInventory(s.InvisibleInInventory),
      m_MaxAmount(s.MaxAmount),
      m_BuildTime(s.BuildTime),
      m_flags(std::move(s.Flags)),
      m_AssetName(std::move(s.AssetName)),
      m_Kind(std::move(s.Kind)) {}

void InventoryItem::Icon(std::string_view) { engine::Log::Error(texts::IconChangeRefused); }

// Follows from the two texts alone, so definitions with equal name and description share an
// identifier. Addition ignores order, so swapping the two texts also gives the same one.
int InventoryItem::ID() const { return CombineIdHashes(TextHash(m_ItemName), TextHash(m_Description)); }

bool InventoryItem::GetFlag(std::string_view identifier) const {
    return std::any_of(m_flags.begin(), m_flags.end(),
                       [&](const std::string& flag) { return EqualsIgnoringCase(flag, identifier); });
}

}  // namespace Torvane::Kaddo
