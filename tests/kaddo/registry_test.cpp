// The item registry: lookups, the searched Instance, the generic creation step and the resource-loading registry.
#include <gtest/gtest.h>

#include "kaddo/item_data.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo/texts.h"
#include "support/harness.h"

namespace Torvane::Kaddo {
namespace {

using engine::LogLevel;
using testing_support::Harness;

/// A registry over a list set by the test; uses the generic creation step.
class ListRegistry : public KaddoController {
public:
    // Holds plain pointers to items owned by the test. GetItems returns the list itself, so a
    // change made after the registry was created shows in the next lookup.
    std::vector<InventoryItem*> items;
    std::vector<InventoryItem*>& GetItems() override { return items; }
};

/// A registry with a creation step of its own, as the game's bag manager has.
class OwnStepRegistry : public ListRegistry {
protected:
    // The empty body replaces the generic step, so such a registry neither tests for duplicates
    // nor marks its object as kept. The search behind Instance can still find it.
    void Awake() override {}
};

const std::string Missing(texts::MissingRegistry);
const std::string Duplicate(texts::DuplicateRegistry);

// Lookup by name has no preference for the exact spelling: "Apple" stands later in the list than
// "apple" and cannot be reached by name at all. The whole name must match, so "Pea" does not find
// "pear", and the null entry between the two apples is stepped over.
TEST(KaddoLookupTest, NamesIgnoreCaseAndTheFirstEntryWins) {
    Harness h;
    InventoryItem apple({.ItemName = "apple"}), Apple({.ItemName = "Apple"}), pear({.ItemName = "pear"});
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<ListRegistry>();
    reg->items = {&apple, nullptr, &Apple, &pear};
    EXPECT_EQ(reg->GetItemByName("APPLE"), &apple);
    EXPECT_EQ(reg->GetItemByName("Apple"), &apple);
    EXPECT_EQ(reg->GetItemByName("apple"), &apple);
    EXPECT_EQ(reg->GetItemByName("PEAR"), &pear);
    EXPECT_EQ(reg->GetItemByName("Pea"), nullptr);
    EXPECT_EQ(reg->GetItemByName(""), nullptr);
    EXPECT_EQ(KaddoController::GetItem("aPPLE"), &apple);
    EXPECT_TRUE(h.log.Problems().empty());
}

// The identifier depends on an item's content, not on the object: two items with the same name and
// description share one. Asking with the identifier of the second therefore returns the first, as
// the earlier entry in the list.
TEST(KaddoLookupTest, EqualIdentifiersFindTheFirstDefinition) {
    Harness h;
    InventoryItem first({.ItemName = "Twin", .Description = "same"}),
        second({.ItemName = "Twin", .Description = "same"});
    InventoryItem other({.ItemName = "Other"});
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<ListRegistry>();
    reg->items = {nullptr, &first, &second, &other};
    ASSERT_EQ(first.ID(), second.ID());
    EXPECT_EQ(reg->GetItemById(second.ID()), &first);
    EXPECT_EQ(reg->GetItemById(other.ID()), &other);
    // Flipping the lowest bit gives a number that differs from the real identifier as little as
    // possible, and it must still find nothing.
    EXPECT_EQ(reg->GetItemById(other.ID() ^ 1), nullptr);
    EXPECT_EQ(KaddoController::GetItem(first.ID()), &first);
}

TEST(KaddoLookupTest, CraftableItemsIsAFreshListInRegistryOrder) {
    Harness h;
    InventoryItem a({.ItemName = "A", .Craftable = true}), b({.ItemName = "B"}),
        c({.ItemName = "C", .Craftable = true});
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<ListRegistry>();
    reg->items = {&a, nullptr, &b, &c};
    auto list = reg->CraftableItems();
    EXPECT_EQ(list, (std::vector<InventoryItem*>{&a, &c}));
    // Emptying and refilling the returned vector must not reach the registry. The next call gives
    // A and C again, and the registry still has its four entries, the null one included.
    list.clear();
    list.push_back(&b);
    EXPECT_EQ(reg->CraftableItems(), (std::vector<InventoryItem*>{&a, &c}));
    EXPECT_EQ(reg->GetItems().size(), 4u);
}

// A failed search is not remembered: two reads log two errors, and a registry created later is
// found by the next read.
TEST(KaddoInstanceTest, AMissingRegistryIsReportedOnEveryRead) {
    Harness h;
    EXPECT_EQ(KaddoController::Instance(), nullptr);
    EXPECT_EQ(KaddoController::Instance(), nullptr);
    EXPECT_EQ(h.log.Messages(LogLevel::Error), (std::vector<std::string>{Missing, Missing}));

    h.log.Clear();
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<ListRegistry>();
    EXPECT_EQ(KaddoController::Instance(), reg);
    EXPECT_TRUE(h.log.Problems().empty());
}

// A single static lookup logs the error twice, so the number of lines is not the number of
// lookups. The overloads by name and by identifier behave alike; the log is cleared between them
// so that the second shows its own two lines.
TEST(KaddoInstanceTest, StaticLookupsWithoutRegistryLogTwiceAndFindNothing) {
    Harness h;
    EXPECT_EQ(KaddoController::GetItem("Coin"), nullptr);
    EXPECT_EQ(h.log.Messages(LogLevel::Error), (std::vector<std::string>{Missing, Missing}));
    h.log.Clear();
    EXPECT_EQ(KaddoController::GetItem(42), nullptr);
    EXPECT_EQ(h.log.Messages(LogLevel::Error), (std::vector<std::string>{Missing, Missing}));
}

TEST(KaddoInstanceTest, InactiveRegistriesAreNotFound) {
    Harness h;
    auto* obj = h.engine.CreateObject("Registry");
    // Switched off before the component is added, so the registry is never active until the second
    // half of the test.
    obj->SetActive(false);
    obj->AddComponent<OwnStepRegistry>();
    EXPECT_EQ(KaddoController::Instance(), nullptr);
    // Activation alone makes the registry visible. Its creation step is empty, so it is the search
    // that must find it, after an earlier search had failed.
    obj->SetActive(true);
    EXPECT_EQ(KaddoController::Instance(), obj->GetComponent<KaddoController>());
}

TEST(KaddoInstanceTest, ASecondRegistryRemovesItselfAndTheFirstFoundSurvives) {
    Harness h;
    // Handles are used because one of the registries goes away during the test: a handle then
    // tests false, where a plain pointer would dangle.
    engine::Handle<KaddoController> early, late;
    h.Build([&](engine::Engine& e) {
        auto* holder = e.CreateObject("Holder");
        // Created first, but later in scene order than the registry under Holder: the search decides.
        late = e.CreateObject("Late")->AddComponent<ListRegistry>();
        // Early sits under Holder, which was created before Late, so the search meets it first.
        // When Late runs its creation step it finds Early as the instance and removes itself.
        early = e.CreateObject("Early", holder)->AddComponent<ListRegistry>();
    });
    ASSERT_EQ(h.log.Problems(), std::vector<std::string>{Duplicate});
    // The context of the entry names the registry that gives way, not the one that stays.
    EXPECT_EQ(h.log.Entries().back().context, "Late");
    EXPECT_EQ(KaddoController::Instance(), early.Get());
    EXPECT_TRUE(late);  // removed at the end of the frame
    h.Step();
    EXPECT_FALSE(late);
    EXPECT_EQ(h.engine.FindObject("Late"), nullptr);
    EXPECT_TRUE(early);
    // The survivor is marked as kept although it is a child of another object.
    EXPECT_TRUE(early->GetObject().IsKept());
}

TEST(KaddoInstanceTest, KeepingAcrossScenesCanBeSwitchedOff) {
    Harness h;
    auto* obj = h.engine.CreateObject("Registry");
    // The object stays inactive until DontDestroy is set. On an active object AddComponent would
    // run the creation step at once, with the default value, and the switch would come too late.
    obj->SetActive(false);
    obj->AddComponent<ListRegistry>()->DontDestroy = false;
    obj->SetActive(true);
    EXPECT_FALSE(obj->IsKept());
    EXPECT_EQ(KaddoController::Instance(), obj->GetComponent<KaddoController>());
}

// Two registries can live side by side here because the second skips the duplicate test. Instance
// holds on to the destroyed one until the frame ends and then has to search again, which yields
// the other.
TEST(KaddoInstanceTest, ADestroyedRegistryIsReplacedAfterTheEndOfTheFrame) {
    Harness h;
    auto* generic = h.engine.CreateObject("Generic")->AddComponent<ListRegistry>();
    auto* own = h.engine.CreateObject("Own")->AddComponent<OwnStepRegistry>();
    EXPECT_TRUE(h.log.Problems().empty());  // its own creation step: no duplicate test
    EXPECT_FALSE(own->GetObject().IsKept());
    EXPECT_EQ(KaddoController::Instance(), generic);

    h.engine.Destroy(&generic->GetObject());
    EXPECT_EQ(KaddoController::Instance(), generic);
    h.Step();
    EXPECT_EQ(KaddoController::Instance(), own);
    EXPECT_TRUE(h.log.Problems().empty());
}

/// Counts the resource loads of BaseKaddoController and restores the default loader afterwards.
class BaseRegistryTest : public ::testing::Test {
protected:
    // The loader is static and outlives the fixture, and the one set by LoadWith captures this.
    // Left in place, it would write to a destroyed folders list during a later test.
    void TearDown() override { BaseKaddoController::SetResourceLoader({}); }
    void LoadWith(std::vector<InventoryItem*> result) {
        // The result is captured by value, since the lambda runs long after LoadWith has returned
        // and its parameter is gone.
        BaseKaddoController::SetResourceLoader([this, result](const std::string& folder) {
            folders.push_back(folder);
            return result;
        });
    }
    Harness h;
    std::vector<std::string> folders;
    InventoryItem coin{{.ItemName = "Coin"}};
};

// Creating the registry loads nothing. The first read fills the list, and the lookup by name
// reuses it, so a single folder is recorded: the default path, which the test never sets.
TEST_F(BaseRegistryTest, AnEmptyListIsLoadedOnceFromItsFolder) {
    LoadWith({&coin});
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<BaseKaddoController>();
    EXPECT_TRUE(folders.empty());  // loaded on demand
    EXPECT_EQ(reg->GetItems(), std::vector<InventoryItem*>{&coin});
    EXPECT_EQ(reg->GetItemByName("coin"), &coin);
    EXPECT_EQ(folders, std::vector<std::string>{"Items"});
}

TEST_F(BaseRegistryTest, AuthoredEntriesAreNeverReplaced) {
    LoadWith({&coin});
    InventoryItem seed({.ItemName = "Seed"});
    auto* obj = h.engine.CreateObject("Registry");
    // Inactive until the entries and the path are in place, so the registry wakes with its
    // authored list as one from a scene would.
    obj->SetActive(false);
    auto* reg = obj->AddComponent<BaseKaddoController>();
    reg->m_inventoryItems = {&seed};
    reg->ItemResourcesPath = "Elsewhere";
    obj->SetActive(true);
    EXPECT_EQ(reg->GetItems(), std::vector<InventoryItem*>{&seed});
    // One authored entry is enough to prevent loading. The loaded items are not merged in either,
    // so Coin stays unknown.
    EXPECT_EQ(reg->GetItemByName("Coin"), nullptr);
    EXPECT_TRUE(folders.empty());
}

// An empty list is what triggers a load, so a folder without items is never settled: GetItems
// loads once and the lookup by name loads again, which makes two.
TEST_F(BaseRegistryTest, AnEmptyResultIsLoadedAgainOnEveryRead) {
    LoadWith({});
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<BaseKaddoController>();
    EXPECT_TRUE(reg->GetItems().empty());
    EXPECT_EQ(reg->GetItemByName("Coin"), nullptr);
    EXPECT_EQ(folders.size(), 2u);
}

TEST_F(BaseRegistryTest, ProblemsOfTheListAreWarnedOnceWhenItIsFirstBuilt) {
    InventoryItem apple({.ItemName = "Apple", .Description = "x"}), APPLE({.ItemName = "APPLE"});
    InventoryItem twin({.ItemName = "Apple", .Description = "x"});
    LoadWith({&apple, nullptr, &APPLE, &twin});
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<BaseKaddoController>();
    (void)reg->GetItems();
    // The null entry is reported by its zero-based position. The pairs then follow in list order,
    // the first item against the later ones before the second gets its turn. Only the first and
    // last items share name and description, so that pair alone gets an identifier warning, right
    // after its name warning.
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{
                                    texts::EmptyItemEntry(1),
                                    texts::ItemNamesEqualIgnoringCase("Apple", "APPLE"),
                                    texts::ItemNamesEqualIgnoringCase("Apple", "Apple"),
                                    texts::ItemIdsEqual("Apple", "Apple", apple.ID()),
                                    texts::ItemNamesEqualIgnoringCase("APPLE", "Apple"),
                                }));
    // Clearing here separates the warnings of the first build from what the lookup does. It reuses
    // the built list and must add none.
    h.log.Clear();
    EXPECT_EQ(reg->GetItemByName("apple"), &apple);  // warnings change nothing
    EXPECT_TRUE(h.log.Problems().empty());
}

// No loader is set, so the default one reads the real Items folder. The test depends on its
// content: there must be an item named Coin and at least one craftable item.
TEST_F(BaseRegistryTest, TheItemsFolderIsLoadedOnceForTheWholeProgram) {
    auto* reg = h.engine.CreateObject("Registry")->AddComponent<BaseKaddoController>();
    ASSERT_FALSE(reg->GetItems().empty());
    InventoryItem* coin = reg->GetItemByName("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->ItemName(), "Coin");
    // Another registry (or a later scene) gets the very same definitions.
    EXPECT_EQ(LoadItemResources("Items"), reg->GetItems());
    auto craftable = reg->CraftableItems();
    // Without this check the loop below would pass on an empty list without having tested
    // anything.
    ASSERT_FALSE(craftable.empty());
    for (auto* item : craftable) EXPECT_TRUE(item->Craftable()) << item->ItemName();
    EXPECT_TRUE(h.log.Problems().empty());
}

}  // namespace
}  // namespace Torvane::Kaddo
