// A run played through the operations on the farm test scene with the shipped content, saved each day and
// continued in a fresh scene: calendar, rent, coins, the event queue, the tiles and every saved key.
#include <gtest/gtest.h>

#include "engine/random.h"
#include "save_fixture.h"

namespace save_test {
namespace {

TilesController* FreeTile(SavedFarm& f, int land) {
    for (const auto& t : f.scene.lands[static_cast<std::size_t>(land)]->arrTiles)
        if (t.Get() && !t->forage() && !t->seed()) return t.Get();
    return nullptr;
}

TEST(RunThrough, TillPlantWaterHarvestThenTwoWeeksOfRentAndAContinueThatReplaysTheDayOnce) {
    engine::Random::Seed(2024);
    SavedFarm f;
    const game::RunSettings& s = Settings();
    f.Build(false, s.intLands);
    game::LevelManager& level = *f.level;
    EXPECT_EQ(level.intDay, 1);
    EXPECT_EQ(level.intWeek, 1);
    EXPECT_EQ(level.intTotalDay, 1);
    EXPECT_EQ(level.intRent, s.intStarterRent);
    EXPECT_EQ(level.intCurrency(), s.intStarterCurrency);
    EXPECT_EQ(level.intEnergy, s.intMaxEnergy);
    EXPECT_EQ(static_cast<int>(level.listEventInWeek.size()), s.intEventToShow - 1);
    EXPECT_NE(level.powerSelected.Get(), nullptr);
    EXPECT_EQ(level.listLands.size(), static_cast<std::size_t>(s.intLands));
    EXPECT_FALSE(engine::StoredSettings::Current().Has("Data"));  // nothing is saved on the first day

    // Tilling can turn up clay; the first tile that tills clean takes the seed.
    TilesController* tile = nullptr;
    int tilled = 0;
    while (!tile) {
        TilesController* next = FreeTile(f, 0);
        ASSERT_NE(next, nullptr);
        f.Use("Hoe", *next);
        ++tilled;
        EXPECT_EQ(next->state(), STATE::GROUND);
        if (!next->forage()) tile = next;
    }
    f.Use("Wheat Seed", *tile);
    ASSERT_NE(tile->seed(), nullptr);
    EXPECT_EQ(tile->seed()->ItemName(), "Wheat Seed");
    EXPECT_EQ(f.Amount("Wheat Seed"), 5);
    f.Use("Watering Can", *tile);
    EXPECT_EQ(tile->state(), STATE::WATERED);
    EXPECT_EQ(level.intEnergy, s.intMaxEnergy - tilled - 2);

    // Water it each morning until it is ripe, then cut it; the day's weather may hold it back a day.
    for (int day = 0; day < 8 && f.Amount("Wheat") == 0; ++day) {
        f.NextDay();
        if (!tile->seed()) break;
        if (tile->intGrowDays() >= tile->seed()->intGrowth)
            f.Use("Scythe", *tile);
        else if (tile->state() == STATE::GROUND)
            f.Use("Watering Can", *tile);
    }
    EXPECT_GT(f.Amount("Wheat"), 0);
    EXPECT_EQ(tile->seed(), nullptr);

    // Two weeks, each rent paid from the starting coins; nothing sold.
    while (level.intTotalDay < 15) f.NextDay();
    EXPECT_EQ(level.intWeek, 3);
    EXPECT_EQ(level.intDay, 1);
    EXPECT_EQ(level.intRent, 145);
    EXPECT_EQ(level.intCurrency(), s.intStarterCurrency - 50 - 85);
    EXPECT_EQ(static_cast<int>(level.listEventInWeek.size()), s.intEventToShow - 1);
    // Weeks 2 and 3 each added their entry's three events to the pool.
    const auto* schedule = Content().Definitions<game::EventScheduleDefinition>(game::kEventsPath)->Find("Farm");
    EXPECT_EQ(level.listPowerDaily.size(), schedule->listPowerDaily.size() + 6);
    EXPECT_EQ(level.intActiveWeek, 1);

    const std::string text = SavedFarm::Stored();
    auto saved = game::save::FromJson(text);
    ASSERT_TRUE(saved) << saved.Error().message;
    const game::save::SaveData& record = saved.Value();
    EXPECT_EQ(record.totalDays, 15);
    EXPECT_EQ(record.totalRent, 145);
    EXPECT_EQ(record.lands.size(), static_cast<std::size_t>(s.intLands));
    const int totalMoney = level.intTotalMoney, highest = level.intHighestMoney;

    // Continue in a fresh scene.
    f.NewScene();
    f.h.log.Clear();
    f.Build(true, s.intLands);
    game::LevelManager& again = *f.level;
    EXPECT_TRUE(f.h.log.Problems().empty()) << ::testing::PrintToString(f.h.log.Problems());
    // The saved day start ran once more, and only once: the save it wrote is the one it was restored from.
    EXPECT_EQ(SavedFarm::Stored(), text);
    EXPECT_EQ(again.intTotalDay, 15);
    EXPECT_EQ(again.intDay, 1);
    EXPECT_EQ(again.intWeek, 3);
    EXPECT_EQ(again.intRent, 145);
    EXPECT_EQ(again.intTotalMoney, totalMoney);
    EXPECT_EQ(again.intHighestMoney, highest);
    EXPECT_EQ(again.intCurrency(), s.intStarterCurrency - 50 - 85);
    EXPECT_EQ(f.Amount("Wheat"), [&] {
        for (const auto& i : record.items)
            if (i.typeName == "Wheat") return i.amount;
        return 0;
    }());
    EXPECT_EQ(again.intActiveWeek, 1);  // where an unbroken run stands in week 3
    ASSERT_NE(again.powerSelected.Get(), nullptr);
    ASSERT_FALSE(record.eventNames.empty());
    EXPECT_EQ(again.powerSelected->GetObject().GetName(), record.eventNames.front());
    for (std::size_t i = 1; i < record.eventNames.size(); ++i)
        EXPECT_EQ(again.listEventInWeek[i - 1]->GetObject().GetName(), record.eventNames[i]);
    std::vector<std::string> pool;
    for (const auto& p : again.listPowerDaily) pool.push_back(p->GetObject().GetName());
    EXPECT_EQ(pool, record.possibleEventNames);

    // The next week adds week 4's entry, as it would have without the break.
    while (again.intWeek < 4) f.NextDay();
    EXPECT_EQ(again.intActiveWeek, 2);
    EXPECT_EQ(again.listPowerDaily.size(), record.possibleEventNames.size() + 3);
}

}  // namespace
}  // namespace save_test
