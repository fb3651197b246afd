// The day and week cycle through real pop-ups, and the saved run: its text, its checks and its restore.
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "engine/settings/stored_settings.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "game/save/save_data.h"
#include "game/save/save_texts.h"
#include "game/ui/pop_up_manager.h"
#include "game/ui/quest_ui_controller.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/kaddo_controller.h"
#include "support/harness.h"

namespace {

using game::LevelManager;
using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;

/// The scene's item registry: only the coin.
class CoinRegistry : public Torvane::Kaddo::KaddoController {
public:
    // Borrowed pointers. The scene build fills the list after the component has been added, and
    // GetItems hands out this same vector by reference.
    std::vector<InventoryItem*> items;
    std::vector<InventoryItem*>& GetItems() override { return items; }
};

/// One farm scene's worth of the run: the level manager, a bag, the pop-ups the day start waits on, two villagers
/// and a pool of two events; `continuing` builds it as the title's continue button would.
class DayCycleTest : public ::testing::Test {
protected:
    DayCycleTest() {
        // Each test starts with its own empty store in memory, so no record or cash amount carries
        // over from another test.
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        npcA.strName = "Ana";
        npcB.strName = "Bo";
        // Two quests for Ana, so that raising her level to 1 can move her active quest from index
        // 0 to index 1, which the continue test relies on.
        npcA.arrQuest = {&questA0, &questA1};
        npcB.arrQuest = {&questB0};
    }
    ~DayCycleTest() override {
        // Both globals are cleared in the destructor's body, which runs before the members go, so
        // the engine in the harness still exists at this point.
        game::GameManager::instance.Reset();
        engine::StoredSettings::SetCurrent(nullptr);
    }

    // May be called several times in one test, with a scene load in between to drop the old
    // objects. It overwrites the raw pointers to the scene's parts, which are not to be used
    // between that load and the next build.
    void BuildScene(bool continuing) {
        h.Build([&](engine::Engine& e) {
            // The program manager and the data manager outlive the scene, as the title scene's do.
            game::GameManager* program = game::GameManager::instance.Get();
            if (!program) program = e.CreateObject("GameManager")->AddComponent<game::GameManager>();
            // Done before the level manager is created below, so the choice to continue is already
            // made when that starts.
            if (continuing) program->PlayClick(true);
            if (!game::DataManager::instance.Get()) e.CreateObject("DataManager")->AddComponent<game::DataManager>();
            // The registry survives scene loads, so a second build must not add another one. The
            // flag lives in the fixture and lasts for one test.
            if (!registryMade) {
                auto* registry = e.CreateObject("Registry");
                registry->AddComponent<CoinRegistry>()->items = {&coin};
                e.DontDestroyOnLoad(registry);
                registryMade = true;
            }
            auto* bagObject = e.CreateObject("Bag");
            bag = bagObject->AddComponent<InventoryController>();
            bag->SetLimit(false);
            bag->SetCapacity(13);
            bagObject->AddComponent<game::InventoryManager>()->listAllItems = {&coin};

            auto* uiObject = e.CreateObject("UI");
            ui = uiObject->AddComponent<game::UIManager>();
            auto* questObject = e.CreateObject("Quest", uiObject);
            quest = questObject->AddComponent<game::QuestUIController>();
            // The objects the day start shows begin inactive. The tests and PlayThroughDayStart
            // take an active object to mean that its message is on screen.
            questObject->SetActive(false);
            auto* shopObject = e.CreateObject("Shop", uiObject);
            shop = shopObject->AddComponent<game::ShopUIController>();
            shop->inventory = shopObject->AddComponent<InventoryController>();
            shop->inventory->SetLimit(false);
            ui->questUI = quest;
            ui->shopUI = shop;

            auto* pops = e.CreateObject("PopUps")->AddComponent<game::PopUpManager>();
            popUps = pops;
            auto* rentObject = e.CreateObject("Rent");
            pops->rent = rentObject->AddComponent<game::RentInfoController>();
            pops->rent->strStartingDay = "Welcome";
            pops->rent->arrStrSuccess = {"Paid"};
            pops->rent->arrStrFailed = {"Lost"};
            rentObject->SetActive(false);
            pops->objRentInfo = e.CreateObject("RentAmount");
            pops->objRentInfo->SetActive(false);
            pops->objNextDay = e.CreateObject("DayChange");
            pops->objNextDay->SetActive(false);
            auto* newsObject = e.CreateObject("News");
            pops->popNews = &game::PopUpController::AddTo(*newsObject);
            newsObject->SetActive(false);

            auto* powers = e.CreateObject("Powers");
            for (const char* name : {"Rain", "Sun"}) {
                auto* p = e.CreateObject(name, powers)->AddComponent<game::PowerController>();
                // A plus marks an event's start and a minus its end, both in one journal, so the
                // tests can check that yesterday's event ends before today's begins.
                p->onActivate.AddListener([this, name] { journal.push_back(std::string("+") + name); });
                p->onDeactivate.AddListener([this, name] { journal.push_back(std::string("-") + name); });
                pool.emplace_back(p);
            }
            level = e.CreateObject("LevelManager")->AddComponent<LevelManager>();
            level->itemCoin = &coin;
            level->intStarterCurrency = 300;
            level->arrNPCs = {&npcA, &npcB};
            level->listTotalDailyPower = pool;
            level->listPowerDaily = pool;
            // The only entry is for week 2 and brings one more "Sun". With nothing authored for
            // week 3 it stays the active entry, index 0, in the longer runs.
            level->arrNewWeek = {{2, false, {pool[1]}}};
        });
    }

