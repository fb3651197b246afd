// The analytics half of the data manager: every event as both services receive it, the day counters, the start.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/local_analytics.h"
#include "engine/services/services.h"
#include "game/data_manager.h"
#include "game/item/inventory_manager.h"
#include "game/power/power_controller.h"
#include "game/power/power_texts.h"
#include "game/run/level_manager.h"
#include "game/services/analytics_texts.h"
#include "game/support/run_start.h"
#include "game/support/shop_stock.h"
#include "kaddo/inventory_controller.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using engine::services::AnalyticsJournal;
using engine::services::RecordingEventAnalytics;
using engine::services::RecordingProgressionAnalytics;
using engine::services::ServiceResult;
using game::DataManager;
using game::LevelManager;
using Lines = std::vector<std::string>;

/// Both analytics services write into one journal, so the order between them shows; a run on total day 5 with
/// 40 coins and 7 energy left.
class DataManagerTest : public ::testing::Test {
protected:
    // The services own both recorders; the fixture keeps only raw pointers to them. The order here
    // matters: the shop and the level's coin item must be in place before FinishRunStart steps the
    // run, and the test's own values come after it.
    DataManagerTest() {
        events = &services.InstallEvents(std::make_unique<RecordingEventAnalytics>(services.Completions(), journal));
        progression = &services.InstallProgression(std::make_unique<RecordingProgressionAnalytics>(journal));
        auto* bagObject = h.engine.CreateObject("Bag");
        bag = bagObject->AddComponent<Torvane::Kaddo::InventoryController>();
        bagObject->AddComponent<game::InventoryManager>();
        // The stack of 40 uses the same `coin` object as the level's itemCoin, and it comes back
        // as `totalCoin` 40 in the day-end events.
        bag->Items().push_back(std::make_shared<Torvane::Kaddo::InventoryItemInstance>(&coin, 40));
        testing_support::AddShopStock(h.engine);
        level = h.engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
        level->itemCoin = &coin;
        testing_support::FinishRunStart(h, *level);
        // Empties the journal of whatever the run start wrote, so a test reads only what follows
        // it.
        journal->clear();
        // Set once the first day start has ended, so nothing in that start can overwrite the day
        // and energy the expected lines are built on.
        level->intTotalDay = 5;
        level->intEnergy = 7;
    }
    // Both instances are static and would outlive the fixture. Clearing them lets the next test
    // begin without a manager, which the power test at the end relies on for its first half.
    ~DataManagerTest() override {
        DataManager::instance.Reset();
        LevelManager::instance.Reset();
    }
    /// A manager as the title scene makes it, its start run and the services' start-up completed.
    DataManager* MakeManager() {
        // After the two frames the journal holds the start-up lines of both services, so a test
        // about later events clears it before acting.
        auto* manager = h.engine.CreateObject("DataManager")->AddComponent<DataManager>();
        h.Step(2);
        return manager;
    }
    // Copies the journal and empties it, so each call returns only the lines written since the
    // previous one.
    Lines Take() {
        Lines out = *journal;
        journal->clear();
        return out;
    }

    // Declaration order counts: `services` is built from the harness's engine and the folder's
    // path, so both must come before it, and they are destroyed after it.
    testing_support::TempFolder folder;
    testing_support::Harness h;
    engine::services::Services services{h.engine, folder.Path()};
    // Shared by the fixture and both recorders. The initialiser here runs before the constructor
    // body, which passes the pointer on.
    std::shared_ptr<AnalyticsJournal> journal = std::make_shared<AnalyticsJournal>();
    RecordingEventAnalytics* events = nullptr;
    RecordingProgressionAnalytics* progression = nullptr;
    Torvane::Kaddo::InventoryItem coin{{.ItemName = "Coin", .MaxAmount = 999}};
    Torvane::Kaddo::InventoryController* bag = nullptr;
    LevelManager* level = nullptr;
};

// The line the event service writes when flushed. It is expected after every recorded event, not
// once per day.
const char* const kFlush = "events.Flush";

