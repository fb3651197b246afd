// The game's item kinds as the item loader reads them: their own fields, references by name and their checks.
#include "game/item/item_kinds.h"

#include <gtest/gtest.h>

#include "game/content/item_catalog.h"
#include "kaddo/item_data.h"
#include "support/temp_folder.h"

namespace {

using Torvane::Kaddo::ItemDataError;
using Torvane::Kaddo::LoadItemFolder;

// Loads made-up item lists through the real folder loader: each test writes its own JSON into a
// temporary folder and reads back either the items or the error.
class ItemKindsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the kinds are registered by the time a load meets a "kind"
    // such as "Seed".
    ItemKindsTest() { game::RegisterItemKinds(); }
    testing_support::TempFolder temp;
    // Returns the folder rather than the file, because the loader takes a folder. Each call writes
    // the same file name, so a test can load one list after another.
    [[nodiscard]] std::filesystem::path Items(std::string_view text) const {
        temp.Write("Items/items.json", text);
        return temp.Path() / "Items";
    }
};

TEST_F(ItemKindsTest, EachKindReadsItsFieldsAndResolvesItsReferences) {
    // Two references are deliberately awkward: "beet" differs in case from the item "Beet", and
    // "Gold Rake" is named by an entry that stands before it. Both must still resolve.
    auto loaded = LoadItemFolder(Items(R"([
        { "kind": "Economic", "m_ItemName": "Beet", "intBuyPrice": 9, "intSellPrice": 7, "intEnergyGet": 2 },
        { "kind": "Seed", "m_ItemName": "Beet Seed", "intBuyPrice": 3, "intMinHarvest": 1, "intMaxHarvest": 4,
          "intGrowth": 5, "intEnergyUsage": 2, "itemHarvest": "beet", "arrSprGrowth": ["B0", "B1"] },
        { "kind": "Tool", "m_ItemName": "Rake", "intEnergyUsage": 3, "intPower": 2, "toolUpgrade": "Gold Rake" },
        { "kind": "Tool", "m_ItemName": "Gold Rake" } ])"));
    const auto& items = loaded.Items();
    ASSERT_EQ(items.size(), 4u);
    auto* beet = dynamic_cast<game::EconomicItemController*>(items[0]);
    auto* seed = dynamic_cast<game::SeedItemController*>(items[1]);
    auto* rake = dynamic_cast<game::ToolItemController*>(items[2]);
    ASSERT_TRUE(beet && seed && rake);
    EXPECT_EQ(std::tuple(beet->intBuyPrice, beet->intSellPrice, beet->intEnergyGet), std::tuple(9, 7, 2));
    EXPECT_EQ(seed->itemHarvest, beet);
    // The seed's JSON has no intSellPrice, so the 1 in second place is the value left when the
    // field is absent.
    EXPECT_EQ(std::tuple(seed->intBuyPrice, seed->intSellPrice, seed->intMinHarvest, seed->intMaxHarvest,
                         seed->intGrowth, seed->intEnergyUsage),
              std::tuple(3, 1, 1, 4, 5, 2));
    EXPECT_EQ(seed->arrSprGrowth, (std::vector<std::string>{"B0", "B1"}));
    EXPECT_EQ(std::tuple(rake->intEnergyUsage, rake->intPower), std::tuple(3, 2));
    EXPECT_EQ(rake->toolUpgrade, items[3]);
    // A tool without toolUpgrade keeps null, which marks the end of an upgrade chain.
    EXPECT_EQ(static_cast<game::ToolItemController*>(items[3])->toolUpgrade, nullptr);
}

TEST_F(ItemKindsTest, UnusableEntriesAreRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // When two fields disagree, one is blamed: a minimum of 3 with a maximum of 2 reports
    // intMaxHarvest. References fail both when the target is of the wrong kind ("Stone" is no
    // tool) and when no item has that name ("Plough").
    const Case cases[] = {
        {R"([ { "kind": "Seed", "m_ItemName": "S", "intGrowth": 0 } ])", "intGrowth"},
        {R"([ { "kind": "Seed", "m_ItemName": "S", "intMinHarvest": 3, "intMaxHarvest": 2 } ])", "intMaxHarvest"},
        {R"([ { "kind": "Seed", "m_ItemName": "S", "itemHarvest": "Hoe" }, { "kind": "Tool", "m_ItemName": "Hoe" } ])",
         "itemHarvest"},
        {R"([ { "kind": "Tool", "m_ItemName": "Hoe", "toolUpgrade": "Stone" }, { "m_ItemName": "Stone" } ])",
         "toolUpgrade"},
        {R"([ { "kind": "Tool", "m_ItemName": "Hoe", "toolUpgrade": "Plough" } ])", "toolUpgrade"},
        {R"([ { "kind": "Economic", "m_ItemName": "E", "intSellPrice": -1 } ])", "intSellPrice"},
        {R"([ { "kind": "Tool", "m_ItemName": "Hoe", "intBuyPrice": 4 } ])", "intBuyPrice"},  // not a tool's field
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)LoadItemFolder(Items(c.json));
            // Reached only when the load returns without throwing, which means a bad entry was
            // accepted.
            ADD_FAILURE() << "loaded";
        } catch (const ItemDataError& e) {
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
}

// The shipped folder as the farm uses it: every reference lands on the kind the farm casts it to.
TEST(ShippedItemKindsTest, TheFarmFindsItsItemsOfTheRightKinds) {
    const auto& catalog = game::ItemCatalog::Game();
    int seeds = 0;
    for (auto* item : catalog.All()) {
        SCOPED_TRACE(item->ItemName());
        // The flag and the class are separate facts about an item, so the cast checks that they
        // agree.
        if (item->GetFlag("Seed")) {
            auto* seed = dynamic_cast<game::SeedItemController*>(item);
            ASSERT_NE(seed, nullptr);
            EXPECT_NE(seed->itemHarvest, nullptr);
            EXPECT_FALSE(seed->arrSprGrowth.empty());
            ++seeds;
        }
        if (item->GetFlag("Tool")) {
            EXPECT_NE(dynamic_cast<game::ToolItemController*>(item), nullptr);
        }
    }
    // The checks above run only for flagged items, so without this count a catalog with no seeds
    // would pass.
    EXPECT_GE(seeds, 5);
    EXPECT_EQ(catalog.Find("Coin")->Kind(), "Item");
    EXPECT_NE(catalog.As<game::EconomicItemController>("Wood"), nullptr);
    ASSERT_FALSE(catalog.Forage().empty());
    for (const auto& f : catalog.Forage()) {
        SCOPED_TRACE(f.name);
        EXPECT_NE(f.toolToHarvest, nullptr);
        EXPECT_FALSE(f.arrItemHarvest.empty());
    }
}

}  // namespace
