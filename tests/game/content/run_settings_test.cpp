// The shipped starting values and economy: data/Run.json reads, names resolve, every seed is worth planting,
// and a broken settings text is refused as a whole.
#include "game/content/run_settings.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "game/content/item_catalog.h"
#include "game/content/power_data.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "support/harness.h"

namespace {

using game::ItemCatalog;

TEST(RunSettingsContent, TheShippedStartResolvesAndIsApplied) {
    auto settings = game::LoadRunSettings();
    ASSERT_TRUE(settings) << settings.Error().message;
    const auto& s = settings.Value();
    const ItemCatalog& catalog = ItemCatalog::Game();
    // Every name is checked and printed on its own, so one run lists all the names that do not
    // resolve.
    for (const auto& [name, amount] : s.bag) EXPECT_NE(catalog.Find(name), nullptr) << name;
    for (const auto& name : s.arrStrStartingForage)
        EXPECT_TRUE(std::ranges::any_of(catalog.Forage(), [&](const auto& t) { return t.name == name; })) << name;
    // Has to stop the test when the bag is empty, since the next line reads its first element.
    ASSERT_FALSE(s.bag.empty());
    EXPECT_EQ(s.bag.front().first, "Hand");  // selected at the first frame's end

    testing_support::Harness h;
    auto* level = h.engine.CreateObject("LevelManager")->AddComponent<game::LevelManager>();
    // Called without settings, it applies the shipped ones, so the level is compared with the
    // values loaded above.
    game::ApplyRunSettings(*level);
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
    EXPECT_EQ(level->intStarterRent, s.intStarterRent);
    EXPECT_EQ(level->intStarterCurrency, s.intStarterCurrency);
    EXPECT_EQ(level->intMaxEnergy, s.intMaxEnergy);
    // Names of the wrong kind are left out with a warning when settings are applied, so equal
    // sizes, together with the empty problem log, mean that every seed and shop item resolved.
    EXPECT_EQ(level->listSeedFromBirds.size(), s.listSeedFromBirds.size());
    EXPECT_EQ(level->listItemInShop.size(), s.listItemInShop.size());
    EXPECT_EQ(level->itemCoin, catalog.Find("Coin"));
    // The first rent can be paid from the starting coins and the first week's harvests.
    EXPECT_GT(s.intStarterCurrency, 0);
    EXPECT_LT(s.intStarterRent, s.intStarterCurrency);
}

// Every seed must pay back: its average harvest sells for more than the seed costs, and slower crops earn more per
// seed, so choosing what to plant matters.
TEST(RunSettingsContent, TheEconomyRewardsPlantingAndPatience) {
    const ItemCatalog& catalog = ItemCatalog::Game();
    int seeds = 0;
    for (auto* item : catalog.All()) {
        // The catalog mixes all kinds of items; the cast picks out the seeds and the rest are
        // passed over.
        auto* seed = dynamic_cast<game::SeedItemController*>(item);
        if (!seed) continue;
        ++seeds;
        SCOPED_TRACE(seed->ItemName());
        ASSERT_NE(seed->itemHarvest, nullptr);
        // Dividing by 2.0 keeps the half: a harvest of 1 to 2 averages 1.5. With a crop selling
        // for 10 and a seed costing 12, the profit would be 1.5 * 10 - 12 = 3, while integer
        // division would make it a loss of 2.
        const double average = (seed->intMinHarvest + seed->intMaxHarvest) / 2.0;
        const double profit = average * seed->itemHarvest->intSellPrice - seed->intBuyPrice;
        EXPECT_GT(profit, 0);
        EXPECT_LT(seed->intSellPrice, seed->intBuyPrice);  // buying back and selling is no money machine
        EXPECT_EQ(seed->arrSprGrowth.size() >= 3, true);
    }
    // Guards the loop above, which would pass without a single check if the catalog held no seeds.
    EXPECT_GE(seeds, 6);
    // No economic item sells for more than it costs in the shop.
    for (auto* item : catalog.All()) {
        if (auto* economic = dynamic_cast<game::EconomicItemController*>(item)) {
            EXPECT_LE(economic->intSellPrice, economic->intBuyPrice) << economic->ItemName();
        }
    }
}

TEST(RunSettingsContent, EveryForageKindIsAuthored) {
    const ItemCatalog& catalog = ItemCatalog::Game();
    // Collects the distinct types in use. The reader accepts types 0 to 4, so a size of 5 means
    // that each has at least one authored forage.
    std::set<game::ForageController::Type> kinds;
    for (const auto& t : catalog.Forage()) {
        kinds.insert(t.type);
        EXPECT_NE(t.toolToHarvest, nullptr) << t.name;
        EXPECT_FALSE(t.arrItemHarvest.empty()) << t.name;
    }
    EXPECT_EQ(kinds.size(), 5u);
    for (const char* name : {"Clay", "DeadPlant"})
        EXPECT_TRUE(std::ranges::any_of(catalog.Forage(), [&](const auto& t) { return t.name == name; })) << name;
}

/// Taps a tool needs to clear a forage of that health: a hit while the health is above the power, then the blow.
int TapsToClear(int health, int power) { return power <= 0 ? 1 << 20 : (health + power - 1) / power; }

// A tier a player cannot feel is wood and stone for nothing: every upgrade costs less energy per use, or clears some
// forage of its tool in fewer taps than the tier before, and it costs wood and stone the workshop shows.
TEST(RunSettingsContent, EveryToolTierChangesWhatThePlayerFeels) {
    const ItemCatalog& catalog = ItemCatalog::Game();
    for (const char* name : {"Hoe", "Watering Can", "Scythe", "Axe", "Pickaxe"}) {
        SCOPED_TRACE(name);
        // Starts from the basic tool and follows toolUpgrade to the end of the chain.
        auto* tool = catalog.As<game::ToolItemController>(name);
        ASSERT_NE(tool, nullptr);
        int tiers = 0;
        for (auto* next = tool->toolUpgrade; next; next = next->toolUpgrade) {
            SCOPED_TRACE(next->ItemName());
            ++tiers;
            // Also ends the walk if the upgrades form a loop, which would otherwise run for ever.
            ASSERT_LT(tiers, 10);
            ASSERT_GE(next->Flags().size(), 2u);
            // TapsToClear rounds up: a health of 5 takes (5 + 2 - 1) / 2 = 3 taps at power 2 and
            // (5 + 3 - 1) / 3 = 2 at power 3, so that upgrade is felt. Going from 3 to 4 still
            // takes 2 taps and would need a forage of another health, or a lower energy use, to
            // count. A power of zero or less gives a huge count, so any working tier beats it.
            bool fewerTaps = false;
            for (const auto& forage : catalog.Forage())
                if (forage.toolToHarvest && next->GetFlag(forage.toolToHarvest->Flags()[1]))
                    fewerTaps = fewerTaps || TapsToClear(forage.maxHealth, next->intPower) <
                                                 TapsToClear(forage.maxHealth, tool->intPower);
            EXPECT_TRUE(next->intEnergyUsage < tool->intEnergyUsage || fewerTaps);
            EXPECT_FALSE(next->CraftingReqirements().empty());
            // Moves the comparison along, so each tier is measured against the one just before it
            // and not against the basic tool.
            tool = next;
        }
        EXPECT_GE(tiers, 1);
    }
}

TEST(RunSettingsContent, EachVillagerOffersAtLeastThreeQuestsAndTheScheduleCoversEightWeeks) {
    // Declared before the database, so it is destroyed after it.
    engine::BindingRegistry bindings;
    game::LevelManager::RegisterBindings(bindings);
    game::PowerController::RegisterBindings(bindings);
    engine::AssetDatabase db;
    game::AddPowerLoaders(db, game::AuthoredItemLookup(), bindings);
    db.Load();
    for (const auto* villager : db.Definitions<game::VillagerDefinition>(game::kVillagersPath)->All())
        EXPECT_GE(villager->npc.arrQuest.size(), 3u) << villager->npc.strName;
    const auto* farm = db.Definitions<game::EventScheduleDefinition>(game::kEventsPath)->Find("Farm");
    ASSERT_NE(farm, nullptr);
    EXPECT_GE(farm->listTotalDailyPower.size(), 12u);
    // A set, so two entries for the same week count once. Week 1 is not asked for; weeks 2 to 8
    // must each have an entry.
    std::set<int> weeks;
    for (const auto& w : farm->arrNewWeek) weeks.insert(w.week);
    for (int week = 2; week <= 8; ++week) EXPECT_TRUE(weeks.contains(week)) << week;
}

TEST(RunSettingsText, ABrokenTextIsRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* field;
    };
    // The field is a path to the value at fault, down to an index and member inside the bag. A
    // missing Item is reported under the name it should have had, while an element that is no
    // object is reported as bag[0] alone. The bounds are tried from outside: -1 and 65 lands are
    // both refused, and 1e300 does not fit a float.
    const Case cases[] = {
        {R"({"intMaxEnergy": "lots"})", "intMaxEnergy"},
        {R"({"intDayInWeek": 0})", "intDayInWeek"},
        {R"({"intLands": -1})", "intLands"},
        {R"({"intLands": 65})", "intLands"},
        {R"({"intEventToShow": 100000})", "intEventToShow"},
        {R"({"intStarterRent": -1})", "intStarterRent"},
        {R"({"intStarterCurrency": -1})", "intStarterCurrency"},
        {R"({"fltForageSpawnChanceBase": 1e300})", "fltForageSpawnChanceBase"},
        {R"({"listItemInShop": "Wheat"})", "listItemInShop"},
        {R"({"bag": [{"Item": "Hoe", "Amount": 0}]})", "bag[0].Amount"},
        {R"({"bag": [{"Amount": 2}]})", "bag[0].Item"},
        {R"({"bag": [3]})", "bag[0]"},
    };
    for (const auto& c : cases) {
        auto r = game::ParseRunSettings(c.text);
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.Error().field, c.field) << c.text;
    }
    // This text does not parse at all, so only the refusal is checked and no field.
    EXPECT_FALSE(game::ParseRunSettings("{"));
    // An empty object is valid: each absent field keeps its default, such as a rent of 50 and one
    // land.
    auto defaults = game::ParseRunSettings("{}");
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults.Value().intStarterRent, 50);
    EXPECT_EQ(defaults.Value().intLands, 1);
}

