// Loot boxes with scripted engine floats, the item amount list operations and the inventory adapter's forwarding.
#include <any>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/item_lists.h"
#include "kaddo/kaddo_wrapper.h"
#include "kaddo/loot_box_controller.h"
#include "support/harness.h"

namespace Torvane::Kaddo {
namespace {

using testing_support::Harness;
using Lines = std::vector<std::string>;

/// Builds a box as a scene builder would, so its creation step sees the authored list.
LootBoxController* MakeBox(Harness& h, std::vector<InventoryItem*> items, bool withInventory = true) {
    // The local is filled inside the callback and returned afterwards, which works because Build
    // runs the callback before it returns.
    LootBoxController* box = nullptr;
    h.Build([&](engine::Engine& e) {
        auto* object = e.CreateObject("Box");
        // The inventory goes on the object before the box does, so it is already there when the
        // box is created. Passing false leaves the box without one, for the test that counts the
        // logged lines.
        if (withInventory) object->AddComponent<InventoryController>();
        box = object->AddComponent<LootBoxController>();
        // The lambda captures the parameter by reference and moves out of it, so it may run only
        // once: a second run would find a moved-from list.
        box->m_PossibleItems = std::move(items);
    });
    return box;
}

// An item gets as many draws as its ItemDropMaxAmount, and a draw grants one unit when draw times
// 100 is above the chance. With chance 70, the draws 0.71, 0.5 and 1.0 become 71, 50 and 100, so
// two units are granted. A higher chance therefore grants less often: 100 grants nothing even on a
// draw of 1.0, while 0 grants on 0.01 but not on 0.
TEST(LootBoxTest, ADrawGrantsWhenTheDropChanceIsBelowItTimes100) {
    struct Case {
        float chance;
        int maxAmount;
        std::vector<float> draws;
        int granted;
    } cases[] = {
        {70, 3, {0.71f, 0.5f, 1.0f}, 2}, {70, 1, {0.7f}, 0},  // strictly below: an equal draw grants nothing
        {100, 2, {1.0f, 1.0f}, 0},       {0, 1, {0.0f}, 0},  {0, 1, {0.01f}, 1}, {50, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chance " << c.chance << " max " << c.maxAmount);
        Harness h;
        InventoryItem gem({.ItemName = "Gem", .ItemDropChance = c.chance, .ItemDropMaxAmount = c.maxAmount});
        // The floats must be scripted before the box is made, because the draws happen during its
        // creation.
        engine::Random::ScriptFloats(c.draws);
        auto* box = MakeBox(h, {&gem});
        EXPECT_EQ(box->AssignedInventory()->GetItemAmount(&gem), c.granted);
        // An empty script shows that no draw was left out: refused draws use up a float just as
        // granting ones do.
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
        EXPECT_TRUE(h.log.Problems().empty());
    }
}

// Gem takes 0.6 and wins (60 > 50); coin takes 0.4 and loses, then 0.9 and wins. The null entry
// uses no float, or coin would be left with 0.9 alone for its two draws.
TEST(LootBoxTest, DrawsFollowTheListOrderAndSkipEmptyEntries) {
    Harness h;
    InventoryItem gem({.ItemName = "Gem", .ItemDropChance = 50, .ItemDropMaxAmount = 1});
    InventoryItem coin({.ItemName = "Coin", .ItemDropChance = 50, .ItemDropMaxAmount = 2});
    engine::Random::ScriptFloats({0.6f, 0.4f, 0.9f});
    auto* box = MakeBox(h, {&gem, nullptr, &coin});
    std::vector<std::pair<InventoryItem*, int>> held;
    for (const auto& s : *box->AssignedInventory()) held.emplace_back(s->Item(), s->Amount());
    // The pairs are compared in order because the amounts alone would not reveal a swapped draw
    // order: coin on 0.6 and 0.4 and gem on 0.9 would also end with one each.
    EXPECT_EQ(held, (std::vector<std::pair<InventoryItem*, int>>{{&gem, 1}, {&coin, 1}}));
}

// Against chance 40 the draws count as 50, 10 and 90, so the first and third grant and two equal
// lines are logged. The message belongs to the granted unit, not to the box or the item.
TEST(LootBoxTest, WithoutAnInventoryEachGrantingDrawLogsOnce) {
    Harness h;
    InventoryItem gem({.ItemName = "Gem", .ItemDropChance = 40, .ItemDropMaxAmount = 3});
    engine::Random::ScriptFloats({0.5f, 0.1f, 0.9f});
    auto* box = MakeBox(h, {&gem}, false);
    EXPECT_EQ(box->AssignedInventory(), nullptr);
    const std::string line(texts::LootBoxWithoutInventory);
    EXPECT_EQ(h.log.Problems(), (Lines{line, line}));
}

TEST(ItemAmountListTest, AddsEntriesInOrderAndChecksEveryEntry) {
    Harness h;
    InventoryItem wood({.ItemName = "Wood", .MaxAmount = 10}), stone({.ItemName = "Stone", .MaxAmount = 5});
    auto* bag = h.engine.CreateObject("Bag")->AddComponent<InventoryController>();
    std::vector<std::pair<InventoryItem*, int>> adds;
    bag->OnAddEvent().AddListener([&](InventoryItem* i, int a) { adds.emplace_back(i, a); });

    InventoryItemAmountList list;
    list.Items = {{&wood, 4}, {&stone, 7}, {&wood, 8}};
    // ItemAmount counts the entries, not the units: three here, although the amounts add up to 19
    // and wood appears twice.
    EXPECT_EQ(list.ItemAmount(), 3);
    // The results are the amounts that did not fit, one per entry. Wood 4 fits below 10 and gives
    // 0, stone 7 exceeds 5 by 2, and the second wood entry makes 4 + 8 = 12, again 2 too many.
    EXPECT_EQ(bag->AddItems(list), (std::vector<int>{0, 2, 2}));
    // Listeners are told the requested amounts, 7 and 8, and not the 5 and 6 that were stored.
    EXPECT_EQ(adds, (std::vector<std::pair<InventoryItem*, int>>{{&wood, 4}, {&stone, 7}, {&wood, 8}}));

    struct Case {
        std::vector<InventoryItem::ItemAmountInstance> entries;
        bool held;
    } cases[] = {
        {{}, true},
        {{{&wood, 10}, {&stone, 5}}, true},
        {{{&wood, 10}, {&stone, 6}}, false},
        {{{nullptr, 3}, {&stone, 1}}, true},
    };
    // The bag now holds 10 wood and 5 stone. An empty list counts as held, a null entry is passed
    // over whatever its amount, and one stone too many fails the list although its wood is there.
    for (const auto& c : cases) {
        InventoryItemAmountList req;
        req.Items = c.entries;
        EXPECT_EQ(bag->CheckRequirements(req), c.held);
    }
}

using Call = std::tuple<std::string, InventoryItem*, int, std::string>;

/// Records what the adapter forwards, with the counterpart it made for each item, into a list the test owns.
class RecordingWrapper : public KaddoWrapper {
public:
    // Not owned, and dereferenced by the handlers without a test, so it must be set before the
    // first forwarded event.
    std::vector<Call>* calls = nullptr;

protected:
    // The cast throws std::bad_any_cast unless the value holds exactly a std::string, so this
    // handler and the one for removal depend on what GetTargetItem returns.
    void HandleItemAdded(InventoryItem* item, int amount, std::any parsed) override {
        calls->emplace_back("added", item, amount, std::any_cast<std::string>(parsed));
    }
    void HandleItemRemoved(InventoryItem* item, int amount, std::any parsed) override {
        calls->emplace_back("removed", item, amount, std::any_cast<std::string>(parsed));
    }
    std::any GetTargetItem(InventoryItem* item) override {
        // Both branches give a std::string, the type the handlers cast to. A bare literal would be
        // stored as a const char* and make the cast throw.
        return item ? "foreign " + item->ItemName() : std::string();
    }
};

class WrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        inventory = h.engine.CreateObject("Bag")->AddComponent<InventoryController>();
        // The adapter is put together inside Build so that its inventory and call list are set
        // before its creation step runs.
        h.Build([&](engine::Engine& e) {
            wrapper = e.CreateObject("Adapter")->AddComponent<RecordingWrapper>();
            wrapper->inventoryController = inventory;
            wrapper->calls = &calls;
        });
    }
    Harness h;
    InventoryItem gem{{.ItemName = "Gem", .MaxAmount = 10}};
    InventoryItem other{{.ItemName = "Other"}};
    InventoryController* inventory = nullptr;
    RecordingWrapper* wrapper = nullptr;
    std::vector<Call> calls;
};

// What is forwarded is the request, not its outcome: 25 gems although none fits beside the other
// item in a capacity of 1, and a removal of 3 although a single unit is held.
TEST_F(WrapperTest, ForwardsTheRequestedAmountsEvenWhileDisabled) {
    inventory->SetLimit(false);
    inventory->SetCapacity(1);
    inventory->AddItem(&other, 1);
    // Drops the call for the item that fills the bag, so that the expected list holds just the two
    // calls under test.
    calls.clear();
    inventory->AddItem(&gem, 25);  // refused: the inventory is full
    wrapper->SetEnabled(false);
    inventory->RemoveItem(&other, 3);
    EXPECT_EQ(calls, (std::vector<Call>{{"added", &gem, 25, "foreign Gem"}, {"removed", &other, 3, "foreign Other"}}));
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(WrapperTest, ListenersEndWithTheAdapter) {
    inventory->AddItem(&gem, 2);
    h.engine.Destroy(wrapper->GetSceneObject());
    inventory->RemoveItem(&gem, 1);  // destruction takes effect at the end of the frame: still forwarded
    // Ends the frame and with it the adapter, so the wrapper pointer must not be used from here
    // on. The add and remove that follow must leave no trace in the call list.
    h.Step();
    inventory->AddItem(&gem, 1);
    inventory->RemoveItem(&gem, 1);
    EXPECT_EQ(calls, (std::vector<Call>{{"added", &gem, 2, "foreign Gem"}, {"removed", &gem, 1, "foreign Gem"}}));
    EXPECT_EQ(inventory->OnAddEvent().ListenerCount(), 0u);
    EXPECT_EQ(inventory->OnRemoveEvent().ListenerCount(), 0u);
    EXPECT_TRUE(h.log.Problems().empty());
}

// The component is added directly, without Build, so its creation step runs while
// inventoryController is still unset. The call list can stay null because no event arrives.
TEST(WrapperWithoutInventoryTest, LogsAndForwardsNothing) {
    Harness h;
    (void)h.engine.CreateObject("Adapter")->AddComponent<RecordingWrapper>();
    EXPECT_EQ(h.log.Problems(), (Lines{std::string(texts::WrapperWithoutInventory)}));
}

}  // namespace
}  // namespace Torvane::Kaddo
