// The authored item format: defaults, references by name, errors that name their place, and the shipped content.
#include "kaddo/item_data.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace Torvane::Kaddo {
namespace {

namespace fs = std::filesystem;

/// A scratch item folder, removed afterwards.
class ItemFolderTest : public ::testing::Test {
protected:
    // The process id keeps parallel runs apart and the static counter keeps fixtures of one
    // process apart. The last part has to be "Items", because the error tests expect file names
    // that begin with the item folder's own name, as in "Items/z.json".
    ItemFolderTest() {
        static std::atomic<int> counter{0};
        folder = fs::temp_directory_path() /
                 ("kaddo_items_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)) / "Items";
        fs::create_directories(folder);
    }
    // The unique folder is the parent of "Items", so removing just the item folder would leave an
    // empty one behind.
    ~ItemFolderTest() override { fs::remove_all(folder.parent_path()); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // load right after it sees the whole text. Writing to an existing name replaces the old
    // content, which the game-kind test uses to swap its entries.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    fs::path folder;
};

// The entry gives nothing but a name, and most expectations compare with a default-constructed
// item instead of literals. A changed default therefore needs no edit here; the literal values are
// pinned in item_test.cpp.
TEST_F(ItemFolderTest, AbsentFieldsTakeTheDefaults) {
    Write("a.json", R"([ { "m_ItemName": "Pebble" } ])");
    auto loaded = LoadItemFolder(folder);
    // Stops the test before the next line would index an empty list.
    ASSERT_EQ(loaded.Items().size(), 1u);
    const InventoryItem& pebble = *loaded.Items()[0];
    InventoryItem fresh;
    EXPECT_EQ(pebble.ItemName(), "Pebble");
    // Two fallbacks do not come from the item class's defaults: the asset name is taken from the
    // item name, and a missing kind reads as "Item".
    EXPECT_EQ(pebble.AssetName(), "Pebble");
    EXPECT_EQ(pebble.Kind(), "Item");
    EXPECT_EQ(pebble.Description(), fresh.Description());
    EXPECT_EQ(pebble.MaxAmount(), fresh.MaxAmount());
    EXPECT_EQ(pebble.ItemDropChance(), fresh.ItemDropChance());
    EXPECT_EQ(pebble.BuildTime(), fresh.BuildTime());
    EXPECT_EQ(pebble.ItemDropMaxAmount(), fresh.ItemDropMaxAmount());
    EXPECT_EQ(pebble.ItemRarity(), fresh.ItemRarity());
    EXPECT_FALSE(pebble.Craftable());
    EXPECT_TRUE(pebble.Flags().empty());
    EXPECT_TRUE(pebble.CraftingReqirements().empty());
}

TEST_F(ItemFolderTest, EveryFieldIsRead) {
    // The values differ from the defaults on purpose, for example 7 against a stack size of 10 and
    // 2.5 against a drop chance of 70, so a field that was skipped while loading would show up.
    Write("a.json", R"([ {
        "kind": "Item", "asset": "GoldBar", "m_ItemName": "Gold", "m_Description": "Shiny", "m_Icon": "gold",
        "m_ItemRarity": "Epic", "m_ItemDropChance": 2.5, "m_ItemDropMaxAmount": 3, "m_Craftable": true,
        "m_InvisibleInInventory": true, "m_MaxAmount": 7, "m_BuildTime": 1.25, "m_flags": ["Sellable", "Rare"] } ])");
    auto loaded = LoadItemFolder(folder);
    const InventoryItem& gold = *loaded.Items().at(0);
    EXPECT_EQ(gold.AssetName(), "GoldBar");
    EXPECT_EQ(gold.Description(), "Shiny");
    EXPECT_EQ(gold.Icon(), "gold");
    EXPECT_EQ(gold.ItemRarity(), InventoryItem::RarityType::Epic);
    // 2.5 and 1.25 have exact binary forms, so comparing floats for equality is sound here.
    EXPECT_EQ(gold.ItemDropChance(), 2.5f);
    EXPECT_EQ(gold.ItemDropMaxAmount(), 3);
    EXPECT_TRUE(gold.Craftable());
    EXPECT_TRUE(gold.InvisibleInInventory());
    EXPECT_EQ(gold.MaxAmount(), 7);
    EXPECT_EQ(gold.BuildTime(), 1.25f);
    EXPECT_EQ(gold.Flags(), (std::vector<std::string>{"Sellable", "Rare"}));
}

// The Axe's file is written first but sorts second, so the expected order proves sorting by name
// rather than by creation. Its requirements spell their items "wood" and "STONE", against "Wood"
// and "Stone" in the other file.
TEST_F(ItemFolderTest, RequirementsNameItemsOfAnyFileIgnoringCase) {
    Write("b_tools.json", R"([ { "m_ItemName": "Axe", "m_Craftable": true,
        "m_CraftingRequirements": [ { "Item": "wood", "Amount": 3 }, { "Item": "STONE" } ] } ])");
    Write("a_materials.json", R"([ { "m_ItemName": "Wood" }, { "m_ItemName": "Stone" } ])");
    // This text is no valid JSON list, so the load would throw if it picked up files without the
    // .json ending.
    Write("notes.txt", "not an item file");
    auto loaded = LoadItemFolder(folder);
    ASSERT_EQ(loaded.Items().size(), 3u);
    // Files in name order, entries in file order.
    EXPECT_EQ(loaded.Items()[0]->ItemName(), "Wood");
    EXPECT_EQ(loaded.Items()[2]->ItemName(), "Axe");
    const auto& reqs = loaded.Items()[2]->CraftingReqirements();
    ASSERT_EQ(reqs.size(), 2u);
    // Pointers are compared, not names: a requirement must refer to the loaded definition itself,
    // not to a copy of it.
    EXPECT_EQ(reqs[0].Item, loaded.Items()[0]);
    EXPECT_EQ(reqs[0].Amount, 3);
    EXPECT_EQ(reqs[1].Item, loaded.Items()[1]);
    // The STONE requirement gives no amount, and a missing amount means 1.
    EXPECT_EQ(reqs[1].Amount, 1);
}

