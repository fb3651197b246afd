// The build queue and the storages: countdown, refusals, crafting with and without the global storage, collection,
// the shared global storage and the storage moves.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kaddo/builder_controller.h"
#include "kaddo/framework_texts.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo/storage_controller.h"
#include "support/harness.h"

namespace Torvane::Kaddo {
namespace {

using engine::LogLevel;
using testing_support::Harness;
using Lines = std::vector<std::string>;

// A registry whose list the test fills by hand. It holds plain pointers and owns nothing; builds
// and items given by identifier are looked up among them.
class TestRegistry : public KaddoController {
public:
    std::vector<InventoryItem*> items;
    std::vector<InventoryItem*>& GetItems() override { return items; }
};

/// A game kind of definition, to show the object text names the definition's own class.
class ToolKind : public InventoryItem {
public:
    using InventoryItem::InventoryItem;
};

// Tells a missing stack (-1) from one that is present but empty (0), which several checks below
// depend on.
constexpr int NoStack = -1;

/// The amount of this very item's stack, or NoStack.
int Amount(const InventoryController* inv, const InventoryItem* item) {
    // Stacks are matched by the address of their definition, not by identifier, so a twin
    // definition with the same identifier would not be counted.
    for (const auto& s : *inv)
        if (s->Item() == item) return s->Amount();
    return NoStack;
}

/// A registry with wood and a plank that takes 5 wood and 10 seconds, a builder and a bag.
class BuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry = h.engine.CreateObject("Registry")->AddComponent<TestRegistry>();
        // Without these entries, adding by identifier could not find the plank, and its log lines
        // would fall back to the bare identifier.
        registry->items = {&wood, &plank};
        builder = h.engine.CreateObject("Builder")->AddComponent<BuilderController>();
        bag = h.engine.CreateObject("Bag")->AddComponent<InventoryController>();
    }
    [[nodiscard]] Lines Infos() const { return h.log.Messages(LogLevel::Info); }

    Harness h;
    InventoryItem wood{{.ItemName = "Wood", .MaxAmount = 10}};
    // The item name and the asset name differ on purpose of the checks: finished builds are logged
    // as "Plank", while collection messages say "Plank Item (InventoryItem)".
    InventoryItem plank{{.ItemName = "Plank",
                         .CraftingRequirements = {{&wood, 5}},
                         .Craftable = true,
                         .MaxAmount = 10,
                         .BuildTime = 10,
                         .AssetName = "Plank Item"}};
    TestRegistry* registry = nullptr;
    BuilderController* builder = nullptr;
    InventoryController* bag = nullptr;
};

