// Inventories: the add and remove rules, events on every request, identity versus identifier, moves, registration.
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo/texts.h"
#include "support/harness.h"

namespace Torvane::Kaddo {
namespace {

using testing_support::Harness;
using Call = std::pair<InventoryItem*, int>;
using Calls = std::vector<Call>;

/// An inventory on its own object, with every raised event recorded.
class InventoryTest : public ::testing::Test {
protected:
    // Creates the inventory on a new object and, where a list is given, records each raised event
    // in it. The listeners keep the list's address, so the list must outlive any later add or
    // remove.
    InventoryController* MakeInventory(const std::string& name, Calls* adds = nullptr, Calls* removes = nullptr) {
        auto* inv = h.engine.CreateObject(name)->AddComponent<InventoryController>();
        if (adds) inv->OnAddEvent().AddListener([adds](InventoryItem* i, int a) { adds->emplace_back(i, a); });
        if (removes)
            inv->OnRemoveEvent().AddListener([removes](InventoryItem* i, int a) { removes->emplace_back(i, a); });
        return inv;
    }
    /// Puts a stack in place as authored scene data would, without any event or rule.
    static void Author(InventoryController* inv, InventoryItem* item, int amount) {
        inv->Items().push_back(std::make_shared<InventoryItemInstance>(item, amount));
    }
    // Flattens the stacks into pairs of definition and amount, so that one comparison covers
    // identity, amount and order.
    static std::vector<Call> Contents(const InventoryController* inv) {
        std::vector<Call> out;
        for (const auto& s : *inv) out.emplace_back(s->Item(), s->Amount());
        return out;
    }
    // Counts how often the inventory stands in the shared list. More than one entry is normal: an
    // enabled inventory is listed twice.
    static int Occurrences(const InventoryController* inv) {
        const auto& all = InventoryController::AllInventories();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [inv](const auto& hd) { return hd.Get() == inv; }));
    }

    Harness h;
    // The maximum of 10 is what the overflow cases below are worked out against.
    InventoryItem x{{.ItemName = "X", .MaxAmount = 10}};
    InventoryItem other{{.ItemName = "Other"}};
    InventoryItem third{{.ItemName = "Third"}};
    Calls adds, removes;
};

TEST_F(InventoryTest, AddFollowsStackMaximumAndCapacity) {
    constexpr int None = -1;
    // An add returns what did not fit. With nothing held, 25 leaves 10 in the stack and returns
    // 15. With 5 held there is room for 5, so INT_MAX returns 2147483647 - 5 = 2147483642. An
    // authored 15 with -3 makes 12, which is cut to 10 and returns 2. Negative amounts take away
    // but stop at 0, and adding 0 still creates an empty stack if there is room for one.
    struct Case {
        int held;   ///< X's stack before; None: not held (15: authored above the maximum)
        bool full;  ///< the other places of a capacity-2 inventory are all taken
        int amount;
        int after;  ///< X's stack after; None: no stack
        int returns;
        bool canAdd;
    } cases[] = {
        {None, false, 10, 10, 0, true},
        {None, false, 25, 10, 15, false},
        {None, false, 0, 0, 0, true},
        {None, false, -3, 0, 0, true},
        {None, false, INT_MAX, 10, INT_MAX - 10, false},
        {None, false, INT_MIN, 0, 0, true},
        {None, true, 0, None, 0, false},
        {None, true, 5, None, 5, false},
        {8, true, 2, 10, 0, true},
        {8, true, 5, 10, 3, false},
        {8, true, -3, 5, 0, true},
        {5, false, -10, 0, 0, true},
        {5, false, INT_MAX, 10, 2147483642, false},
        {5, false, INT_MIN, 0, 0, true},
        {15, false, -3, 10, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "held " << c.held << (c.full ? " full" : " room") << " amount " << c.amount);
        Calls added;
        auto* inv = MakeInventory("Bag", &added);
        // False turns the unlimited mode off; otherwise the capacity set next would have no
        // effect.
        inv->SetLimit(false);
        inv->SetCapacity(2);
        // This stack takes one of the two places. The second goes to X if it is held, else to a
        // third item in the full cases, so a held X can always grow.
        Author(inv, &other, 1);
        if (c.held != None) Author(inv, &x, c.held);
        if (c.full && c.held == None) Author(inv, &third, 1);

        // This has to be asked before the add, which changes the answer. It is true only if the
        // whole amount fits and, for an item not yet held, a place is free.
        EXPECT_EQ(inv->CanAddItem(&x, c.amount), c.canAdd);
        EXPECT_EQ(inv->AddItem(&x, c.amount), c.returns);
        // The event carries the amount asked for, not the part that was taken.
        EXPECT_EQ(added, (Calls{{&x, c.amount}}));
        auto stacks = Contents(inv);
        auto it = std::find_if(stacks.begin(), stacks.end(), [&](const Call& s) { return s.first == &x; });
        if (c.after == None) {
            EXPECT_EQ(it, stacks.end());
        } else {
            ASSERT_NE(it, stacks.end());
            EXPECT_EQ(it->second, c.after);
        }
        // At most one stack per item: the part above the maximum is returned, never put into a
        // second stack.
        EXPECT_EQ(std::count_if(stacks.begin(), stacks.end(), [&](const Call& s) { return s.first == &x; }),
                  c.after == None ? 0 : 1);
        // The object goes away at the end of the frame, so the step clears this case's inventory
        // before the next one is made.
        h.engine.Destroy(&inv->GetObject());
        h.Step();
    }
}