    /// Closes whatever the day start waits on, the way the player would, until it has finished.
    void PlayThroughDayStart() {
        // The limit turns a day start that never ends into a failed assertion below instead of a
        // hang. Each round closes whatever is showing and then steps once, so the sequence can
        // move on to its next message.
        for (int guard = 0; guard < 600 && level->IsDayStarting(); ++guard) {
            if (popUps->rent->GetObject().ActiveSelf()) popUps->rent->OnClick();
            if (popUps->objRentInfo->ActiveSelf()) popUps->objRentInfo->SetActive(false);
            if (popUps->objNextDay->ActiveSelf()) popUps->objNextDay->SetActive(false);
            // The quest window can be active while its list is empty, and taking element 0 would
            // then be invalid. Such a round just steps on.
            if (quest->GetObject().ActiveSelf() && !quest->listOffered.empty())
                quest->OnTakeRequest(quest->listOffered[0]);
            // Hiding is animated and the object stays active meanwhile, so Hide is not called
            // again while the animation plays.
            if (popUps->popNews->GetObject().ActiveSelf() && !popUps->popNews->dtAnimHide->IsPlaying())
                popUps->popNews->Hide();
            h.Step();
        }
        // Leaves only this function on failure; the calling test carries on.
        ASSERT_FALSE(level->IsDayStarting());
    }
    void StartScene(bool continuing) {
        BuildScene(continuing);
        // PlayThroughDayStart returns at once when no day start is running, so the scene first
        // gets a few steps to begin one.
        h.Step(3);
        PlayThroughDayStart();
    }
    /// One day: the next-day confirmation, or on the week's last day the rent paid with coins.
    void NextDay() {
        // EndOfTheWeek does not take the payment itself; the caller does that first. The order
        // matters because the rent is raised at the week's end: on the first day 7 the amount to
        // pay is 50, and afterwards intRent already reads 85.
        if (level->intDay < level->intDayInWeek) {
            level->NextDay();
        } else {
            level->UpdateCurrency(-level->intRent);
            level->EndOfTheWeek(true);
        }
        PlayThroughDayStart();
    }
    // The raw text of the saved run, empty of any parsing, so tests can compare records exactly.
    [[nodiscard]] std::string Stored() const { return engine::StoredSettings::Current().GetString("Data"); }