// The fixture's values show up in each expected line: day 5 is the score or the design value, and
// energy 7 is the first figure of EnergyDayEnd. The progression service gets its steps as strings
// ("7", "5"), while the event service gets numbers.
TEST_F(DataManagerTest, EveryEventGoesToBothServicesWithItsParametersInOrder) {
    DataManager* manager = MakeManager();
    journal->clear();
    // `what` is printed when a row fails; `sent` is the complete journal for the call, so an empty
    // list means that neither service may hear anything.
    struct Case {
        const char* what;
        std::function<void(DataManager&)> call;
        Lines sent;
    };
    // Quest statuses match exactly: "start", "completed" and "fail" each send a pair, while
    // "Start" and the empty string send nothing. The check of the log after the loop shows that
    // those two are also ignored without a complaint.
    const Case cases[] = {
        {"won run",
         [](DataManager& m) { m.GameFinished(true); },
         {R"(progression.Progression {"type":"progression","status":"Complete","progression":["GameFinished","Win"],"score":5})",
          R"(events.Record {"event":"GameFinished","parameters":{"finishedStatus":"Win","totalDay":5}})", kFlush}},
        {"lost run",
         [](DataManager& m) { m.GameFinished(false); },
         {R"(progression.Progression {"type":"progression","status":"Complete","progression":["GameFinished","Lose"],"score":5})",
          R"(events.Record {"event":"GameFinished","parameters":{"finishedStatus":"Lose","totalDay":5}})", kFlush}},
        {"energy left",
         [](DataManager& m) { m.EnergyLeft(); },
         {R"(progression.Progression {"type":"progression","status":"Complete","progression":["EnergyDayEnd","7","5"]})",
          R"(events.Record {"event":"EnergyDayEnd","parameters":{"energyLeft":7,"totalDay":5}})", kFlush}},
        {"shop refresh",
         [](DataManager& m) { m.RefreshShop(); },
         {R"(progression.Design {"type":"design","eventId":"RefreshShop","value":5.0})",
          R"(events.Record {"event":"RefreshShop","parameters":{"totalDay":5}})", kFlush}},
        {"tool upgrade: the name goes only to the event service",
         [](DataManager& m) { m.UpgradeTools("Iron Hoe"); },
         {R"(progression.Design {"type":"design","eventId":"UpgradeTools","value":5.0})",
          R"(events.Record {"event":"UpgradeTools","parameters":{"itemName":"Iron Hoe","totalDay":5}})", kFlush}},
        {"quest taken",
         [](DataManager& m) { m.Quest("start", "Mira", 2); },
         {R"(progression.Progression {"type":"progression","status":"Start","progression":["Mira","2"],"score":5})",
          R"(events.Record {"event":"QuestStart","parameters":{"characterName":"Mira","level":2,"totalDay":5}})",
          kFlush}},
        {"quest handed in",
         [](DataManager& m) { m.Quest("completed", "Mira", 3); },
         {R"(progression.Progression {"type":"progression","status":"Complete","progression":["Mira","3"],"score":5})",
          R"(events.Record {"event":"QuestCompleted","parameters":{"characterName":"Mira","level":3,"totalDay":5}})",
          kFlush}},
        {"quest failed",
         [](DataManager& m) { m.Quest("fail", "Mira", 0); },
         {R"(progression.Progression {"type":"progression","status":"Fail","progression":["Mira","0"],"score":5})",
          R"(events.Record {"event":"QuestFail","parameters":{"characterName":"Mira","level":0,"totalDay":5}})",
          kFlush}},
        {"quest status with a capital letter", [](DataManager& m) { m.Quest("Start", "Mira", 2); }, {}},
        {"empty quest status", [](DataManager& m) { m.Quest("", "Mira", 2); }, {}},
        {"counters send nothing during the day",
         [](DataManager& m) {
             // All four counter calls share one row, because none of them may send before DayEnd.
             // What they add stays in the manager, and no other row reads it.
             m.ItemUse("Hoe");
             m.ConsumeableUse("Berry", 5);
             m.BuyItem("Seed");
             m.SellItem("Corn");
         },
         {}},
    };
    // One manager serves all rows. Take empties the journal after each call, so a row's lines
    // cannot leak into the next comparison.
    for (const auto& c : cases) {
        c.call(*manager);
        EXPECT_EQ(Take(), c.sent) << c.what;
    }
    EXPECT_EQ(events->Unflushed(), 0);
    EXPECT_TRUE(h.log.Problems().empty());
}

