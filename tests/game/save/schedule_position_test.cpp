// Where the weekly schedule stands after a restore: the entry an unbroken run matched last, also for huge weeks.
#include <climits>

#include <gtest/gtest.h>

#include "game/run/level_manager.h"
#include "support/harness.h"

namespace {

TEST(SchedulePosition, IsTheFirstEntryOfTheLatestScheduledWeekSoFar) {
    testing_support::Harness h;
    auto* level = h.engine.CreateObject("LevelManager")->AddComponent<game::LevelManager>();
    level->arrNewWeek = {{3, false, {}}, {2, false, {}}, {3, true, {}}, {5, false, {}}, {1, false, {}}};
    const std::pair<int, int> cases[] = {{1, -1}, {2, 1}, {3, 0}, {4, 0}, {5, 3}, {9, 3}, {INT_MAX, 3}};
    for (auto [week, expected] : cases) EXPECT_EQ(level->ActiveWeekFor(week), expected) << week;
}

}  // namespace