    testing_support::Harness h;
    InventoryItem coin{{.ItemName = "Coin", .MaxAmount = 1000000}};
    game::NPCData npcA, npcB;
    game::QuestData questA0, questA1, questB0;
    std::vector<engine::Handle<game::PowerController>> pool;
    std::vector<std::string> journal;
    bool registryMade = false;
    InventoryController* bag = nullptr;
    game::UIManager* ui = nullptr;
    game::QuestUIController* quest = nullptr;
    game::ShopUIController* shop = nullptr;
    game::PopUpManager* popUps = nullptr;
    LevelManager* level = nullptr;
};

// Goes through the sequence by hand, not with PlayThroughDayStart, to see each stage: the message,
// the rent amount, the quest offer, the news and last the event. Closing one and taking a single
// step brings up the next.
TEST_F(DayCycleTest, TheFirstDayWaitsOnEachMessageInTurnAndSavesNothing) {
    BuildScene(false);
    h.Step();
    ASSERT_TRUE(popUps->rent->GetObject().ActiveSelf());
    EXPECT_EQ(popUps->rent->strShown(), "Welcome");
    h.Step(5);
    EXPECT_FALSE(popUps->objRentInfo->ActiveSelf());  // still waiting on the message
    popUps->rent->OnClick();
    h.Step();
    ASSERT_TRUE(popUps->objRentInfo->ActiveSelf());
    EXPECT_EQ(popUps->strRentFee, "50");
    popUps->objRentInfo->SetActive(false);
    h.Step();
    ASSERT_TRUE(quest->GetObject().ActiveSelf());
    EXPECT_EQ(quest->listOffered.size(), 1u);
    quest->OnTakeRequest(quest->listOffered[0]);
    EXPECT_NE(level->npcSelected, nullptr);
    h.Step();
    ASSERT_TRUE(popUps->popNews->GetObject().ActiveSelf());
    EXPECT_TRUE(journal.empty());  // the event starts only once the news is closed
    PlayThroughDayStart();

    EXPECT_EQ(level->intDay, 1);
    EXPECT_EQ(level->intTotalDay, 1);
    EXPECT_EQ(level->intWeek, 1);
    EXPECT_EQ(level->intRent, 50);
    EXPECT_EQ(level->intEnergy, 35);
    EXPECT_EQ(level->intFreeRefreshShop, 1);
    EXPECT_EQ(level->listEventInWeek.size(), 3u);
    ASSERT_NE(level->powerSelected.Get(), nullptr);
    // The expected entry is built from the chosen power, so the test holds whichever of the two
    // events was picked.
    EXPECT_EQ(journal, std::vector<std::string>{"+" + level->powerSelected->GetObject().GetName()});
    // This agrees with the loader, which refuses a record whose totalDays is 1.
    EXPECT_FALSE(engine::StoredSettings::Current().Has("Data"));
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(DayCycleTest, TwoWeeksPayingRentMoveTheCalendarRentAndScheduleAndSaveEachDay) {
    StartScene(false);
    // Kept as text before the next day replaces powerSelected.
    const std::string firstEvent = level->powerSelected->GetObject().GetName();
    NextDay();
    EXPECT_EQ(popUps->strDayEnd, "Day 1 Ended");
    // On day 2 of 7 there are 7 - 2 = 5 days left.
    EXPECT_EQ(popUps->strDayLeft, "5 Days Left");
    // Yesterday's event ended before today's began.
    ASSERT_GE(journal.size(), 3u);
    // The journal then reads plus first event, minus first event, plus today's event, so index 1
    // is the first event's end.
    EXPECT_EQ(journal[1], "-" + firstEvent);
    auto saved = game::save::FromJson(Stored());
    ASSERT_TRUE(saved) << saved.Error().message;
    EXPECT_EQ(saved.Value().totalDays, 2);

    while (level->intTotalDay < 15) NextDay();
    // Day 15 is 2 * 7 + 1, the first day of week 3. The rent went from 50 to 85 to 145, and only
    // the first two amounts have been paid, leaving 165 coins.
    EXPECT_EQ(level->intWeek, 3);
    EXPECT_EQ(level->intDay, 1);
    EXPECT_EQ(level->intRent, 145);
    EXPECT_EQ(level->intCurrency(), 300 - 50 - 85);
    // Week 2's entry joined the pool at weeks 2 and 3.
    EXPECT_EQ(level->listPowerDaily.size(), 4u);
    EXPECT_EQ(level->intActiveWeek, 0);
    EXPECT_EQ(level->listEventInWeek.size(), 3u);
    EXPECT_EQ(game::save::FromJson(Stored()).Value().totalDays, 15);
}

TEST_F(DayCycleTest, ASecondDayStartWhileOneRunsChangesNothing) {
    StartScene(false);
    level->NextDay();
    ASSERT_TRUE(level->IsDayStarting());
    // Read after the first call has taken effect, so any later change can only come from the two
    // calls that follow.
    const int total = level->intTotalDay;
    level->NextDay();
    // The week's end is held off by a running day start as well; otherwise the week would go to 2
    // here.
    level->EndOfTheWeek(true);
    EXPECT_EQ(level->intTotalDay, total);
    EXPECT_EQ(level->intWeek, 1);
    PlayThroughDayStart();
    // Stopped midway by a deactivation, the sequence no longer blocks the next day.
    level->NextDay();
    level->GetObject().SetActive(false);
    level->GetObject().SetActive(true);
    EXPECT_FALSE(level->IsDayStarting());
}

TEST_F(DayCycleTest, GivingUpReportsTheLossShowsTheFailureAndStartsNoDay) {
    StartScene(false);
    while (level->intDay < 7) NextDay();
    const std::string before = Stored();
    // Giving up still moves the week count to 2, but the rent stays at 50 and is not raised to 85.
    // The stored record remains the one written on day 7.
    level->EndOfTheWeek(false);
    EXPECT_FALSE(level->IsDayStarting());
    EXPECT_EQ(level->intWeek, 2);
    EXPECT_EQ(level->intRent, 50);
    EXPECT_TRUE(popUps->rent->isFailed());
    EXPECT_EQ(popUps->rent->strShown(), "Lost");
    EXPECT_EQ(Stored(), before);
}

// A paid week is stored at once: a quit while the new week's pop-ups show, then Continue, resumes the new week
// with its raised rent, and the next week's end charges that rent once; coins or premium cash alike.
TEST_F(DayCycleTest, APaidWeekIsStoredAtOnceSoAQuitDuringItsPopUpsNeverChargesTheRentTwice) {
    // Both ways of paying share one fixture, so each pass first puts the store and the program
    // manager back to a known state.
    for (const bool withCash : {false, true}) {
        SCOPED_TRACE(withCash ? "cash" : "coins");
        engine::StoredSettings::Current().DeleteAll();
        // Written before the program manager is created on the first pass, and before it is
        // initialized again on the second, so both passes begin with 5.
        engine::StoredSettings::Current().SetInt("Cash", 5);
        if (game::GameManager* program = game::GameManager::instance.Get()) {
            program->Initialize();
            // BuildScene calls PlayClick only when continuing, so the choice made in the previous
            // pass has to be taken back here.
            program->PlayClick(false);  // a new run from the title
        }
        // BuildScene appends to the pool and does not replace it, so the handles of the previous
        // pass are dropped first.
        pool.clear();
        StartScene(false);
        while (level->intDay < 7) NextDay();
        // Taken before paying: it is the base for the expected amounts in both passes, reduced by
        // rent only when coins are used.
        const int coins = level->intCurrency();
        // Reads the rent when called, so the first use pays 50 and the second 85. With cash one
        // unit goes instead and the coins stay as they are.
        auto pay = [&] {
            if (withCash)
                game::GameManager::instance->UpdateCash(-1);
            else
                level->UpdateCurrency(-level->intRent);
            level->EndOfTheWeek(true);
        };
        pay();
        ASSERT_TRUE(popUps->rent->GetObject().ActiveSelf());  // the new week's first pop-up is up
        // No step is taken after paying, so the record has to exist as soon as EndOfTheWeek
        // returns. It already describes the new week: day 7 + 1 = 8 and the raised rent of 85.
        auto stored = game::save::FromJson(Stored());
        ASSERT_TRUE(stored) << stored.Error().message;
        EXPECT_EQ(stored.Value().totalDays, 8);
        EXPECT_EQ(stored.Value().totalRent, 85);

        // The player quits here and continues from the title.
        h.engine.RegisterScene(1, "Farm", [](engine::Engine&) {});
        h.engine.LoadSceneNow(1);
        BuildScene(true);
        h.Step(3);
        PlayThroughDayStart();
        EXPECT_EQ(level->intWeek, 2);
        EXPECT_EQ(level->intDay, 1);
        EXPECT_EQ(level->intTotalDay, 8);
        EXPECT_EQ(level->intRent, 85);
        // One payment only: 300 - 50 = 250 coins, or cash 5 - 1 = 4. Charging the first week again
        // on continuing would show here as a lower amount.
        EXPECT_EQ(level->intCurrency(), withCash ? coins : coins - 50);
        EXPECT_EQ(game::GameManager::instance->intCash(), withCash ? 4 : 5);

        while (level->intDay < 7) NextDay();
        pay();
        PlayThroughDayStart();
        EXPECT_EQ(level->intWeek, 3);
        EXPECT_EQ(level->intRent, 145);
        EXPECT_EQ(level->intCurrency(), withCash ? coins : coins - 50 - 85);
        EXPECT_EQ(game::GameManager::instance->intCash(), withCash ? 3 : 5);
        // The store must agree with the manager's own count, or the cash would come back after a
        // restart.
        EXPECT_EQ(engine::StoredSettings::Current().GetInt("Cash"), withCash ? 3 : 5);
        h.engine.LoadSceneNow(1);
    }
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST(RentRaise, FollowsTheWeeklyRuleAndNeverWraps) {
    struct Case {
        int rent, week, expected;
    };
    // The first rows fit a factor of 1.75 cut toward zero to a multiple of 5: 50 gives 87.5, so
    // 85; 1330 gives 2327.5, so 2325; -50 gives -87.5, so -85. Between weeks 30 and 31 the step
    // grows, and 100 becomes 200 instead of 175. A result beyond the int range is held at INT_MAX.
    const Case cases[] = {{50, 2, 85},
                          {85, 3, 145},
                          {1330, 8, 2325},
                          {100, 30, 175},
                          {100, 31, 200},
                          {800000000, 20, 1400000000},
                          {2063234040, 33, INT_MAX},
                          {-50, 2, -85}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelManager::RaisedRent(c.rent, c.week), c.expected) << c.rent << " " << c.week;
}

TEST_F(DayCycleTest, ContinuingRestoresEveryKeyAndReplaysTheSavedDayStartOnce) {
    StartScene(false);
    level->listEventInWeek.erase(level->listEventInWeek.begin());  // an odd queue must come back as it was
    npcA.intLevel = 1;
    while (level->intTotalDay < 10) NextDay();
    // The text is copied and parsed now because the continued run writes its own record under the
    // same key.
    const std::string text = Stored();
    const auto savedRecord = game::save::FromJson(text).Value();

    // A fresh scene, opened with the continue button.
    h.engine.RegisterScene(1, "Farm", [this](engine::Engine&) {});
    h.engine.LoadSceneNow(1);
    journal.clear();
    BuildScene(true);
    h.Step(3);
    EXPECT_EQ(popUps->strDayEnd, "Day 9 Ended");  // the saved day start plays again
    PlayThroughDayStart();
    EXPECT_EQ(level->intTotalDay, 10);
    // Day 10 is 7 + 3, the third day of week 2.
    EXPECT_EQ(level->intDay, 3);
    EXPECT_EQ(level->intWeek, 2);
    EXPECT_EQ(level->intActiveWeek, 0);
    EXPECT_EQ(level->intRent, savedRecord.totalRent);
    EXPECT_EQ(level->intTotalMoney, savedRecord.intTotalMoney);
    EXPECT_EQ(npcA.intLevel, 1);
    // Replayed once: the save it wrote is the one it was restored from.
    // (The quest comes back as the villager's active one, which its raised level moved on.)
    auto replayed = savedRecord;
    replayed.currentQuest = 1;
    // Comparing the whole text checks all keys at once, including those with no line of their own
    // above, such as the event queue and the capacities.
    EXPECT_EQ(Stored(), game::save::ToJson(replayed));
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(DayCycleTest, AnUnreadableRecordChangesNothingLogsTheTwoLinesAndIsKept) {
    // A single fault refuses the whole record. The one with a capacity of -2 has a valid day count
    // of 3, yet the run begins on day 1 and takes nothing from it.
    const char* records[] = {
        R"({"intTotalMoney":5,"totalDays":3,"items":[{"typeName":"Coin","amount":)",  // truncated
        R"({"intTotalMoney":"5","totalDays":3})",                                     // wrong type
        R"({"totalDays":3,"items":[{"typeName":"Coin","amount":99999999999}]})",      // huge amount
        R"({"totalDays":3,"items":{"typeName":"Coin"}})",                             // not an array
        R"({"totalDays":1})",                                                         // never saved
        R"({"totalDays":3,"inventoryCapacity":-2})",
        R"([1,2,3])",
        "",
    };
    for (const char* record : records) {
        engine::StoredSettings::Current().SetString("Data", record);
        BuildScene(true);
        // The record is read during the steps, not during the build, so clearing here leaves
        // exactly the loader's lines.
        h.log.Clear();
        h.Step(3);
        const auto problems = h.log.Problems();
        ASSERT_EQ(problems.size(), 2u) << record;
        // A search from the end limited to position 0 asks whether the line starts with the text.
        // What follows it is left open here.
        EXPECT_EQ(problems[0].rfind(std::string(game::save_texts::kLoadFailed), 0), 0u) << record;
        EXPECT_EQ(problems[1], std::string(game::save_texts::kLoadFailedData) + record);
        // The copy matters because the fresh run saves its later days under "Data" and would
        // overwrite the record.
        EXPECT_EQ(engine::StoredSettings::Current().GetString("DataBackup"), record);
        // The fresh run goes on: its first day, its starting coins.
        EXPECT_EQ(level->intTotalDay, 1) << record;
        EXPECT_EQ(level->intCurrency(), 300);
        h.engine.RegisterScene(1, "Farm", [](engine::Engine&) {});
        h.engine.LoadSceneNow(1);
    }
}

TEST_F(DayCycleTest, ReadableFaultsAreToleratedWithWarnings) {
    // The list of levels has one value for two villagers: Ana gets 2 and Bo keeps 0. The unknown
    // key "extra" causes no warning, and "Sun" is found while "Snow" is not.
    engine::StoredSettings::Current().SetString(
        "Data", R"({"totalDays":3,"items":[{"typeName":"Gold bar","amount":2},{"typeName":"coin","amount":7}],)"
                R"("eventNames":["Sun","Snow"],"possibleEventNames":["Hail"],"currentLevel":[2],"extra":true})");
    BuildScene(true);
    h.Step(3);
    const auto problems = h.log.Problems();
    // The order is part of the check: levels, then items, then the pool with its fallback, then
    // the week's events.
    const std::vector<std::string> expected = {
        game::save_texts::MissingLevels(1, 2), game::save_texts::UnknownItem("Gold bar"),
        game::save_texts::UnknownPower("Hail"), std::string(game::save_texts::kEmptyPool),
        game::save_texts::UnknownPower("Snow")};
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(npcA.intLevel, 2);
    EXPECT_EQ(npcB.intLevel, 0);
    EXPECT_EQ(level->listPowerDaily.size(), 2u);  // the authored pool stays
    // The 7 coins replace the starting 300; they are not added to them.
    EXPECT_EQ(level->intCurrency(), 7);           // item names ignore letter case
}

TEST(SaveText, IsOneLineWithTheKeysInOrderAndReadsBackTheSame) {
    game::save::SaveData d;
    d.intTotalMoney = 7;
    d.totalDays = 2;
    // One land with two tiles. The fields of a tile are seed name, forage name, growth and ground
    // type; the quotes in the first name test the escaping.
    d.lands = {{{{"Carrot \"seed\"", "", 2, 2}, {"", "Stone", 5, 0}}}};
    d.items = {{"Coin", 120}, {"Épi", 3}};
    d.eventNames = {"Rain"};
    d.possibleEventNames = {"Rain", "Sun"};
    d.currentNPC = 1;
    d.currentQuest = -1;
    d.currentLevel = {2, 0};
    const std::string text = game::save::ToJson(d);
    // Values that were never set are written too, as 0, and "É" goes out as it is, without an
    // escape.
    EXPECT_EQ(text, R"({"intTotalMoney":7,"intHighestMoney":0,"totalRent":0,"totalDays":2,"lands":[{"tiles":[)"
                    R"({"seedName":"Carrot \"seed\"","forageName":"","totalGrowth":2,"groundType":2},)"
                    R"({"seedName":"","forageName":"Stone","totalGrowth":5,"groundType":0}]}],)"
                    R"("items":[{"typeName":"Coin","amount":120},{"typeName":"Épi","amount":3}],"eventNames":["Rain"],)"
                    R"("possibleEventNames":["Rain","Sun"],"currentNPC":1,"currentQuest":-1,"inventoryCapacity":0,)"
                    R"("shopCapacity":0,"currentLevel":[2,0]})");
    auto back = game::save::FromJson(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.Value(), d);
    // Key order does not matter to the reader, unknown keys are ignored and null is the empty text.
    auto reordered = game::save::FromJson(R"({"totalDays":2,"zzz":1,"intTotalMoney":7,"eventNames":[null]})");
    ASSERT_TRUE(reordered);
    // The null keeps its place in the list, so there is one empty text and not an empty list.
    EXPECT_EQ(reordered.Value().eventNames, std::vector<std::string>{""});
}

TEST(TutorialFlag, ShowsOnlyWithoutASavedRunAndBeforeTheTutorialIsDone) {
    testing_support::Harness h;
    engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
    auto* data = h.engine.CreateObject("DataManager")->AddComponent<game::DataManager>();
    auto& store = engine::StoredSettings::Current();
    EXPECT_TRUE(data->ShowTutorial());
    // A stored 0 counts the same as no value at all.
    store.SetInt("Tutorial", 0);
    EXPECT_TRUE(data->ShowTutorial());
    data->TutorialDone();
    EXPECT_EQ(store.GetInt("Tutorial"), 1);
    EXPECT_FALSE(data->ShowTutorial());
    store.DeleteKey("Tutorial");
    store.SetString("Data", "");
    // An empty record is enough: what counts is that the key exists, not what it holds. The
    // tutorial key has just been removed, so nothing else can be holding the tutorial back.
    EXPECT_FALSE(data->ShowTutorial());
    engine::StoredSettings::SetCurrent(nullptr);
}

}  // namespace