// Three ways to have no items, none of them an error: a folder without files, a path that does not
// exist, and a file with an empty list.
TEST_F(ItemFolderTest, AMissingOrEmptyFolderHoldsNoDefinitions) {
    EXPECT_TRUE(LoadItemFolder(folder).Items().empty());
    EXPECT_TRUE(LoadItemFolder(folder / "nothing here").Items().empty());
    Write("empty.json", "[]");
    EXPECT_TRUE(LoadItemFolder(folder).Items().empty());
}

TEST_F(ItemFolderTest, ErrorsNameTheFileTheEntryAndTheField) {
    // Where a check fails decides how exact the place is. 1e383 exceeds a double, so parsing fails
    // and just the file is known, while 1e300 parses but does not fit a float, so entry and field
    // are named. Likewise 3000000000 is a whole number above the int limit of 2147483647. A
    // duplicate name or asset is charged to the later entry, hence entry 1.
    struct Case {
        const char* text;
        // Counted from 0 within the file; -1 when the file as a whole could not be read as a list.
        int entry;
        // Empty when the error concerns the whole file or a whole entry, such as the bare 5
        // standing where an object belongs.
        const char* field;
    } cases[] = {
        {R"([ { "m_ItemName": "A" }, )", -1, ""},
        {R"([ { "m_ItemName": "A", "m_BuildTime": 1e383 } ])", -1, ""},  // past any double: still the file's
        {R"({ "m_ItemName": "A" })", -1, ""},
        {R"([ { "m_ItemName": "A" }, 5 ])", 1, ""},
        {R"([ { "m_ItemName": "A", "m_MaxAmount": 0 } ])", 0, "m_MaxAmount"},
        {R"([ { "m_ItemName": "A", "m_MaxAmount": "ten" } ])", 0, "m_MaxAmount"},
        {R"([ { "m_ItemName": "A", "m_MaxAmount": 1.5 } ])", 0, "m_MaxAmount"},
        {R"([ { "m_ItemName": "A", "m_MaxAmount": 3000000000 } ])", 0, "m_MaxAmount"},
        {R"([ { "m_ItemName": "A", "m_MaxAmout": 5 } ])", 0, "m_MaxAmout"},
        {R"([ { "m_ItemName": "A", "kind": "Spaceship" } ])", 0, "kind"},
        {R"([ { "m_ItemName": "A", "m_CraftingRequirements": [ { "Item": "B", "Amount": 1 } ] } ])", 0,
         "m_CraftingRequirements"},
        {R"([ { "m_ItemName": "A", "m_CraftingRequirements": [ { "Item": "A", "Amount": 0 } ] } ])", 0,
         "m_CraftingRequirements"},
        {R"([ { "m_ItemName": "A", "m_CraftingRequirements": { "Item": "A" } } ])", 0, "m_CraftingRequirements"},
        {R"([ { "m_ItemName": "A" }, { "m_ItemName": "a" } ])", 1, "m_ItemName"},
        {R"([ { "m_ItemName": "A" }, { "m_ItemName": "B", "asset": "A" } ])", 1, "asset"},
        {R"([ { "m_ItemName": "" } ])", 0, "m_ItemName"},
        {R"([ { "m_ItemName": "A", "m_ItemDropChance": 120 } ])", 0, "m_ItemDropChance"},
        {R"([ { "m_ItemName": "A", "m_ItemDropMaxAmount": -1 } ])", 0, "m_ItemDropMaxAmount"},
        {R"([ { "m_ItemName": "A", "m_BuildTime": -1 } ])", 0, "m_BuildTime"},
        {R"([ { "m_ItemName": "A", "m_BuildTime": 1e300 } ])", 0, "m_BuildTime"},
        {R"([ { "m_ItemName": "A", "m_ItemRarity": "Shiny" } ])", 0, "m_ItemRarity"},
        {R"([ { "m_ItemName": "A", "m_flags": ["Seed", 3] } ])", 0, "m_flags"},
        {R"([ { "m_ItemName": "A", "m_flags": [""] } ])", 0, "m_flags"},
        {R"([ { "m_ItemName": "A", "m_Craftable": 1 } ])", 0, "m_Craftable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case starts from an empty folder, so the text under test is the sole input of the
        // load.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write("z.json", c.text);
        try {
            (void)LoadItemFolder(folder);
            // Reached when the load did not throw. ADD_FAILURE records this and lets the loop go
            // on, where FAIL would leave the test and hide the remaining cases.
            ADD_FAILURE() << "loaded";
        } catch (const ItemDataError& e) {
            // The reported name is the item folder's name plus the file name, without the
            // temporary path, so the expectation holds on any machine.
            EXPECT_EQ(e.File(), "Items/z.json");
            EXPECT_EQ(e.Entry(), c.entry);
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(std::string(e.what()).find("Items/z.json"), std::string::npos) << e.what();
        }
    }
}

// The handler names the engine's base error, so this also checks that code which knows nothing of
// item data can catch a loading error and show its text.
TEST_F(ItemFolderTest, TheMessageReadsAsOneLine) {
    // Wheat is valid and takes position 0, so the message must speak of entry 1 and quote Corn,
    // the name of the failing entry.
    Write("crops.json", R"([ { "m_ItemName": "Wheat" }, { "m_ItemName": "Corn", "m_MaxAmount": 0 } ])");
    try {
        (void)LoadItemFolder(folder);
        FAIL() << "loaded";
    } catch (const engine::EngineError& e) {
        EXPECT_STREQ(e.what(),
                     "Items/crops.json, entry 1 (\"Corn\"), field \"m_MaxAmount\": a stack must hold at least 1");
    }
}

/// A game kind as the farm code will add them: extra fields, a reference of its own and its own check.
class ToolItem : public InventoryItem {
public:
    // The uses have no default here; the creation callback below supplies one when the entry
    // leaves the field out.
    ToolItem(InventoryItemSettings s, int uses) : InventoryItem(std::move(s)), intUses(uses) {}
    int intUses;
    // Not owned. It stays null when the entry names no upgrade, and is otherwise set by the second
    // callback.
    InventoryItem* upgrade = nullptr;
};

TEST_F(ItemFolderTest, GameKindsReadTheirOwnFields) {
    // The kind must be registered before the load, since an unregistered kind is an error on the
    // "kind" field. The three callbacks create the item, resolve its references and check it.
    RegisterItemKind("TestTool", ItemKind{
                                     [](InventoryItemSettings s, ItemEntryReader& r) {
                                         // The entry without "intUses" gets 1 from this fallback,
                                         // which is the lowest value the check accepts.
                                         return std::make_unique<ToolItem>(std::move(s), r.Int("intUses", 1));
                                     },
                                     [](InventoryItem& item, ItemEntryReader& r, const ItemNameResolver& resolve) {
                                         std::string next = r.Text("upgrade", "");
                                         // An empty text stands for "no upgrade" and must not
                                         // reach the resolver, which reports names it cannot find
                                         // as errors.
                                         if (!next.empty())
                                             static_cast<ToolItem&>(item).upgrade = resolve(next, "upgrade");
                                     },
                                     [](const InventoryItem& item, ItemEntryReader& r) {
                                         // The cast relies on this kind's creation callback having
                                         // built a ToolItem. The same holds for the cast in the
                                         // resolving callback.
                                         if (static_cast<const ToolItem&>(item).intUses < 1)
                                             r.Fail("intUses", "at least 1");
                                     },
                                 });
    // The Hoe refers to an entry that comes after it, so references can be resolved only once the
    // later items exist. The spelling "golden hoe" also shows that the resolver ignores case.
    Write("tools.json", R"([ { "kind": "TestTool", "m_ItemName": "Hoe", "intUses": 4, "upgrade": "golden hoe" },
                            { "kind": "TestTool", "m_ItemName": "Golden Hoe" } ])");
    auto loaded = LoadItemFolder(folder);
    // The cast gives null if the loader built a plain item instead of calling the registered
    // factory.
    auto* hoe = dynamic_cast<ToolItem*>(loaded.Items().at(0));
    ASSERT_NE(hoe, nullptr);
    EXPECT_EQ(hoe->Kind(), "TestTool");
    EXPECT_EQ(hoe->intUses, 4);
    EXPECT_EQ(hoe->upgrade, loaded.Items().at(1));

    // No entry is called Plough, so the resolver's error has to pass through the callback and out
    // of the load.
    Write("tools.json", R"([ { "kind": "TestTool", "m_ItemName": "Hoe", "upgrade": "Plough" } ])");
    EXPECT_THROW((void)LoadItemFolder(folder), ItemDataError);
    // 0 is a valid integer for the reader, so it is the kind's own check that refuses it and names
    // the field.
    Write("tools.json", R"([ { "kind": "TestTool", "m_ItemName": "Hoe", "intUses": 0 } ])");
    try {
        (void)LoadItemFolder(folder);
        ADD_FAILURE() << "loaded";
    } catch (const ItemDataError& e) {
        EXPECT_EQ(e.Field(), "intUses");
    }
    Write("tools.json", R"([ { "m_ItemName": "Hoe", "intUses": 4 } ])");  // a plain item knows no such field
    EXPECT_THROW((void)LoadItemFolder(folder), ItemDataError);
}