TEST_F(InventoryTest, NoItemAddsNothingAndRaisesNothing) {
    auto* inv = MakeInventory("Bag", &adds);
    // A null item returns 0, not the 5 asked for, and raises no event. Removing a null item
    // differs, as it does raise one.
    EXPECT_EQ(inv->AddItem(nullptr, 5), 0);
    EXPECT_FALSE(inv->CanAddItem(nullptr, 1));
    EXPECT_TRUE(adds.empty());
    EXPECT_TRUE(inv->Items().empty());
}

TEST_F(InventoryTest, CapacityCountsStacksAndOnlyLimitsNewOnes) {
    // A new stack needs fewer stacks than the capacity, so 3 of 3 and 4 of 3 both refuse. The two
    // largest capacities would turn negative if they were converted to a signed int, and they must
    // still count as plenty of room.
    struct Case {
        bool unlimited;
        std::uint32_t capacity;
        int stacksBefore;
        bool takesNew;
    } cases[] = {
        {false, 0, 0, false}, {false, 0, 1, false},          {false, 3, 2, true},
        {false, 3, 3, false}, {false, 3, 4, false},          {true, 0, 1, true},
        {true, 2, 5, true},   {false, 4294967295u, 3, true}, {false, 2147483648u, 3, true},
    };
    // Capacity counts stacks, so the fillers have to be five different definitions, enough for the
    // case with the most stacks.
    InventoryItem fillers[5] = {InventoryItem({.ItemName = "F0"}), InventoryItem({.ItemName = "F1"}),
                                InventoryItem({.ItemName = "F2"}), InventoryItem({.ItemName = "F3"}),
                                InventoryItem({.ItemName = "F4"})};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "capacity " << c.capacity << " stacks " << c.stacksBefore);
        auto* inv = MakeInventory("Bag");
        inv->SetLimit(c.unlimited);
        inv->SetCapacity(c.capacity);
        for (int i = 0; i < c.stacksBefore; ++i) Author(inv, &fillers[i], 1);
        // A refused add hands back the full 4.
        EXPECT_EQ(inv->AddItem(&x, 4), c.takesNew ? 0 : 4);
        EXPECT_EQ(inv->HasItem(&x), c.takesNew);
        // With no stacks before, the first filler is not held, and adding it would itself need a
        // free place.
        if (c.stacksBefore > 0) {
            EXPECT_EQ(inv->AddItem(&fillers[0], 2), 0);  // a held stack still grows
        }
        h.engine.Destroy(&inv->GetObject());
        h.Step();
    }
}

