// The stand-in item framework's operations (see kaddo_standin.h).
#include "game/item/kaddo_standin.h"

#include <algorithm>
#include <cctype>

namespace Torvane::Kaddo {

// Carries out the bag's stacking rules and the lookups of items and flags by text. A bag finds the
// stack to change by the definition's address, and its capacity matters only when a new stack
// would be opened. Stacks are changed before the add or remove event is raised, so listeners see
// the new contents.
engine::Handle<KaddoController> KaddoController::Instance;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, without the locale; other bytes must match exactly.
        auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// Derived from name and description alone, so editing either changes the ID. std::hash may differ
// between library implementations, so the number is no durable key.
int InventoryItem::ID() const { return static_cast<int>(std::hash<std::string>{}(s_.ItemName + "\n" + s_.Description)); }

bool InventoryItem::GetFlag(std::string_view identifier) const {
    return std::any_of(s_.Flags.begin(), s_.Flags.end(),
                       [&](const std::string& f) { return EqualsIgnoringCase(f, identifier); });
}

bool InventoryController::Full() const {
    return !m_UnlimitedItems && static_cast<std::int64_t>(m_Items.size()) >= static_cast<std::int64_t>(m_Capacity);
}

int InventoryController::AddItem(InventoryItem* item, int amount) {
    if (!item) return 0;
    for (auto& s : m_Items) {
        if (s.Item != item) continue;
        // With a maximum of 10 and 8 held, adding 5 sums to 13: the stack becomes 10 and 3 is
        // returned as the part that did not fit.
        std::int64_t sum = static_cast<std::int64_t>(s.Amount) + amount;
        int rest = 0;
        if (sum > item->MaxAmount()) {
            rest = static_cast<int>(sum - item->MaxAmount());
            s.Amount = item->MaxAmount();
        } else {
            s.Amount = static_cast<int>(std::max<std::int64_t>(0, sum));
        }
        m_OnAddEvent.Invoke(item, amount);
        return rest;
    }
    // Reached only when the item has no stack yet. A full bag returns the whole amount, yet the
    // event is still raised.
    if (Full()) {
        m_OnAddEvent.Invoke(item, amount);
        return amount;
    }
    int take = std::max(0, std::min(amount, item->MaxAmount()));
    m_Items.push_back({item, take});
    m_OnAddEvent.Invoke(item, amount);
    return amount >= item->MaxAmount() ? amount - item->MaxAmount() : 0;
}

bool InventoryController::CanAddItem(InventoryItem* item, int amount) const {
    if (!item) return false;
    // An existing stack decides alone, even in a full bag, and the amount must fit entirely: with
    // 8 of 10 held, 2 fits and 3 does not.
    for (auto& s : m_Items)
        if (s.Item == item) return static_cast<std::int64_t>(item->MaxAmount()) >= static_cast<std::int64_t>(s.Amount) + amount;
    if (Full()) return false;
    return item->MaxAmount() >= amount;
}

bool InventoryController::RemoveItem(InventoryItem* item, int amount) {
    bool held = false;
    for (auto it = m_Items.begin(); it != m_Items.end(); ++it) {
        if (it->Item != item) continue;
        // Removing at least what is held drops the stack: taking 5 from 3 erases it and returns
        // false. The erase invalidates the iterator, so the loop must end right after it.
        if (static_cast<std::int64_t>(it->Amount) - amount <= 0) {
            m_Items.erase(it);
        } else {
            it->Amount -= amount;
            held = true;
        }
        break;
    }
    m_OnRemoveEvent.Invoke(item, amount);
    return held;
}

bool InventoryController::HasItem(const InventoryItem* item) const {
    return std::any_of(m_Items.begin(), m_Items.end(), [&](const InventoryItemInstance& s) { return s.Item == item; });
}

int InventoryController::GetItemAmount(const InventoryItem* item) const {
    if (!item) return 0;
    // Compares IDs, unlike HasItem, so a distinct definition with the same ID is counted here.
    for (auto& s : m_Items)
        if (s.Item && s.Item->ID() == item->ID()) return s.Amount;
    return 0;
}

InventoryItem* KaddoController::GetItemByName(std::string_view name) {
    for (auto* i : GetItems())
        if (i && EqualsIgnoringCase(i->ItemName(), name)) return i;
    return nullptr;
}

}  // namespace Torvane::Kaddo