// Covers the whole day-end report: the two fixed events first, then tools, consumables, purchases
// and sales, with one event per distinct name.
TEST_F(DataManagerTest, DayEndSendsTheDayThenEachSummaryInFirstUseOrderAndClearsThem) {
    DataManager* manager = MakeManager();
    journal->clear();
    // The names are chosen so that first use (b, a, c) differs from alphabetical order (a, b, c).
    // The repeated "b" must raise its count to 2 without moving it.
    for (const char* tool : {"b", "a", "b", "c"}) manager->ItemUse(tool);
    // Consumables add up the energy restored, not the number of uses: two berries of 5 give 10,
    // where a use count would give 2.
    manager->ConsumeableUse("Berry", 5);
    manager->ConsumeableUse("Berry", 5);
    manager->BuyItem("Seed");
    manager->BuyItem("Seed");
    manager->SellItem("Corn");

    manager->DayEnd();
    // Eight events at three lines each, 24 in all: progression service, event service, flush. The
    // design ids carry the day as `TotalDay_5`, and their values are written as decimals.
    const Lines expected = {
        R"(progression.Progression {"type":"progression","status":"Complete","progression":["DayEnd","5","40"]})",
        R"(events.Record {"event":"DayEnd","parameters":{"totalDay":5,"totalCoin":40}})",
        kFlush,
        R"(progression.Progression {"type":"progression","status":"Complete","progression":["EnergyDayEnd","7","5"]})",
        R"(events.Record {"event":"EnergyDayEnd","parameters":{"energyLeft":7,"totalDay":5}})",
        kFlush,
        R"(progression.Design {"type":"design","eventId":"ItemUsage:TotalDay_5:b","value":2.0})",
        R"(events.Record {"event":"ItemUsage","parameters":{"totalDay":5,"itemName":"b","totalItem":2}})",
        kFlush,
        R"(progression.Design {"type":"design","eventId":"ItemUsage:TotalDay_5:a","value":1.0})",
        R"(events.Record {"event":"ItemUsage","parameters":{"totalDay":5,"itemName":"a","totalItem":1}})",
        kFlush,
        R"(progression.Design {"type":"design","eventId":"ItemUsage:TotalDay_5:c","value":1.0})",
        R"(events.Record {"event":"ItemUsage","parameters":{"totalDay":5,"itemName":"c","totalItem":1}})",
        kFlush,
        R"(progression.Design {"type":"design","eventId":"ConsumeableUsage:TotalDay_5:Berry","value":10.0})",
        R"(events.Record {"event":"ConsumeableUsage","parameters":{"totalDay":5,"itemName":"Berry","totalEnergyRestored":10}})",
        kFlush,
        R"(progression.Design {"type":"design","eventId":"BuyItem:TotalDay_5:Seed","value":2.0})",
        R"(events.Record {"event":"BuyItem","parameters":{"totalDay":5,"itemName":"Seed","totalItem":2}})",
        kFlush,
        R"(progression.Design {"type":"design","eventId":"SellItem:TotalDay_5:Corn","value":1.0})",
        R"(events.Record {"event":"SellItem","parameters":{"totalDay":5,"itemName":"Corn","totalItem":1}})",
        kFlush,
    };
    EXPECT_EQ(Take(), expected);
    // A summary that was sent must not be sent again, so DayEnd leaves all four counters empty.
    EXPECT_TRUE(manager->dictTotalItemUse.Empty());
    EXPECT_TRUE(manager->dictTotalItemConsumed.Empty());
    EXPECT_TRUE(manager->dictTotalItemBought.Empty());
    EXPECT_TRUE(manager->dictTotalItemSold.Empty());

    // An idle day: only the two fixed events, with the day read when they are sent.
    level->intTotalDay = 6;
    manager->DayEnd();
    const Lines idle = Take();
    // Two events of three lines each. The size is asserted before indexing, and places 1 and 4 are
    // the event service's line of each group.
    ASSERT_EQ(idle.size(), 6u);
    EXPECT_EQ(idle[1], R"(events.Record {"event":"DayEnd","parameters":{"totalDay":6,"totalCoin":40}})");
    EXPECT_EQ(idle[4], R"(events.Record {"event":"EnergyDayEnd","parameters":{"energyLeft":7,"totalDay":6}})");
    EXPECT_TRUE(h.log.Problems().empty());
}

// Names differing only in case stay apart: "Hoe" is added twice and "hoe" once, giving 2 and 1.
TEST(DayCounterTest, NamesAreExactOrderIsFirstUseAndSumsSaturate) {
    game::DayCounter counter;
    counter.Add("Hoe", 1);
    counter.Add("hoe", 1);
    counter.Add("Hoe", 1);
    // Adding 5 to INT_MAX would overflow a signed int, which is undefined behaviour in C++. The
    // counter has to stay at INT_MAX instead.
    counter.Add("Berry", INT_MAX);
    counter.Add("Berry", 5);
    const std::vector<game::DayCounter::Entry> expected = {{"Hoe", 2}, {"hoe", 1}, {"Berry", INT_MAX}};
    EXPECT_EQ(counter.Entries(), expected);
    // "hoe" stood second before the clearing. Had Clear only zeroed the sums, "Hoe" would still be
    // at the front.
    counter.Clear();
    counter.Add("hoe", 1);
    EXPECT_EQ(counter.Entries().front().first, "hoe");  // a clearing starts the order afresh
}