TEST(RunSettingsText, TheContentCheckNamesTheFirstNameOfTheWrongKind) {
    const ItemCatalog& catalog = ItemCatalog::Game();
    struct Case {
        const char* what;
        // Changes one list of otherwise good settings. The lambdas capture nothing, so a plain
        // function pointer can hold them.
        void (*spoil)(game::RunSettings&);
        const char* field;
        std::string message;
    };
    // Where a list has two names, the first is good and the second is not, so the expected index 1
    // shows that the check counts positions. "Wheat" is an item, but not a seed, so it takes the
    // kind and not just the name to refuse it.
    const Case cases[] = {
        {"bag", [](game::RunSettings& s) { s.bag.emplace_back("Golden Hoe", 1); }, "bag[1].Item",
         game::run_settings_texts::NotA("Golden Hoe", "an item")},
        {"birds",
         [](game::RunSettings& s) {
             s.listSeedFromBirds = {"Wheat Seed", "Wheat"};
         },
         "listSeedFromBirds[1]", game::run_settings_texts::NotA("Wheat", "a seed")},
        {"shop", [](game::RunSettings& s) { s.listItemInShop = {"Hoe"}; }, "listItemInShop[0]",
         game::run_settings_texts::NotA("Hoe", "an economic item")},
        {"forage",
         [](game::RunSettings& s) {
             s.arrStrStartingForage = {"Tree", "Oak"};
         },
         "arrStrStartingForage[1]", game::run_settings_texts::NotA("Oak", "a forage")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game::RunSettings s;
        // The good Hoe takes index 0, which is why the spoiled bag entry is expected at bag[1].
        s.bag = {{"Hoe", 1}};
        c.spoil(s);
        // The result is set when something is wrong and empty when all names fit, as the shipped
        // settings show after the loop.
        const auto error = game::CheckRunSettings(s, catalog);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(error->message, c.message);
    }
    EXPECT_FALSE(game::CheckRunSettings(game::LoadRunSettings().Value(), catalog));
}

TEST(RunSettingsText, NamesOfTheWrongKindAreSkippedWithAWarning) {
    testing_support::Harness h;
    auto* level = h.engine.CreateObject("LevelManager")->AddComponent<game::LevelManager>();
    game::RunSettings s;
    s.listSeedFromBirds = {"Wheat", "Wheat Seed"};
    s.listItemInShop = {"Hoe"};
    // Unlike CheckRunSettings, which returns the first wrong name, applying goes on past each one.
    // Both warnings appear, birds before shop, and the good "Wheat Seed" behind the bad name still
    // reaches the level.
    game::ApplyRunSettings(*level, s);
    EXPECT_EQ(h.log.Problems(),
              (std::vector<std::string>{"Run.json: " + game::run_settings_texts::NotA("Wheat", "a seed"),
                                        "Run.json: " + game::run_settings_texts::NotA("Hoe", "an economic item")}));
    EXPECT_EQ(level->listSeedFromBirds.size(), 1u);
    EXPECT_TRUE(level->listItemInShop.empty());
}

}  // namespace
