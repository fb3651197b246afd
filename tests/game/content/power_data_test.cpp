// The authored powers, schedules and villagers under data/: they load, pass every rule, cover every effect
// operation, and broken entries are refused naming file, entry and field.
#include "game/content/power_data.h"

#include <set>

#include <gtest/gtest.h>

#include "../power/power_fixture.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/run/effect_operations.h"
#include "game/run/level_manager.h"
#include "support/temp_folder.h"

namespace {

using engine::AssetDatabase;

// Built once, on the first call, and shared by the tests that load through LoadedContent. The
// loaders and BuildPowers must both know the bindings of LevelManager and PowerController, so both
// classes register before the registry is handed out.
engine::BindingRegistry& Bindings() {
    static engine::BindingRegistry registry = [] {
        engine::BindingRegistry r;
        game::LevelManager::RegisterBindings(r);
        game::PowerController::RegisterBindings(r);
        return r;
    }();
    return registry;
}

// Loads the shipped data by default, or a test's own folder. The loaders have to be added before
// Load runs, because they are what reads the files. A refused file leaves as an AssetError through
// this function, which the broken-entry test catches. Callers keep the returned database in a
// local for as long as they use definitions found through it.
std::unique_ptr<AssetDatabase> LoadedContent(std::filesystem::path root = AssetDatabase::DefaultRoot()) {
    auto db = std::make_unique<AssetDatabase>(std::move(root));
    game::AddPowerLoaders(*db, game::AuthoredItemLookup(), Bindings());
    db->Load();
    return db;
}

TEST(PowerContentTest, TheAuthoredContentLoadsWithoutWarnings) {
    // The capture starts before the load, so a problem logged while loading fails the test as well
    // as one logged by the warning pass.
    engine::LogCapture log;
    auto db = LoadedContent();
    EXPECT_EQ(game::WarnAboutPowerContent(*db), 0);
    EXPECT_TRUE(log.Problems().empty());

    const auto& powers = *db->Definitions<game::PowerDefinition>(game::kPowersPath);
    // Keyed by operation and argument kind together: an operation that exists for two kinds needs
    // a power using each of them. Both lists of a power count, so a use in onDeactivate is enough.
    std::set<std::pair<std::string, engine::ArgKind>> used;
    for (const auto& e : powers.Entries())
        for (const auto* list : {&e.definition->onActivate, &e.definition->onDeactivate})
            for (const auto& call : *list) used.insert({call.operation, call.kind});
    // Goes from the operation table to the powers, so adding an operation without an authored
    // power that calls it fails here and prints the operation's name.
    for (const auto& op : game::EffectOperations())
        EXPECT_TRUE(used.contains({std::string(op.name), op.kind})) << op.name << " is used by no power";

    const auto& villagers = *db->Definitions<game::VillagerDefinition>(game::kVillagersPath);
    EXPECT_GE(villagers.Size(), 4U);
    for (const auto& e : villagers.Entries()) {
        EXPECT_GE(e.definition->npc.arrQuest.size(), 2U) << e.name;
        for (const auto* quest : e.definition->npc.arrQuest) {
            EXPECT_FALSE(quest->arrDialogueStart.empty()) << quest->strName;
            EXPECT_FALSE(quest->arrDialogueSuccess.empty()) << quest->strName;
            for (const auto& request : quest->arrItemRequest) EXPECT_GT(request.Amount, 0) << quest->strName;
        }
    }
}

// A setting operation in a daily event's list would wipe a quest reward that set the same field for good.
TEST(PowerContentTest, DailyEventsAndQuestRewardsNeverSetTheSameField) {
    auto db = LoadedContent();
    // This list is kept by hand. An operation that is not in it is skipped below, so a new setting
    // operation is covered only once it is added here.
    const std::set<std::string> setters = {
        "UpdateHarvestForageGet", "UpdatePlantDestroyedChance", "UpdateFlowerGainEnergy", "UpdateRainy",
        "UpdateHeatwave",         "SetFlowerSelfSustain",       "UpdateMaxEnergy"};
    // The two sets hold different keys: the daily list refers to powers by name, while a quest
    // refers to its reward by strID. The loop below therefore looks each power up by a different
    // member in each set.
    std::set<std::string> daily, rewards;
    for (const auto* schedule : db->Definitions<game::EventScheduleDefinition>(game::kEventsPath)->All())
        daily.insert(schedule->listTotalDailyPower.begin(), schedule->listTotalDailyPower.end());
    for (const auto* villager : db->Definitions<game::VillagerDefinition>(game::kVillagersPath)->All())
        for (const auto* quest : villager->npc.arrQuest) rewards.insert(quest->strRewardID);
    std::map<std::string, std::string> setBy;
    for (const auto* power : db->Definitions<game::PowerDefinition>(game::kPowersPath)->All()) {
        const bool isDaily = daily.contains(power->name);
        const bool isReward = rewards.contains(power->strID);
        for (const auto* list : {&power->onActivate, &power->onDeactivate})
            for (const auto& call : *list) {
                if (!setters.contains(call.operation) || !(isDaily || isReward)) continue;
                const std::string role = isDaily ? "daily" : "reward";
                // The first power to use a setter fixes its role, because emplace leaves an
                // existing entry as it is. If a daily power calls UpdateRainy, the map holds
                // "daily"; a second daily power then passes, since the roles match, but a reward
                // calling UpdateRainy finds "daily" instead of "reward" and fails.
                auto [it, fresh] = setBy.emplace(call.operation, role);
                EXPECT_TRUE(fresh || it->second == role) << call.operation << " is set by " << power->name;
            }
    }
}

TEST(PowerContentTest, BuiltPowersRunTheirListsOnTheLevelManager) {
    auto db = LoadedContent();
    power_testing::FarmFixture farm;
    // The manager exists before the schedule is applied, because ApplySchedule is handed it along
    // with the level and the built powers.
    auto* manager = farm.h.engine.CreateObject("PowerManager")->AddComponent<game::PowerManager>();
    game::PowerSet* set = game::BuildPowers(farm.h.engine, *db, *farm.level, game::AuthoredItemLookup(), Bindings());
    const auto* schedule = db->Definitions<game::EventScheduleDefinition>(game::kEventsPath)->Find("Farm");
    ASSERT_NE(schedule, nullptr);
    // Turns the names in the schedule into the built controllers. Equal list sizes show that no
    // name was dropped on the way, and the GetPower check shows that the manager holds the very
    // controller in the set, not a second one.
    game::ApplySchedule(*schedule, *set, *farm.level, manager);
    EXPECT_EQ(farm.level->listTotalDailyPower.size(), schedule->listTotalDailyPower.size());
    EXPECT_EQ(farm.level->listPowerDaily.size(), schedule->listPowerDaily.size());
    EXPECT_EQ(farm.level->arrNewWeek.size(), schedule->arrNewWeek.size());
    EXPECT_EQ(manager->GetPower("WeatherLore"), set->Find("WeatherLore"));

    game::LevelManager& level = *farm.level;
    game::PowerController* rain = set->Find("Rain");
    ASSERT_NE(rain, nullptr);
    // The chance is read before Rain runs, so the test does not depend on the level's starting
    // value. Activating adds 10 and deactivating has to take the same 10 away again; otherwise the
    // chance would creep up with each rainy day.
    const float notGrowing = level.fltPlantNotGrowingChance;
    rain->OnActivate();
    EXPECT_TRUE(level.isRainy);
    EXPECT_FLOAT_EQ(level.fltPlantNotGrowingChance, notGrowing + 10);
    rain->OnDeactivate();
    EXPECT_FALSE(level.isRainy);
    EXPECT_FLOAT_EQ(level.fltPlantNotGrowingChance, notGrowing);

    // WeatherLore's effect is to add an event to the daily pool. The pool grows by one, and its
    // last element has to be the same Rain controller that was run above.
    const std::size_t pool = level.listPowerDaily.size();
    set->Find("WeatherLore")->OnActivate();
    ASSERT_EQ(level.listPowerDaily.size(), pool + 1);
    EXPECT_EQ(level.listPowerDaily.back().Get(), rain);
}

// One case holds the full text of all three files, followed by the file, entry and field the error
// must name. The field is a path with zero-based indexes, such as
// arrQuest[0].arrItemRequest[0].Item.
struct BrokenCase {
    const char* what;
    const char* powers;
    const char* villagers;
    const char* events;
    const char* file;
    const char* entry;
    const char* field;
};

// These three texts agree with one another: Rain is defined, is Mira's quest reward and is a daily
// power of Farm. A case swaps in its own text for one of them and keeps the other two, so the
// refusal can come only from the text it swapped.
constexpr const char* kGoodPowers = R"([{"name": "Rain", "onActivate": [{"operation": "UpdateRainy", "bool": true}]}])";
constexpr const char* kGoodVillagers =
    R"([{"name": "Mira", "arrQuest": [{"strRewardID": "Rain", "arrItemRequest": [{"Item": "Carrot", "Amount": 1}]}]}])";
constexpr const char* kGoodEvents =
    R"([{"name": "Farm", "listTotalDailyPower": ["Rain"], "listPowerDaily": ["Rain"]}])";

TEST(PowerContentTest, BrokenEntriesAreRefusedNamingFileEntryAndField) {
    // Some cases break a rule that spans files. In the last one Storm is a defined power, but Farm
    // does not list it as daily, so Rain's AddEvent is refused and the error points at
    // Powers.json, where the call stands. The reward "rain" is refused because names are matched
    // by case.
    const BrokenCase cases[] = {
        {"wrong argument kind", R"([{"name": "Rain", "onActivate": [{"operation": "UpdateRainy", "int": 1}]}])",
         kGoodVillagers, kGoodEvents, "Powers.json", "Rain", "onActivate[0].operation"},
        {"unknown operation", R"([{"name": "Rain", "onDeactivate": [{"operation": "MakeItSnow"}]}])", kGoodVillagers,
         kGoodEvents, "Powers.json", "Rain", "onDeactivate[0].operation"},
        {"two arguments", R"([{"name": "Rain", "onActivate": [{"operation": "UpdateRainy", "bool": true, "int": 2}]}])",
         kGoodVillagers, kGoodEvents, "Powers.json", "Rain", "onActivate[0]"},
        {"unknown event", R"([{"name": "Rain", "onActivate": [{"operation": "AddEvent", "object": "Snow"}]}])",
         kGoodVillagers, kGoodEvents, "Powers.json", "Rain", "onActivate[0].object"},
        {"unknown item", R"([{"name": "Rain", "onActivate": [{"operation": "AddShopItem", "object": "Gold Bar"}]}])",
         kGoodVillagers, kGoodEvents, "Powers.json", "Rain", "onActivate[0].object"},
        {"unknown reward", kGoodPowers, R"([{"name": "Mira", "arrQuest": [{"strRewardID": "rain"}]}])", kGoodEvents,
         "Villagers.json", "Mira", "arrQuest[0].strRewardID"},
        {"no quest", kGoodPowers, R"([{"name": "Mira", "arrQuest": []}])", kGoodEvents, "Villagers.json", "Mira",
         "arrQuest"},
        {"unknown request item", kGoodPowers,
         R"([{"name": "Mira", "arrQuest": [{"strRewardID": "Rain", "arrItemRequest": [{"Item": "Gold", "Amount": 1}]}]}])",
         kGoodEvents, "Villagers.json", "Mira", "arrQuest[0].arrItemRequest[0].Item"},
        {"scheduled power not daily", R"([{"name": "Rain"}, {"name": "Storm"}])", kGoodVillagers,
         R"([{"name": "Farm", "listTotalDailyPower": ["Rain"], "arrNewWeek": [{"week": 2, "powers": ["Storm"]}]}])",
         "Events.json", "Farm", "arrNewWeek[0].powers[0]"},
        {"added power not daily",
         R"([{"name": "Rain", "onActivate": [{"operation": "AddEvent", "object": "Storm"}]}, {"name": "Storm"}])",
         kGoodVillagers, kGoodEvents, "Powers.json", "Rain", "onActivate[0].object"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        folder.Write("Powers.json", c.powers);
        folder.Write("Villagers.json", c.villagers);
        folder.Write("Events.json", c.events);
        try {
            (void)LoadedContent(folder.Path());
            // Without this, a broken text that loads would skip the catch block and the case would
            // pass without checking anything.
            ADD_FAILURE() << "loaded";
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(e.EntryName(), c.entry);
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

// Sets the limit from both sides: 150 is warned about and exactly 100 is not, so the two calls
// give one warning. Such a discount is no load error, which is why LoadedContent succeeds first.
TEST(PowerContentTest, DiscountsAboveAHundredPercentAreWarnedAbout) {
    testing_support::TempFolder folder;
    folder.Write("Powers.json", R"([{"name": "Rain", "onActivate": [{"operation": "DiscountRent", "float": 150}, )"
                                R"({"operation": "DiscountRent", "float": 100}]}])");
    folder.Write("Villagers.json", kGoodVillagers);
    folder.Write("Events.json", kGoodEvents);
    auto db = LoadedContent(folder.Path());
    // Started after the load, so the log holds only what the warning pass writes. The expected
    // line names index 0, the call with 150.
    engine::LogCapture log;
    EXPECT_EQ(game::WarnAboutPowerContent(*db), 1);
    EXPECT_EQ(log.Problems(), std::vector<std::string>{
                                  game::power_data_texts::DiscountAbove100("Powers.json: Rain: onActivate[0]", 150)});
}

}  // namespace