TEST_F(InventoryTest, NewStacksKeepTheOrderOfFirstArrival) {
    auto* inv = MakeInventory("Bag");
    inv->AddItem(&other, 2);
    inv->AddItem(&x, 1);
    // The second lot of the first item joins its stack at the front, 2 + 3 = 5, and does not move
    // it to the end. An add without an amount, as for the third item, adds 1.
    inv->AddItem(&other, 3);
    inv->AddItem(&third);
    EXPECT_EQ(Contents(inv), (Calls{{&other, 5}, {&x, 1}, {&third, 1}}));
}

TEST_F(InventoryTest, RemoveDeletesAStackAsSoonAsNothingWouldBeLeft) {
    constexpr int None = -1;
    // The result tells whether a stack is left, not whether the amount could be paid: 5 - 3 leaves
    // 2 and answers true, while 5 - 5 and 5 - 6 delete the stack and answer false. A negative
    // amount adds, so -2 makes 7. Removing INT_MIN from 5 would pass the int range and stops at
    // INT_MAX.
    struct Case {
        int held, amount, after;
        bool returns;
    } cases[] = {
        {5, 3, 2, true},     {5, 5, None, false},    {5, 6, None, false},         {5, -2, 7, true},
        {0, 0, None, false}, {None, 3, None, false}, {5, INT_MIN, INT_MAX, true}, {5, INT_MAX, None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "held " << c.held << " remove " << c.amount);
        Calls removed;
        auto* inv = MakeInventory("Bag", nullptr, &removed);
        // A neighbour on each side of X shows that deleting its stack leaves the others in their
        // order.
        Author(inv, &other, 1);
        if (c.held != None) Author(inv, &x, c.held);
        Author(inv, &third, 1);
        EXPECT_EQ(inv->RemoveItem(&x, c.amount), c.returns);
        // The event is raised in each case, even when X is not held at all.
        EXPECT_EQ(removed, (Calls{{&x, c.amount}}));
        if (c.after == None) {
            EXPECT_EQ(Contents(inv), (Calls{{&other, 1}, {&third, 1}}));  // the others keep their order
        } else {
            EXPECT_EQ(Contents(inv), (Calls{{&other, 1}, {&x, c.after}, {&third, 1}}));
        }
        h.engine.Destroy(&inv->GetObject());
        h.Step();
    }
}

TEST_F(InventoryTest, ARemovedStackKeepsItsLastAmountForWhoeverHoldsIt) {
    auto* inv = MakeInventory("Bag");
    inv->AddItem(&x, 4);
    // This copy shares the stack with the inventory and keeps it alive after the inventory lets go
    // of it.
    InventoryController::Stack kept = inv->Items().front();
    inv->RemoveItem(&x, 1);
    EXPECT_EQ(kept->Amount(), 3);
    // The removal that would empty the stack takes it out of the list without lowering its amount,
    // so the kept copy still reads 3 and not 0.
    inv->RemoveItem(&x, 3);
    EXPECT_TRUE(inv->Items().empty());
    EXPECT_EQ(kept->Amount(), 3);
    inv->AddItem(&x, 2);
    EXPECT_NE(inv->Items().front(), kept);  // a new stack, not the old one brought back
}

TEST_F(InventoryTest, RemoveWithNoItemRaisesAndLeavesEmptyEntriesAlone) {
    auto* inv = MakeInventory("Bag", nullptr, &removes);
    // An entry without an item, as scene data may contain. Asking for a null item must not match
    // it, so it keeps its amount of 2.
    Author(inv, nullptr, 2);
    EXPECT_FALSE(inv->RemoveItem(nullptr, 1));
    EXPECT_FALSE(inv->HasItem(nullptr));
    EXPECT_EQ(inv->GetItemAmount(nullptr), 0);
    // Even with no item the request is announced, and listeners must be ready for a null pointer.
    EXPECT_EQ(removes, (Calls{{nullptr, 1}}));
    EXPECT_EQ(Contents(inv), (Calls{{nullptr, 2}}));
}