// All three builds run at the same time, each losing the full step, instead of waiting for the one
// before it.
TEST_F(BuilderTest, BuildsCountDownTogetherAndLogTheirEndOnce) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(builder->Add(&plank));
    h.log.Clear();
    // The loop makes 19 steps of 0.5, so 9.5 of the 10 seconds have passed: progress is 0.95 and
    // nothing may be logged yet.
    for (int step = 1; step < 20; ++step) h.engine.Step(0.5f);
    for (const auto& b : *builder) {
        EXPECT_FALSE(b->IsFinished());
        EXPECT_FLOAT_EQ(b->Progress(), 0.95f);
    }
    EXPECT_TRUE(Infos().empty());
    // The first of these steps reaches 10 seconds and finishes the builds. The second shows that a
    // finished build is not logged again.
    h.engine.Step(0.5f);
    h.engine.Step(0.5f);
    const std::string finished = std::string(texts::FinishedItemBuild) + "Plank - 10s";
    EXPECT_EQ(Infos(), (Lines{finished, finished, finished}));
    for (const auto& b : *builder) {
        EXPECT_TRUE(b->IsFinished());
        EXPECT_EQ(b->Time(), 0.0f);
        EXPECT_EQ(b->Progress(), 1.0f);
    }
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(BuilderTest, ZeroNegativeAndUnresolvedBuildsNeitherLogNorStopTheOthers) {
    // Four builds are needed at once, and the queue takes three unless its maximum is raised.
    builder->MaximumBuildAmount(4);
    // A needed time of 0 or less counts as finished from the start. Progress still differs: it is
    // 1 for a time of 0, but 0 for a time of -5.
    ASSERT_TRUE(builder->Add(plank.ID(), 0));
    ASSERT_TRUE(builder->Add(plank.ID(), -5));
    ASSERT_TRUE(builder->Add(999, 1));  // no such item: still listed, its text falls back to the identifier
    ASSERT_TRUE(builder->Add(plank.ID(), 1));
    const auto builds = builder->Builds();
    EXPECT_EQ(builds[0]->Progress(), 1.0f);
    EXPECT_TRUE(builds[0]->IsFinished());
    EXPECT_EQ(builds[1]->Progress(), 0.0f);
    EXPECT_TRUE(builds[1]->IsFinished());
    h.log.Clear();
    // Two half-second steps complete the two builds of 1 second. After the first of them each
    // still has 0.5 left.
    h.engine.Step(0.5f);
    h.engine.Step(0.5f);
    const std::string line(texts::FinishedItemBuild);
    // Only the builds that went from running to finished are logged, in queue order. The plank's
    // line says 10s, the build time of its definition, although this build was given 1 second.
    EXPECT_EQ(Infos(), (Lines{line + "ID 999", line + "Plank - 10s"}));
    // Time is not counted down on a build that was already finished, so the negative value stays
    // as it was given.
    EXPECT_EQ(builds[1]->Time(), -5.0f);
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(BuilderTest, AFullQueueRefusesWithoutRaisingAndListenersSeeTheCountBeforeTheBuild) {
    std::vector<std::pair<InventoryItem*, int>> raised;
    // The listener records the queue's size at the moment of the call. A recorded 0 for the first
    // build shows that the event is raised before the build joins the queue.
    builder->AddEvent.AddListener([&](InventoryItem* i) { raised.emplace_back(i, builder->BuildAmount()); });
    ASSERT_TRUE(builder->Add(plank.ID()));
    EXPECT_EQ(raised, (std::vector<std::pair<InventoryItem*, int>>{{&plank, 0}}));
    EXPECT_EQ(Infos(), (Lines{texts::AddedToBuilder(plank.ID())}));
    EXPECT_EQ(h.log.Entries().back().context, "Builder");
    ASSERT_TRUE(builder->Add(&plank));
    ASSERT_TRUE(builder->Add(&plank));
    EXPECT_EQ(builder->LastAddedBuild(), builder->Builds().back());

    // Ten wood would pay for two planks, so the refusals below can come only from the full queue
    // and not from missing material.
    bag->AddItem(&wood, 10);
    h.log.Clear();
    raised.clear();
    EXPECT_FALSE(builder->HasAvailableSpace());
    EXPECT_FALSE(builder->CheckCrafting(&plank, bag));
    EXPECT_FALSE(builder->Add(&plank));
    EXPECT_FALSE(builder->StartCrafting(&plank, bag));
    // Three calls are refused but a single message is expected, so the refusals do not each write
    // a line of their own.
    EXPECT_EQ(Infos(), (Lines{texts::BuilderFull(plank.ID())}));
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(builder->BuildAmount(), 3);
    EXPECT_EQ(Amount(bag, &wood), 10);  // a refused start consumes nothing

    // A negative maximum is stored as 0. Lowering it below the present count drops nothing: the
    // three queued builds stay and only new ones are refused.
    builder->MaximumBuildAmount(-2);
    EXPECT_EQ(builder->MaximumBuildAmount(), 0);
    EXPECT_FALSE(builder->Add(&wood));
    EXPECT_FALSE(builder->Add(12345));  // unresolved: nothing added, whatever the space
    EXPECT_FALSE(builder->Add(nullptr));
    EXPECT_EQ(builder->BuildAmount(), 3);
}

// An empty queue has no last element, so the answer is null and callers have to test for it.
TEST_F(BuilderTest, LastAddedBuildOfAnEmptyQueueIsNone) { EXPECT_EQ(builder->LastAddedBuild(), nullptr); }

TEST_F(BuilderTest, CraftingFromTheBagAloneConsumesOnlyWhenEverythingIsHeld) {
    // Four wood is one short of the five required. The failed start must leave all four in place
    // and queue nothing.
    bag->AddItem(&wood, 4);
    EXPECT_FALSE(builder->CheckCrafting(&plank, bag));
    EXPECT_FALSE(builder->StartCrafting(&plank, bag));
    EXPECT_EQ(Amount(bag, &wood), 4);
    EXPECT_EQ(builder->BuildAmount(), 0);

    // The bag now holds 4 + 3 = 7 wood. The check itself takes nothing; the start then consumes 5
    // and leaves 2.
    bag->AddItem(&wood, 3);
    EXPECT_TRUE(builder->CheckCrafting(&plank, bag));
    EXPECT_TRUE(builder->StartCrafting(&plank, bag));
    EXPECT_EQ(Amount(bag, &wood), 2);
    ASSERT_EQ(builder->BuildAmount(), 1);
    EXPECT_EQ(builder->LastAddedBuild()->ItemID(), plank.ID());
    // A build started by crafting takes its time from the definition's BuildTime.
    EXPECT_EQ(builder->LastAddedBuild()->NeededTime(), 10.0f);
}

TEST(BuilderGlobalStorageTest, TheGlobalStoragePaysFirstAndTheBagTheRest) {
    // Each plank costs 5 wood. With 3 global and 4 held, the global storage pays 3 and the bag 2,
    // leaving 2. With 8 and 4, the global storage pays all 5 and keeps 3. With 2 and 2 the total
    // is only 4, so neither side is touched. In the case of 0 and 5, the empty global stack is
    // removed although it paid nothing.
    struct Case {
        int global;  ///< global storage's wood; 0 is an empty stack put there by hand
        int held;    ///< bag's wood
        bool starts;
        int globalAfter;  ///< NoStack: the stack is gone
        int heldAfter;
    } cases[] = {
        {3, 4, true, NoStack, 2},       {8, 4, true, 3, 4},  {5, 0, true, NoStack, NoStack},
        {0, 5, true, NoStack, NoStack}, {2, 2, false, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "global " << c.global << " held " << c.held);
        // A new engine and new items for each case keep the leftovers of one out of the next.
        Harness h;
        InventoryItem wood({.ItemName = "Wood", .MaxAmount = 10});
        InventoryItem plank({.ItemName = "Plank", .CraftingRequirements = {{&wood, 5}}, .Craftable = true});
        h.engine.CreateObject("Registry")->AddComponent<TestRegistry>()->items = {&wood, &plank};
        auto* builder = h.engine.CreateObject("Builder")->AddComponent<BuilderController>();
        auto* bag = h.engine.CreateObject("Bag")->AddComponent<InventoryController>();
        // The builder is told to count the global storage as well; crafting from the bag alone is
        // tested above without this call.
        builder->SetGlobalAccess(true);
        InventoryController* global = StorageController::GlobalStorage();
        // The stack is pushed directly, past the rules and events of AddItem, so that it exists
        // even with an amount of 0.
        global->Items().push_back(std::make_shared<InventoryItemInstance>(&wood, c.global));
        // Adding 0 would still create an empty stack, and the bag would then show 0 where the case
        // expects no stack at all.
        if (c.held > 0) bag->AddItem(&wood, c.held);

        // The check runs first and must not consume anything, or the start and the amounts
        // compared after it would come out differently.
        EXPECT_EQ(builder->CheckCrafting(&plank, bag), c.starts);
        EXPECT_EQ(builder->StartCrafting(&plank, bag), c.starts);
        EXPECT_EQ(Amount(global, &wood), c.globalAfter);
        EXPECT_EQ(Amount(bag, &wood), c.heldAfter);
        EXPECT_EQ(builder->BuildAmount(), c.starts ? 1 : 0);
        EXPECT_TRUE(h.log.Problems().empty());
    }
}

TEST_F(BuilderTest, CollectingHandsOverFinishedBuildsOnlyWhenTheTargetTakesThem) {
    ASSERT_TRUE(builder->Add(&plank));
    // The build is kept here because it is passed in again below, after it has left the queue.
    const auto build = builder->LastAddedBuild();
    h.log.Clear();
    EXPECT_FALSE(builder->CollectBuild(build, bag));  // still running: refused without a word
    EXPECT_TRUE(h.log.Entries().empty());

    // One step of 10 seconds covers the whole build time at once.
    h.engine.Step(10.0f);
    // Ten planks is the stack's maximum, so the bag can take none and the build has to stay in the
    // queue.
    bag->AddItem(&plank, 10);
    h.log.Clear();
    EXPECT_FALSE(builder->CollectBuild(build, bag));
    EXPECT_EQ(h.log.Problems(), (Lines{texts::CollectRefused("Plank Item (InventoryItem)")}));
    // The same message is compared as a literal too, since the line above would also pass if the
    // helper's wording changed.
    EXPECT_EQ(h.log.Problems().front(), "Item Plank Item (InventoryItem)could not be added to Builder!");
    EXPECT_EQ(h.log.Entries().back().context, "Builder");
    EXPECT_EQ(builder->BuildAmount(), 1);

    // Removing one plank leaves 9, which makes room for exactly the one collected.
    bag->RemoveItem(&plank, 1);
    h.log.Clear();
    EXPECT_TRUE(builder->CollectBuild(build, bag));
    EXPECT_EQ(Infos(), (Lines{texts::Collected("Plank Item (InventoryItem)")}));
    EXPECT_EQ(Amount(bag, &plank), 10);
    EXPECT_EQ(builder->BuildAmount(), 0);

    // A build that already left the queue hands out nothing a second time.
    bag->RemoveItem(&plank, 5);
    h.log.Clear();
    // The bag holds 5 of 10 and could take a plank, so this refusal comes from the build no longer
    // being queued.
    EXPECT_FALSE(builder->CollectBuild(build, bag));
    EXPECT_EQ(h.log.Problems(), (Lines{texts::CollectRefused("Plank Item (InventoryItem)")}));
    EXPECT_EQ(Amount(bag, &plank), 5);
}

TEST_F(BuilderTest, CollectingABuildWhoseItemNoLongerResolvesIsRefused) {
    // A time of 0 makes the build finished at once, so it is refused for its unknown item and not
    // for still running.
    ASSERT_TRUE(builder->Add(777, 0));
    h.log.Clear();
    EXPECT_FALSE(builder->CollectBuild(builder->LastAddedBuild(), bag));
    // With no item to name, the name part of the message is empty. The build stays in the queue
    // and the bag gets no stack.
    EXPECT_EQ(h.log.Problems(), (Lines{"Item could not be added to Builder!"}));
    EXPECT_EQ(builder->BuildAmount(), 1);
    EXPECT_TRUE(bag->Items().empty());
}

TEST_F(BuilderTest, ObjectTextNamesTheDefinitionsOwnClass) {
    // The class in brackets follows the object's real type: a ToolKind is named as such, not as
    // the InventoryItem it derives from.
    ToolKind hoe({.ItemName = "Hoe", .AssetName = "Hoe Asset"});
    EXPECT_EQ(ObjectText(&hoe), "Hoe Asset (ToolKind)");
    EXPECT_EQ(ObjectText(&wood), "Wood (InventoryItem)");  // no asset name authored: the item name stands in
    // Whole numbers are written without a decimal part, the form seen in "Plank - 10s".
    EXPECT_EQ(FloatText(2.5f), "2.5");
    EXPECT_EQ(FloatText(10.0f), "10");
}

TEST(StorageTest, TheGlobalStorageIsOneUnlimitedKeptInventorySharedAcrossScenes) {
    Harness h;
    InventoryItem wood({.ItemName = "Wood", .MaxAmount = 50});
    // The scene builders below fill these pointers. The second scene replaces only the storage, so
    // the bag is used only while the first scene is loaded.
    InventoryController* bag = nullptr;
    StorageController* storage = nullptr;
    h.engine.RegisterScene(0, "First", [&](engine::Engine& e) {
        storage = e.CreateObject("Chest")->AddComponent<StorageController>();
        bag = e.CreateObject("Bag")->AddComponent<InventoryController>();
    });
    h.engine.RegisterScene(1, "Second", [&](engine::Engine& e) {
        storage = e.CreateObject("Other Chest")->AddComponent<StorageController>();
    });
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    InventoryController* global = StorageController::GlobalStorage();
    // Repeated calls must give the same inventory, and a storage with default settings uses it as
    // its own.
    EXPECT_EQ(StorageController::GlobalStorage(), global);
    EXPECT_EQ(storage->Inventory(), global);
    EXPECT_EQ(global->GetSceneObject()->GetName(), texts::GlobalStorageName);
    EXPECT_TRUE(global->UnlimitedItems());
    const auto& all = InventoryController::AllInventories();
    EXPECT_NE(std::find(all.begin(), all.end(), global), all.end());

    bag->AddItem(&wood, 7);
    // False does not mean failure here: a move answers whether its origin still holds the item,
    // and the bag has given up all 7. The amount on the next line is what proves the move.
    EXPECT_FALSE(storage->MoveAllToStorage(&wood, bag));
    EXPECT_EQ(global->GetItemAmount(&wood), 7);

    // The first scene's chest and bag are replaced, but the global storage and its 7 wood must
    // live on and be found by the new chest.
    ASSERT_TRUE(h.engine.LoadSceneNow(1));
    EXPECT_EQ(StorageController::GlobalStorage(), global);
    EXPECT_EQ(storage->Inventory(), global);
    EXPECT_EQ(storage->Inventory()->GetItemAmount(&wood), 7);

    // Destruction takes effect at the end of the frame, so a step has to pass before the storage
    // is asked for again. The next request then makes a new, empty one.
    h.engine.Destroy(global->GetSceneObject());
    h.Step();
    InventoryController* again = StorageController::GlobalStorage();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Items().empty());
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST(StorageTest, MovesGoBetweenTheBagAndTheStoragesOwnInventory) {
    Harness h;
    InventoryItem wood({.ItemName = "Wood", .MaxAmount = 10});
    InventoryItem stone({.ItemName = "Stone"});
    auto* chest = h.engine.CreateObject("Chest");
    auto* own = chest->AddComponent<InventoryController>();
    auto* storage = chest->AddComponent<StorageController>();
    // With the global inventory switched off, the storage works on the InventoryController that
    // sits on the same object.
    storage->UseGlobalInventory = false;
    auto* bag = h.engine.CreateObject("Bag")->AddComponent<InventoryController>();
    bag->AddItem(&wood, 7);

    EXPECT_EQ(storage->Inventory(), own);
    // Seven wood travels back and forth: 3 go in, leaving 4 in the bag; the other 4 follow, making
    // 7 in the chest; 2 come back, then the last 5. Partial moves answer true because the origin
    // keeps some, and complete ones answer false.
    EXPECT_TRUE(storage->MoveToStorage(&wood, bag, 3));
    EXPECT_EQ(bag->GetItemAmount(&wood), 4);
    EXPECT_EQ(own->GetItemAmount(&wood), 3);
    EXPECT_FALSE(storage->MoveAllToStorage(&wood, bag));
    EXPECT_FALSE(bag->HasItem(&wood));
    EXPECT_EQ(own->GetItemAmount(&wood), 7);
    EXPECT_TRUE(storage->MoveToInventory(&wood, bag, 2));
    EXPECT_EQ(bag->GetItemAmount(&wood), 2);
    EXPECT_FALSE(storage->MoveAllToInventory(&wood, bag));
    EXPECT_EQ(bag->GetItemAmount(&wood), 7);
    EXPECT_FALSE(own->HasItem(&wood));

    // Moving what the bag does not hold answers false and may leave an empty stack in the storage.
    EXPECT_FALSE(storage->MoveAllToStorage(&stone, bag));
    // The amount reads 0 both for an empty stack and for a missing one, so this check accepts
    // either outcome.
    EXPECT_EQ(own->GetItemAmount(&stone), 0);
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST(StorageTest, AStorageWithoutItsOwnInventoryMovesNothing) {
    Harness h;
    InventoryItem wood({.ItemName = "Wood"});
    // The chest has no InventoryController beside it and may not use the global one, so the
    // storage has nothing to work on.
    auto* storage = h.engine.CreateObject("Chest")->AddComponent<StorageController>();
    storage->UseGlobalInventory = false;
    auto* bag = h.engine.CreateObject("Bag")->AddComponent<InventoryController>();
    bag->AddItem(&wood, 3);
    EXPECT_FALSE(storage->MoveAllToStorage(&wood, bag));
    // A complete move answers false as well, so the reported problem and the bag's unchanged 3
    // wood are what show that nothing moved.
    EXPECT_EQ(h.log.Problems(), (Lines{std::string(texts::StorageWithoutInventory)}));
    EXPECT_EQ(bag->GetItemAmount(&wood), 3);
}

}  // namespace
}  // namespace Torvane::Kaddo
