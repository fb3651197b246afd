// The forage file through the typed readers: each broken entry is refused naming its entry and field, and a
// refused text leaves the forage that was loaded.
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/content/item_catalog.h"

namespace {

using game::ItemCatalog;

// Builds a forage text with one valid entry and splices extra fields in behind its last one. The
// fields come without a leading comma, since the helper adds it: passing "type": 5 ends the entry
// in ["Wood"], "type": 5}. An empty string leaves the valid entry as it is.
std::string One(const std::string& fields) {
    return R"({"forage": [{"name": "Tree", "toolToHarvest": "Axe", "arrItemHarvest": ["Wood"])" +
           (fields.empty() ? std::string() : ", " + fields) + "}]}";
}

TEST(ForageData, BrokenEntriesAreRefusedNamingEntryAndField) {
    struct Case {
        // An entry of -1 means the text is refused before an entry can be blamed. An empty detail
        // means the wording is not compared, as for the unclosed brace.
        std::string text;
        int entry;
        const char* field;
        const char* detail;
    };
    const Case cases[] = {
        {R"({"forage": [{"name": "Tree", "toolToHarvest": "Axe"}, 3]})", 1, "", "expected an object"},
        {R"({"forage": {"name": "Tree"}})", -1, "forage", "expected array for field forage"},
        {"{", -1, "", ""},
        {One(R"("intMaxHarvest": 1.3e83)"), 0, "intMaxHarvest", "expected int for field intMaxHarvest"},
        {One(R"("intMinHarvest": 3000000000)"), 0, "intMinHarvest", "value out of int range for field intMinHarvest"},
        {One(R"("type": 5)"), 0, "type", "must be a forage type from 0 to 4"},
        {One(R"("type": -1)"), 0, "type", "must be a forage type from 0 to 4"},
        {One(R"("intMinHarvest": -1, "intMaxHarvest": 2)"), 0, "intMinHarvest", "must not be negative"},
        {One(R"("maxHealth": 0)"), 0, "maxHealth", "must be at least 1"},
        {One(R"("sprite": 7)"), 0, "sprite", "expected string for field sprite"},
        {R"({"forage": [{"name": "Tree", "toolToHarvest": "Axe", "arrItemHarvest": ["Wood", "Gold"]}]})", 0,
         "arrItemHarvest[1]", "\"Gold\" is not an economic item"},
        {R"({"forage": [{"name": "Tree", "toolToHarvest": "Wood"}]})", 0, "toolToHarvest", "\"Wood\" is not a tool"},
        {R"({"forage": [{"name": "Tree"}]})", 0, "toolToHarvest", "missing field toolToHarvest"},
    };
    ItemCatalog catalog(ItemCatalog::Game().All());
    // Loads one good entry first, so that every refused text has something to leave alone.
    catalog.LoadForage(One(""));
    ASSERT_EQ(catalog.Forage().size(), 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            catalog.LoadForage(c.text);
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.File(), ItemCatalog::ForageFile);
            EXPECT_EQ(e.Index(), c.entry);
            // Entry 1 occurs only in the first case, where it is the bare number 3 and so has no
            // name to report.
            if (c.entry >= 0) {
                EXPECT_EQ(e.EntryName(), c.entry == 0 ? "Tree" : "");
            }
            EXPECT_EQ(e.Field(), c.field);
            if (*c.detail) {
                EXPECT_EQ(e.Detail(), c.detail);
            }
        }
        // Runs after each refusal. A load that emptied the list first would give 0 here, and one
        // that appended the good entry ahead of the broken 3 would give 2.
        EXPECT_EQ(catalog.Forage().size(), 1u);
    }
}

TEST(ForageData, AbsentFieldsTakeTheirDefaultsAndThePictureIsTheName) {
    ItemCatalog catalog(ItemCatalog::Game().All());
    // Only the type is given, so the harvest range of 2 to 4 and the health of 5 come from the
    // reader.
    catalog.LoadForage(One(R"("type": 1)"));
    const game::ForageTemplate& t = catalog.Forage().front();
    EXPECT_EQ(t.type, game::ForageController::Type::ROCK);
    EXPECT_EQ(t.intMinHarvest, 2);
    EXPECT_EQ(t.intMaxHarvest, 4);
    EXPECT_EQ(t.maxHealth, 5);
    EXPECT_EQ(t.sprite, "Tree");
    EXPECT_EQ(t.toolToHarvest, ItemCatalog::Game().Find("Axe"));
}

}  // namespace