TEST_F(InventoryTest, EveryRequestRaisesItsEventWithTheRequestedAmount) {
    auto* inv = MakeInventory("Bag", &adds, &removes);
    inv->SetLimit(false);
    // The only place goes to X, which leaves none for the other item below.
    inv->SetCapacity(1);
    inv->AddItem(&x, 25);        // part taken
    inv->AddItem(&x, 3);         // nothing taken: the stack is full
    inv->AddItem(&other, 2);     // nothing taken: no room
    inv->AddItem(&x, 0);         // nothing asked
    inv->RemoveItem(&other, 4);  // not held
    // Removing 0 raises an event too and leaves the full stack of 10 as it is.
    inv->RemoveItem(&x, 0);
    EXPECT_EQ(adds, (Calls{{&x, 25}, {&x, 3}, {&other, 2}, {&x, 0}}));
    EXPECT_EQ(removes, (Calls{{&other, 4}, {&x, 0}}));
    EXPECT_EQ(Contents(inv), (Calls{{&x, 10}}));
}

TEST_F(InventoryTest, ListenersSeeTheChangeAndMayChangeTheInventoryAgain) {
    auto* inv = MakeInventory("Bag");
    std::vector<int> seen;
    inv->OnAddEvent().AddListener([&](InventoryItem* item, int amount) {
        // The amount read here already includes the add, so the event comes after the change.
        seen.push_back(inv->GetItemAmount(item));
        // The test on 5 limits the removal to the first add; the 3 added later have to stay.
        if (amount == 5) inv->RemoveItem(item, 5);  // takes the whole stack away inside the raise
    });
    // The add still returns 0, as everything fitted, although the listener has emptied the
    // inventory by the time it returns.
    EXPECT_EQ(inv->AddItem(&x, 5), 0);
    EXPECT_TRUE(inv->Items().empty());
    EXPECT_EQ(inv->AddItem(&x, 3), 0);
    EXPECT_EQ(seen, (std::vector<int>{5, 3}));
    EXPECT_EQ(Contents(inv), (Calls{{&x, 3}}));
}

TEST_F(InventoryTest, IdentityAddsAndRemovesWhileIdentifiersCount) {
    // Two separate definitions with the same name and description share one identifier. The checks
    // that follow depend on it, hence the assertion.
    InventoryItem a({.ItemName = "Twin", .Description = "same", .MaxAmount = 10});
    InventoryItem b({.ItemName = "Twin", .Description = "same", .MaxAmount = 10});
    ASSERT_EQ(a.ID(), b.ID());
    auto* inv = MakeInventory("Bag", nullptr, &removes);
    inv->AddItem(&a, 3);
    EXPECT_TRUE(inv->HasItem(&a));
    EXPECT_FALSE(inv->HasItem(&b));
    EXPECT_TRUE(inv->HasItem(b.ID()));
    EXPECT_EQ(inv->GetItemAmount(&b), 3);  // counted under the shared identifier
    // This check goes by the definition itself, so it fails for the twin although GetItemAmount
    // reports 3 for it.
    EXPECT_FALSE(inv->CheckAmount(&b, 1));
    EXPECT_TRUE(inv->CheckAmount(&a, 3));
    EXPECT_FALSE(inv->CheckAmount(&a, 4));

    // The requirement holds by identifier, but the removal finds no stack of that very definition.
    EXPECT_TRUE(inv->RemoveRequirementItems({{&b, 3}}));
    EXPECT_EQ(Contents(inv), (Calls{{&a, 3}}));
    EXPECT_EQ(removes, (Calls{{&b, 3}}));

    inv->AddItem(&b, 5);
    EXPECT_EQ(Contents(inv), (Calls{{&a, 3}, {&b, 5}}));
    EXPECT_EQ(inv->GetItemAmount(&b), 3);  // the first stack with that identifier
    // Removal goes by the definition too and takes out the second stack. False says that no stack
    // of it is left.
    EXPECT_FALSE(inv->RemoveItem(&b, 5));
    EXPECT_EQ(Contents(inv), (Calls{{&a, 3}}));
}