TEST_F(DataManagerTest, StartsTheServicesOnceAndAReloadedCopyDestroysItselfKeepingTheCounters) {
    // The scene builds a manager on every load, so loading it twice produces the second copy this
    // test is about.
    h.engine.RegisterScene(0, "Title",
                           [](engine::Engine& e) { e.CreateObject("DataManager")->AddComponent<DataManager>(); });
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    h.Step(2);
    DataManager* first = DataManager::instance.Get();
    ASSERT_NE(first, nullptr);
    // Data collection begins only after the event service has been initialised, so it is the last
    // of the three lines.
    EXPECT_EQ(Take(), (Lines{"progression.Initialise", "events.Initialise", "events.StartDataCollection"}));
    // Leaves a mark in the first manager: the count of 1 read at the end proves that the same
    // object, with its counters, survived the reload.
    first->ItemUse("Hoe");

    // The two steps let the new copy start and be gone again before the instances are counted.
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    h.Step(2);
    EXPECT_EQ(DataManager::instance.Get(), first);
    EXPECT_EQ(h.engine.FindComponents<DataManager>().size(), 1u);
    EXPECT_TRUE(journal->empty()) << "the copy must not start the services again";
    EXPECT_EQ(first->dictTotalItemUse.Count("Hoe"), 1);
}

TEST_F(DataManagerTest, AFailedStartNeverStartsCollectionButEventsStillGoOut) {
    // The failure is queued before MakeManager, because the frames stepped there already run the
    // start-up that consumes it.
    events->Start().script.Push(ServiceResult::Fail("offline"));
    DataManager* manager = MakeManager();
    // Extra frames, so that a late start of data collection would still show up in the journal.
    h.Step(3);
    EXPECT_EQ(Take(), (Lines{"progression.Initialise", "events.Initialise"}));
    EXPECT_FALSE(events->Collecting());
    manager->RefreshShop();
    // The event is recorded and flushed although Collecting() is false: the manager does not hold
    // events back after a failed start.
    EXPECT_EQ(events->Events().size(), 1u);
    EXPECT_EQ(events->Unflushed(), 0);
    // Looks at every log entry, not just the problems.
    EXPECT_TRUE(h.log.Entries().empty()) << "a failed start is silent";
}

TEST_F(DataManagerTest, WithoutARunNothingIsSentAndTheCountersWait) {
    DataManager* manager = MakeManager();
    journal->clear();
    // The step lets the destruction take effect before the manager looks for a run.
    h.engine.Destroy(&level->GetObject());
    h.Step();
    manager->ItemUse("Hoe");
    manager->DayEnd();
    manager->RefreshShop();
    EXPECT_TRUE(journal->empty());
    // DayEnd returned without clearing, so the use is still there for a later day end.
    EXPECT_EQ(manager->dictTotalItemUse.Count("Hoe"), 1);
    // DayEnd and RefreshShop account for two identical messages; counting an item needs no run and
    // logs nothing.
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>(2, std::string(game::analytics_texts::kNoLevelManager))));
}

// The authored "FarmersWin" reward ends the run through its power: the only report of a won run reaches the analytics
// manager itself, and a program without one says so instead of dropping it quietly.
TEST_F(DataManagerTest, APowersGameFinishedReportsTheRunThroughTheAnalyticsManager) {
    auto* power = h.engine.CreateObject("FarmersWin")->AddComponent<game::PowerController>();
    // No manager exists yet, so the power can only warn, and the journal stays empty.
    power->GameFinished(true);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Warning, game::power_texts::kNoGameFinished));

    MakeManager();
    journal->clear();
    // Drops the warning from the first half; otherwise the closing check for problems would fail
    // on it.
    h.log.Clear();
    power->GameFinished(true);
    EXPECT_EQ(
        Take(),
        (Lines{
            R"(progression.Progression {"type":"progression","status":"Complete","progression":["GameFinished","Win"],"score":5})",
            R"(events.Record {"event":"GameFinished","parameters":{"finishedStatus":"Win","totalDay":5}})", kFlush}));
    EXPECT_TRUE(h.log.Problems().empty());
}

}  // namespace