// The game's own item folder.
TEST(ItemContentTest, TheShippedItemsAreSound) {
    auto loaded = LoadItemFolder(fs::path(FARM_SOURCE_DIR) / "data" / "Items");
    const auto& items = loaded.Items();
    // A missing folder loads as an empty list without an error, so this minimum is what stops a
    // wrong path before the loop below passes over nothing.
    ASSERT_GE(items.size(), 10u);
    bool coin = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const InventoryItem& item = *items[i];
        SCOPED_TRACE(item.ItemName());
        coin = coin || item.ItemName() == "Coin";
        EXPECT_GE(item.MaxAmount(), 1);
        EXPECT_FALSE(item.ItemName().empty());
        // Comparing with the earlier items alone covers each pair once; the first item has nothing
        // to compare with.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(EqualsIgnoringCase(item.ItemName(), items[j]->ItemName())) << items[j]->ItemName();
            EXPECT_FALSE(EqualsIgnoringCase(item.AssetName(), items[j]->AssetName())) << items[j]->AssetName();
        }
        for (const auto& req : item.CraftingReqirements()) {
            ASSERT_NE(req.Item, nullptr);
            // A requirement must point into this same list, so a pointer to some other item fails
            // even if the names agree.
            EXPECT_NE(std::find(items.begin(), items.end(), req.Item), items.end());
            EXPECT_GE(req.Amount, 1);
        }
        // Shipped content is held to a stricter rule than the loader, which accepts a craftable
        // item without requirements, as the Gold entry above shows.
        EXPECT_TRUE(!item.Craftable() || !item.CraftingReqirements().empty());
    }
    EXPECT_TRUE(coin);
}

}  // namespace
}  // namespace Torvane::Kaddo