TEST_F(InventoryTest, RequirementTests) {
    InventoryItem wood({.ItemName = "Wood", .MaxAmount = 99}), stone({.ItemName = "Stone", .MaxAmount = 99});
    auto* inv = MakeInventory("Bag", nullptr, &removes);
    inv->AddItem(&wood, 3);
    inv->AddItem(&stone, 2);
    // An empty list of requirements is met by any inventory.
    EXPECT_TRUE(inv->HasNeededItems({}));
    EXPECT_TRUE(inv->HasItemsAmount({}));
    EXPECT_TRUE(inv->HasNeededItems({{&wood, 2}, {&stone, 2}}));
    EXPECT_FALSE(inv->HasNeededItems({{&wood, 2}, {&stone, 3}}));
    EXPECT_FALSE(inv->HasItemsAmount({{&wood, 2}}));  // more than asked is not exact
    EXPECT_TRUE(inv->HasItemsAmount({{&wood, 3}, {&stone, 2}}));
    EXPECT_FALSE(inv->HasNeededItems({{&x, 1}}));
    EXPECT_TRUE(inv->HasNeededItems({{nullptr, 50}, {&wood, 1}}));  // empty entries are skipped

    // All entries are tested before anything is removed. The one wood is there, but 3 stone are
    // asked and 2 held, so nothing is taken and no event is raised.
    EXPECT_FALSE(inv->RemoveRequirementItems({{&wood, 1}, {&stone, 3}}));
    EXPECT_TRUE(removes.empty());
    EXPECT_EQ(Contents(inv), (Calls{{&wood, 3}, {&stone, 2}}));

    // Entries are paid in list order, and the null one is skipped without an event. The answer is
    // true although the stone stack is used up: here it means that the requirements were met.
    EXPECT_TRUE(inv->RemoveRequirementItems({{&stone, 2}, {nullptr, 4}, {&wood, 1}}));
    EXPECT_EQ(removes, (Calls{{&stone, 2}, {&wood, 1}}));
    EXPECT_EQ(Contents(inv), (Calls{{&wood, 2}}));
}

TEST_F(InventoryTest, RepeatedRequirementEntriesAreEachTestedAlone) {
    InventoryItem wood({.ItemName = "Wood", .MaxAmount = 99});
    auto* inv = MakeInventory("Bag");
    inv->AddItem(&wood, 4);
    // Each entry of 3 is compared with the 4 held, and they are not added up to 6. Both pass; the
    // first removal leaves 1 and the second deletes the stack.
    EXPECT_TRUE(inv->RemoveRequirementItems({{&wood, 3}, {&wood, 3}}));
    EXPECT_FALSE(inv->HasItem(&wood));
}

