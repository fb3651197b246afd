// Inventories: adding, removing, counting, requirement tests, moves and the list of all inventories.
#include "kaddo/inventory_controller.h"

#include <algorithm>
#include <limits>

#include "kaddo/kaddo_controller.h"

namespace Torvane::Kaddo {
namespace {

/// Amounts are summed in 64 bits and then held to the 32-bit range, so a huge request never wraps.
int Saturate(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The list is built on first use, so it exists whenever the first inventory registers. An
// inventory can have several entries here, because Register appends without looking for an earlier
// one.
std::vector<engine::Handle<InventoryController>>& Registered() {
    static std::vector<engine::Handle<InventoryController>> all;
    return all;
}

}  // namespace

void InventoryItemInstance::AddAmount(int amount) {
    // The sum is taken in 64 bits and raised to 0 before saturating: 5 plus -8 gives -3 and stores
    // 0, while two billion plus two billion stores 2147483647. The item's maximum is not looked at
    // here; AddItem applies it before calling.
    m_Amount = Saturate(std::max<std::int64_t>(0, std::int64_t{m_Amount} + amount));
}

void InventoryItemInstance::RemoveAmount(int amount) {
    m_Amount = Saturate(std::max<std::int64_t>(0, std::int64_t{m_Amount} - amount));
}

void InventoryItemInstance::MaxAmount() {
    if (m_Item) m_Amount = m_Item->MaxAmount();
}

const std::vector<engine::Handle<InventoryController>>& InventoryController::AllInventories() { return Registered(); }

KaddoController* InventoryController::MainController() { return KaddoController::Instance(); }

void InventoryController::Register() { Registered().emplace_back(this); }

void InventoryController::Unregister() {
    auto& all = Registered();
    // Only the first matching entry goes, which pairs each call with one earlier Register. After
    // Awake and OnEnable there are two entries, so a disable leaves one and HasItemAny still finds
    // the disabled inventory.
    auto it = std::find_if(all.begin(), all.end(), [this](const auto& h) { return h.Get() == this; });
    if (it != all.end()) all.erase(it);
    // Entries of inventories that vanished without their destroy call would otherwise pile up.
    std::erase_if(all, [](const auto& h) { return !h; });
}

void InventoryController::Awake() { Register(); }
void InventoryController::OnEnable() { Register(); }
void InventoryController::OnDisable() { Unregister(); }
void InventoryController::OnDestroy() { Unregister(); }

bool InventoryController::IsFull() const {
    // The test is "at least" because SetCapacity can lower the limit below the current count: with
    // 5 stacks and a capacity of 3, nothing is dropped, but no new stack is accepted.
    return !m_UnlimitedItems && static_cast<std::int64_t>(m_Items.size()) >= static_cast<std::int64_t>(m_Capacity);
}

// Matches by definition object, not by identifier. The shared pointer it returns keeps the stack
// alive even after the inventory erases it.
InventoryController::Stack InventoryController::FindStack(const InventoryItem* item) const {
    if (!item) return nullptr;
    for (const Stack& s : m_Items)
        if (s && s->Item() == item) return s;
    return nullptr;
}

// Tops up the existing stack or opens one new one, and returns the part that found no room. With a
// maximum of 10 and 7 held, adding 5 fills the stack to 10 and returns 2, yet listeners are told
// the requested 5. A missing item returns 0 and raises nothing.
int InventoryController::AddItem(InventoryItem* item, int amount) {
    if (!item) return 0;
    const std::int64_t max = item->MaxAmount();
    int leftover = 0;
    if (Stack stack = FindStack(item)) {
        const std::int64_t sum = std::int64_t{stack->Amount()} + amount;
        if (sum > max) {
            stack->MaxAmount();
            leftover = Saturate(sum - max);
        } else {
            stack->AddAmount(amount);
        }
    } else if (IsFull()) {
        // Reached only when the item has no stack yet, so a full inventory can still top up what
        // it holds. The whole amount is left over, and the event is raised all the same.
        leftover = amount;
    } else {
        auto fresh = std::make_shared<InventoryItemInstance>(item, 0);
        // One definition gets one stack, so the surplus is returned instead of starting a second:
        // 25 of an item with a maximum of 10 lists 10 and returns 15.
        if (amount >= max) {
            fresh->AddAmount(item->MaxAmount());
            leftover = Saturate(std::int64_t{amount} - max);
        } else {
            fresh->AddAmount(amount);
        }
        m_Items.push_back(std::move(fresh));
    }
    // Listeners run after the change and may change this inventory again; nothing here is held across the raise.
    m_OnAddEvent.Invoke(item, amount);
    return leftover;
}

std::vector<int> InventoryController::AddItems(const std::vector<InventoryItem*>& items,
                                               const std::vector<int>& amounts) {
    std::vector<int> leftovers(items.size(), 0);
    const std::size_t n = std::min(items.size(), amounts.size());
    for (std::size_t i = 0; i < n; ++i) leftovers[i] = AddItem(items[i], amounts[i]);
    return leftovers;
}

bool InventoryController::CanAddItem(InventoryItem* item, int amount) const {
    if (!item) return false;
    const std::int64_t max = item->MaxAmount();
    // All or nothing, unlike AddItem, which accepts a part: with 7 of 10 held, 3 more pass and 4
    // do not.
    if (Stack stack = FindStack(item)) return max >= std::int64_t{stack->Amount()} + amount;
    if (IsFull()) return false;
    return max >= amount;
}

bool InventoryController::RemoveItem(InventoryItem* item, int amount) {
    bool stillHeld = false;
    if (Stack stack = FindStack(item)) {
        // Removing exactly what is held, or more, erases the stack instead of leaving it at 0. The
        // erased object is not lowered, so whoever still keeps it reads its last amount.
        if (std::int64_t{stack->Amount()} - amount > 0) {
            stack->RemoveAmount(amount);
            stillHeld = true;
        } else {
            // Erase keeps the order of the other stacks.
            m_Items.erase(std::find(m_Items.begin(), m_Items.end(), stack));
        }
    }
    // Raised even when nothing was held or the item is null. The result was settled before this
    // point, so it does not reflect what listeners change.
    m_OnRemoveEvent.Invoke(item, amount);
    return stillHeld;
}

bool InventoryController::RemoveItem(int ItemID, int amount) {
    KaddoController* registry = MainController();
    return RemoveItem(registry ? registry->GetItemById(ItemID) : nullptr, amount);
}

int InventoryController::GetItemAmount(int ItemID) const {
    // Counts by identifier, so a different definition with an equal ID matches too, whereas
    // FindStack would pass over it. The first match decides.
    for (const Stack& s : m_Items)
        if (s && s->Item() && s->Item()->ID() == ItemID) return s->Amount();
    return 0;
}

int InventoryController::GetItemAmount(const InventoryItem* item) const { return item ? GetItemAmount(item->ID()) : 0; }

bool InventoryController::HasItem(const InventoryItem* item) const { return FindStack(item) != nullptr; }

bool InventoryController::HasItem(int itemID) const {
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [itemID](const Stack& s) { return s && s->Item() && s->Item()->ID() == itemID; });
}

bool InventoryController::CheckAmount(const InventoryItem* item, int amount) const {
    Stack stack = FindStack(item);
    return stack && stack->Amount() >= amount;
}

bool InventoryController::HasNeededItems(const std::vector<InventoryItem::ItemAmountInstance>& requirements) const {
    for (const auto& entry : requirements)
        if (entry.Item && GetItemAmount(entry.Item) < entry.Amount) return false;
    return true;
}

bool InventoryController::HasItemsAmount(const std::vector<InventoryItem::ItemAmountInstance>& requirements) const {
    // Needs exact amounts, where HasNeededItems accepts a surplus. An entry of amount 0 is met by
    // an item that is not held, and an empty list passes.
    for (const auto& entry : requirements)
        if (entry.Item && GetItemAmount(entry.Item) != entry.Amount) return false;
    return true;
}

bool InventoryController::RemoveRequirementItems(const std::vector<InventoryItem::ItemAmountInstance>& requirements) {
    // Tested before the first removal, so a shortage found here leaves every stack as it was.
    if (!HasNeededItems(requirements)) return false;
    // A copy: a remove listener may change the caller's list.
    const auto entries = requirements;
    for (const auto& entry : entries)
        if (entry.Item) RemoveItem(entry.Item, entry.Amount);
    return true;
}

bool InventoryController::MoveItems(InventoryItem* item, int Amount, InventoryController* origin,
                                    InventoryController* target) {
    if (!origin) return false;
    if (!target) return origin->HasItem(item);
    // Clamped by the origin's stack of this very item: counting by identifier could move another definition's
    // amount, which the origin would then never give up.
    Stack held = origin->FindStack(item);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A
    // negative request becomes 0.
    const int n = std::clamp(Amount, 0, held ? std::max(0, held->Amount()) : 0);
    // The target is filled first, so the origin gives up only what was accepted: asked for 20 with
    // 8 held, n is 8; if the target returns 5, the origin loses 3 and keeps 5.
    const int left = std::clamp(target->AddItem(item, n), 0, n);
    return origin->RemoveItem(item, n - left);
}

bool InventoryController::HasItemAny(const InventoryItem* item) {
    const auto& all = Registered();
    // Handles can outlive their inventory, hence the test of each one before use. Inventories
    // listed twice are merely asked twice.
    return std::any_of(all.begin(), all.end(), [item](const auto& h) {
        InventoryController* inv = h.Get();
        return inv && inv->HasItem(item);
    });
}

bool InventoryController::HasItemAny(int itemID) {
    KaddoController* registry = MainController();
    return HasItemAny(registry ? registry->GetItemById(itemID) : nullptr);
}

}  // namespace Torvane::Kaddo
