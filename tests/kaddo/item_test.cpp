// Item definitions: flag words, identifiers, the amount record and the refused icon change.
#include <climits>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "kaddo/inventory_item.h"
#include "kaddo/texts.h"

namespace Torvane::Kaddo {
namespace {

// These literals fix the defaults that the loader test merely compares against, so changing a
// default on purpose means changing this test too.
TEST(InventoryItemTest, DefaultsAreThoseOfANewDefinition) {
    InventoryItem item;
    EXPECT_EQ(item.ItemName(), "Unknown");
    EXPECT_EQ(item.Description(), "This item has no description...");
    EXPECT_EQ(item.Icon(), "");
    EXPECT_TRUE(item.CraftingReqirements().empty());
    EXPECT_EQ(item.ItemRarity(), InventoryItem::RarityType::Common);
    EXPECT_EQ(item.ItemDropChance(), 70.0f);
    EXPECT_EQ(item.ItemDropMaxAmount(), 1);
    EXPECT_FALSE(item.Craftable());
    EXPECT_FALSE(item.InvisibleInInventory());
    EXPECT_EQ(item.MaxAmount(), 10);
    EXPECT_EQ(item.BuildTime(), 10.0f);
    EXPECT_TRUE(item.Flags().empty());
    // Pins the number behind the last listed rarity, so a reordering that shifts it is noticed.
    EXPECT_EQ(static_cast<int>(InventoryItem::RarityType::Mythical), 5);
}

TEST(InventoryItemTest, FlagsMatchWholeWordsIgnoringCase) {
    // Designated initialisers must follow the declaration order of the settings' members, or the
    // code does not compile.
    InventoryItem hoe({.ItemName = "Hoe", .Flags = {"Tool", "Hoe"}});
    for (const char* word : {"Tool", "tool", "TOOL", "hOe", "Hoe"}) EXPECT_TRUE(hoe.GetFlag(word)) << word;
    // The refused words rule out looser matching: "To" is a prefix of a flag, "Tools" extends one,
    // and the empty text would be found in any flag by a substring search.
    for (const char* word : {"To", "Tools", "", "Too l", "Seed"}) EXPECT_FALSE(hoe.GetFlag(word)) << word;
}

TEST(InventoryItemTest, NoFlagListAnswersFalseAndStaysEmpty) {
    InventoryItem plain;
    EXPECT_FALSE(plain.GetFlag("Tool"));
    // Asking for a flag must not add it or create an entry as a side effect.
    EXPECT_TRUE(plain.Flags().empty());
}

TEST(InventoryItemTest, CaseFoldingIsAsciiOnly) {
    // Letters outside ASCII are compared as they are, so no locale can make two different words equal.
    InventoryItem item({.Flags = {"\xC3\x89T\xC3\x89"}});  // "ÉTÉ"
    // Only the middle letter differs, T against t, and it lies within ASCII; the bytes around it
    // are identical.
    EXPECT_TRUE(item.GetFlag("\xC3\x89t\xC3\x89"));
    EXPECT_FALSE(item.GetFlag("\xC3\xA9t\xC3\xA9"));  // "été": the accented letters differ in bytes
    EXPECT_TRUE(EqualsIgnoringCase("Wheat Seed", "wHEAT sEED"));
    // Nothing is trimmed, so a trailing space makes a different name.
    EXPECT_FALSE(EqualsIgnoringCase("Wheat", "Wheat "));
}

// The two hashes are added with 32-bit wrap-around and the sign is then dropped: -5 + 2 gives -3
// and so 3, and INT_MAX + INT_MAX wraps to -2 and so 2. INT_MAX + 1 wraps to INT_MIN, which has no
// positive counterpart in an int and is kept.
TEST(InventoryItemTest, IdCombiningWrapsWithoutOverflow) {
    struct Case {
        int name, description, id;
    } cases[] = {
        {0, 0, 0},
        {-5, 2, 3},
        {-1, -1, 2},
        {INT_MAX, 1, INT_MIN},
        {INT_MIN, 0, INT_MIN},
        {INT_MIN, INT_MIN, 0},
        {INT_MAX, INT_MAX, 2},
        {123, 456, 579},
    };
    for (auto& c : cases) EXPECT_EQ(CombineIdHashes(c.name, c.description), c.id) << c.name << " + " << c.description;
}

TEST(InventoryItemTest, EqualNameAndDescriptionGiveEqualIds) {
    InventoryItem a({.ItemName = "Apple", .Description = "Red"});
    InventoryItem b({.ItemName = "Apple", .Description = "Red"});
    InventoryItem c({.ItemName = "Apple", .Description = "Green"});
    InventoryItem d({.ItemName = "apple", .Description = "Red"});
    EXPECT_EQ(a.ID(), b.ID());
    // The inequalities hold for these texts; a 32-bit sum cannot promise different ids for all
    // different definitions.
    EXPECT_NE(a.ID(), c.ID());
    EXPECT_NE(a.ID(), d.ID());  // the identifier is case-sensitive, unlike name lookups
    // Name and description are hashed separately and then combined, so the id can be recomputed
    // from the two texts alone.
    EXPECT_EQ(a.ID(), CombineIdHashes(TextHash("Apple"), TextHash("Red")));
}

TEST(InventoryItemTest, TheLowestHashSumKeepsItsNegativeId) {
    // Found by search: these two texts hash to a sum of exactly -2147483648.
    InventoryItem lowest({.ItemName = "Relic 97686", .Description = "Old and odd #106844"});
    // Checked first because the pair is useful only while TextHash gives these values; a changed
    // hash stops the test here and calls for a new pair. The unsigned sum wraps without undefined
    // behaviour.
    ASSERT_EQ(static_cast<unsigned>(TextHash("Relic 97686")) + static_cast<unsigned>(TextHash("Old and odd #106844")),
              0x80000000u);
    EXPECT_EQ(lowest.ID(), INT_MIN);
    // Every other definition lies from 0 up.
    for (int i = 0; i < 2000; ++i) {
        // A sample of 2000 generated definitions, not a proof: a text pair summing to the lowest
        // value would be negative here as well.
        InventoryItem other({.ItemName = "Item " + std::to_string(i), .Description = "d" + std::to_string(i * 7)});
        EXPECT_GE(other.ID(), 0) << other.ItemName();
    }
}

TEST(InventoryItemTest, AmountRecordNamesItsItemOrNothing) {
    InventoryItem wood({.ItemName = "Wood"});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ((InventoryItem::ItemAmountInstance{&wood, 3}.ItemName()), std::optional<std::string>("Wood"));
    // A default record points to no item, which gives an empty optional rather than an empty name.
    EXPECT_EQ(InventoryItem::ItemAmountInstance{}.ItemName(), std::nullopt);
}

TEST(InventoryItemTest, IconCannotBeChangedWhileRunning) {
    // The capture has to exist before the refused call, or the line would be logged without being
    // recorded.
    engine::LogCapture log;
    InventoryItem item({.Icon = "coin"});
    // The overload with an argument is the setter. It leaves the icon as it was and reports the
    // attempt instead of throwing.
    item.Icon("other");
    EXPECT_EQ(item.Icon(), "coin");
    EXPECT_EQ(log.Problems(), std::vector<std::string>{std::string(texts::IconChangeRefused)});
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace Torvane::Kaddo