TEST_F(InventoryTest, AddItemsWorksOverTheCommonLength) {
    auto* inv = MakeInventory("Bag", &adds);
    // Three items meet two amounts, so the third is not processed: its result stays 0 and it
    // raises no event. Of the 12 asked for X, 10 fit and 2 are returned.
    EXPECT_EQ(inv->AddItems({&x, &other, &third}, {12, 4}), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(adds, (Calls{{&x, 12}, {&other, 4}}));
    EXPECT_FALSE(inv->HasItem(&third));
}

TEST_F(InventoryTest, MovesGiveUpExactlyWhatTheTargetTook) {
    enum Target { Room, Stack6, Full, Authored15 };
    // The origin holds 7. Asking for 20 offers 7. A target with 6 takes only 4 of them, so its add
    // event says 7, the remove event says 4 and the origin keeps 3. A negative amount counts as 0.
    // A target authored at 15 is cut to 10, and the origin loses nothing. The answer tells whether
    // the origin still has a stack.
    struct Case {
        Target target;
        int amount;
        int originAfter;  ///< -1: the stack is gone
        int targetAfter;  ///< -1: no stack
        bool returns;
        int added, removed;  ///< the amounts both events carry
    } cases[] = {
        {Room, 20, -1, 7, false, 7, 7}, {Stack6, 7, 3, 10, true, 7, 4},     {Room, -3, 7, 0, true, 0, 0},
        {Full, 5, 7, -1, true, 5, 0},   {Authored15, 3, 7, 10, true, 3, 0}, {Room, 3, 4, 3, true, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "target " << c.target << " amount " << c.amount);
        Calls originRemoves, targetAdds;
        auto* origin = MakeInventory("Origin", nullptr, &originRemoves);
        auto* target = MakeInventory("Target", &targetAdds);
        Author(origin, &x, 7);
        if (c.target == Stack6) Author(target, &x, 6);
        if (c.target == Authored15) Author(target, &x, 15);
        if (c.target == Full) {
            target->SetLimit(false);
            target->SetCapacity(1);
            Author(target, &other, 1);
        }
        EXPECT_EQ(InventoryController::MoveItems(&x, c.amount, origin, target), c.returns);
        // A missing stack also reads as 0, so HasItem is asked first to tell it from an empty one.
        EXPECT_EQ(origin->HasItem(&x) ? origin->GetItemAmount(&x) : -1, c.originAfter);
        EXPECT_EQ(target->HasItem(&x) ? target->GetItemAmount(&x) : -1, c.targetAfter);
        EXPECT_EQ(targetAdds, (Calls{{&x, c.added}}));
        // The remove event is raised even when the target took nothing, and then carries 0.
        EXPECT_EQ(originRemoves, (Calls{{&x, c.removed}}));
        h.engine.Destroy(&origin->GetObject());
        h.engine.Destroy(&target->GetObject());
        h.Step();
    }
}

TEST_F(InventoryTest, AMoveNeverTakesAnotherDefinitionsAmount) {
    InventoryItem a({.ItemName = "Twin", .Description = "same"}), b({.ItemName = "Twin", .Description = "same"});
    auto* origin = MakeInventory("Origin");
    auto* target = MakeInventory("Target");
    origin->AddItem(&b, 5);
    // The two definitions share an identifier, but the amount to move is looked up by the
    // definition itself. No stack of it is found, so 0 is moved and the twin's 5 stay.
    EXPECT_FALSE(InventoryController::MoveItems(&a, 5, origin, target));
    EXPECT_EQ(Contents(origin), (Calls{{&b, 5}}));
    EXPECT_EQ(Contents(target), (Calls{{&a, 0}}));  // a move of 0 still gives an empty stack
}

TEST_F(InventoryTest, AMoveWithAMissingSideChangesNothing) {
    auto* origin = MakeInventory("Origin", nullptr, &removes);
    origin->AddItem(&x, 3);
    // The answer keeps its meaning with a side missing: the origin still holds the item, so it is
    // true, while with no origin it is false.
    EXPECT_TRUE(InventoryController::MoveItems(&x, 2, origin, nullptr));
    EXPECT_FALSE(InventoryController::MoveItems(&x, 2, nullptr, origin));
    EXPECT_EQ(Contents(origin), (Calls{{&x, 3}}));
    EXPECT_TRUE(removes.empty());
}

TEST_F(InventoryTest, AllInventoriesFollowsCreationEnablingAndDestruction) {
    auto* inv = MakeInventory("Bag");
    inv->AddItem(&x, 1);
    // One entry lasts from the first activation until destruction; the other comes with enabling
    // and goes with disabling. That is why switching off the component or its object lowers the
    // count to 1 and not to 0.
    EXPECT_EQ(Occurrences(inv), 2);
    EXPECT_TRUE(InventoryController::HasItemAny(&x));
    inv->SetEnabled(false);
    EXPECT_EQ(Occurrences(inv), 1);
    EXPECT_TRUE(InventoryController::HasItemAny(&x));  // a disabled inventory still counts
    inv->SetEnabled(true);
    EXPECT_EQ(Occurrences(inv), 2);
    inv->GetObject().SetActive(false);
    EXPECT_EQ(Occurrences(inv), 1);
    EXPECT_TRUE(InventoryController::HasItemAny(&x));
    EXPECT_FALSE(InventoryController::HasItemAny(&other));

    // After the step the plain pointer may no longer be used, so the handle is what shows that the
    // inventory is gone.
    engine::Handle<InventoryController> handle(inv);
    h.engine.Destroy(&inv->GetObject());
    EXPECT_TRUE(InventoryController::HasItemAny(&x));  // until the end of the frame
    h.Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(InventoryController::HasItemAny(&x));
    // Destruction must take out both entries; one left behind would be a handle that refers to
    // nothing.
    for (const auto& entry : InventoryController::AllInventories()) EXPECT_TRUE(entry);
}

TEST_F(InventoryTest, AnInventoryDestroyedBeforeItsFirstActivationWasNeverListed) {
    auto* obj = h.engine.CreateObject("Sleeping");
    // The object is switched off before the component is added, so the inventory never becomes
    // active and never enters the list.
    obj->SetActive(false);
    auto* inv = obj->AddComponent<InventoryController>();
    EXPECT_EQ(Occurrences(inv), 0);
    h.engine.Destroy(obj);
    h.Step();
    // Leaving the list without ever having been in it must not be reported as a problem.
    EXPECT_TRUE(h.log.Problems().empty());
}

/// A registry over a fixed list, for the operations by identifier.
class FixedRegistry : public KaddoController {
public:
    std::vector<InventoryItem*> items;
    std::vector<InventoryItem*>& GetItems() override { return items; }
};

TEST_F(InventoryTest, OperationsByIdentifierResolveThroughTheRegistry) {
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<FixedRegistry>();
    reg->items = {&x, &other};
    // The registry is found without being handed to any inventory; creating the component was
    // enough.
    EXPECT_EQ(InventoryController::MainController(), reg);
    auto* inv = MakeInventory("Bag", nullptr, &removes);
    inv->AddItem(&x, 5);
    EXPECT_TRUE(InventoryController::HasItemAny(x.ID()));
    EXPECT_FALSE(InventoryController::HasItemAny(other.ID()));
    EXPECT_TRUE(inv->RemoveItem(x.ID(), 2));
    // An identifier that does not resolve becomes a null item, so the removal fails but its event
    // is still raised.
    EXPECT_FALSE(inv->RemoveItem(third.ID(), 2));  // not in the registry: removes with no item
    EXPECT_EQ(removes, (Calls{{&x, 2}, {nullptr, 2}}));
    EXPECT_EQ(inv->GetItemAmount(x.ID()), 3);
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(InventoryTest, OperationsByIdentifierWithoutRegistryReportItAndFindNothing) {
    auto* inv = MakeInventory("Bag", nullptr, &removes);
    inv->AddItem(&x, 5);
    // The bag does hold this item, yet the identifier has to be resolved through a registry first,
    // and this test creates none.
    EXPECT_FALSE(inv->RemoveItem(x.ID(), 2));
    EXPECT_FALSE(InventoryController::HasItemAny(x.ID()));
    EXPECT_EQ(removes, (Calls{{nullptr, 2}}));
    EXPECT_EQ(Contents(inv), (Calls{{&x, 5}}));
    const std::string missing(texts::MissingRegistry);
    // One report for each of the two calls by identifier; the add by pointer above needs no
    // registry.
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{missing, missing}));
}

TEST(InventoryItemInstanceTest, AmountsStayWithinZeroAndTheIntRange) {
    InventoryItem item({.MaxAmount = 10});
    InventoryItemInstance s(&item, 5);
    // 5 - 8 would be -3 and stops at 0.
    s.AddAmount(-8);
    EXPECT_EQ(s.Amount(), 0);
    s.AddAmount(INT_MAX);
    s.AddAmount(INT_MAX);
    EXPECT_EQ(s.Amount(), INT_MAX);  // no cap at the maximum here, and no wrap
    // INT_MIN has no positive counterpart in an int, so taking it away by plain negation would
    // overflow. The amount has to stay at INT_MAX.
    s.RemoveAmount(INT_MIN);
    EXPECT_EQ(s.Amount(), INT_MAX);
    s.RemoveAmount(INT_MAX);
    EXPECT_EQ(s.Amount(), 0);
    // Despite its name this call changes the stack: it sets the amount to the definition's
    // maximum, here from 0 to 10.
    s.MaxAmount();
    EXPECT_EQ(s.Amount(), 10);
    // The limits apply to later changes, not to construction.
    InventoryItemInstance negative(&item, -4);  // stored as given
    EXPECT_EQ(negative.Amount(), -4);
}

}  // namespace
}  // namespace Torvane::Kaddo
