// A thousand days of random legal play with a fixed seed: after every day the run's numbers stay within their
// bounds and its save reads back equal to the state; now and then the run is continued from its save.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/random.h"
#include "save_fixture.h"

namespace save_test {
namespace {

constexpr int kDays = 1000;
constexpr int kActionsPerDay = 6;
constexpr int kContinueEvery = 97;  ///< days between continues in a fresh scene

/// The player: taps random tiles with random items from the bag, eats when tired, sells crops before the rent,
/// gives up and starts again when the rent cannot be paid.
class Player {
public:
    explicit Player(SavedFarm& farm) : f_(farm) {}

    void PlayDay() {
        for (int a = 0; a < kActionsPerDay; ++a) Act();
        if (f_.level->intEnergy < 5) Eat();
        BuySeeds();
    }

    /// Ends the day; at the week's end pays the rent from the sold harvest, or gives up and starts a new run.
    void EndDay() {
        game::LevelManager& level = *f_.level;
        if (level.intDay < level.intDayInWeek) {
            f_.NextDay();
            return;
        }
        SellAll();
        const int rent = std::max(level.intRent, 0);
        if (level.intCurrency() >= rent) {
            level.UpdateCurrency(-rent);
            level.EndOfTheWeek(true);
            f_.FinishDay();
        } else {
            level.EndOfTheWeek(false);
            ++runsLost;
            f_.NewScene();
            engine::StoredSettings::Current().DeleteKey("Data");
            f_.Build(false, Settings().intLands);
        }
    }

    int runsLost = 0;

private:
    void Act() {
        auto& stacks = f_.Bag().Items();
        if (stacks.empty()) return;
        const auto& stack = stacks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(stacks.size())))];
        if (!stack || !stack->Item()) return;
        const auto& lands = f_.level->listLands;
        const auto* land = lands[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lands.size())))].Get();
        if (!land || land->arrTiles.empty()) return;
        const auto* tile = land->arrTiles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(land->arrTiles.size())))].Get();
        if (!tile) return;
        f_.Use(stack->Item()->ItemName(), *tile);
    }
    void Eat() {
        for (const auto& stack : f_.Bag().Items()) {
            auto* food = stack ? dynamic_cast<game::EconomicItemController*>(stack->Item()) : nullptr;
            if (!food || food->intEnergyGet <= 0 || stack->Amount() <= 0) continue;
            if (f_.Bag().RemoveItem(food, 1)) f_.level->AddEnergy(food->intEnergyGet);
            return;
        }
    }
    /// Buys a few of one seed the shop sells when the bag holds none and the coins would still cover the rent.
    void BuySeeds() {
        for (const auto& stack : f_.Bag().Items())
            if (stack && dynamic_cast<game::SeedItemController*>(stack->Item())) return;
        std::vector<game::SeedItemController*> seeds;
        for (auto* item : f_.level->listItemInShop)
            if (auto* seed = dynamic_cast<game::SeedItemController*>(item)) seeds.push_back(seed);
        if (seeds.empty()) return;
        auto* seed = seeds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(seeds.size())))];
        const int price = seed->intBuyPrice * 3;
        if (f_.level->intCurrency() - price < f_.level->intRent / 2 || !f_.Bag().CanAddItem(seed, 3)) return;
        f_.level->UpdateCurrency(-price);
        (void)f_.Bag().AddItem(seed, 3);
    }
    void SellAll() {
        std::vector<std::pair<game::EconomicItemController*, int>> sell;
        for (const auto& stack : f_.Bag().Items()) {
            auto* item = stack ? dynamic_cast<game::EconomicItemController*>(stack->Item()) : nullptr;
            if (item && !dynamic_cast<game::SeedItemController*>(item)) sell.emplace_back(item, stack->Amount());
        }
        for (auto [item, amount] : sell)
            if (f_.Bag().RemoveItem(item, amount))
                f_.level->UpdateCurrency(static_cast<int>(std::min<std::int64_t>(std::int64_t{item->intSellPrice} * amount, INT32_MAX)));
    }

    SavedFarm& f_;
};

void ExpectWithinBounds(const SavedFarm& f, int day) {
    const game::LevelManager& level = *f.level;
    SCOPED_TRACE("day " + std::to_string(day));
    EXPECT_GE(level.intCurrency(), 0);
    EXPECT_GE(level.intEnergy, 0);
    EXPECT_LE(level.intEnergy, level.intMaxEnergy);
    EXPECT_GE(level.intRent, 0);
    EXPECT_GE(level.intHighestMoney, level.intCurrency());
    const auto& bag = f.Bag();
    EXPECT_LE(bag.Items().size(), bag.Capacity());
    for (const auto& stack : bag.Items()) {
        ASSERT_TRUE(stack && stack->Item());
        EXPECT_GT(stack->Amount(), 0) << stack->Item()->ItemName();
        EXPECT_LE(stack->Amount(), stack->Item()->MaxAmount()) << stack->Item()->ItemName();
    }
    const game::save::SaveData state = game::DataManager::Collect();
    EXPECT_GE(state.inventoryCapacity, 0);
    EXPECT_GE(state.shopCapacity, 0);
    if (state.totalDays < 2) return;  // the first day of a run is never saved
    auto back = game::save::FromJson(game::save::ToJson(state));
    ASSERT_TRUE(back) << back.Error().message;
    EXPECT_EQ(back.Value(), state);
}

TEST(Soak, AThousandDaysOfRandomPlayKeepEveryBoundAndEverySaveReloads) {
    const auto started = std::chrono::steady_clock::now();
    engine::Random::Seed(12345);
    SavedFarm f;
    f.Build(false, Settings().intLands);
    Player player(f);
    int continues = 0;
    for (int day = 1; day <= kDays; ++day) {
        player.PlayDay();
        player.EndDay();
        ASSERT_FALSE(f.level->IsDayStarting()) << day;
        ExpectWithinBounds(f, day);
        if (::testing::Test::HasFailure()) return;

        if (day % kContinueEvery == 0 && engine::StoredSettings::Current().Has("Data")) {
            // The continue replays the saved day start: the save it writes is the one it was restored from.
            const std::string text = SavedFarm::Stored();
            f.NewScene();
            f.h.log.Clear();
            f.Build(true, Settings().intLands);
            EXPECT_TRUE(f.h.log.Problems().empty()) << ::testing::PrintToString(f.h.log.Problems());
            EXPECT_EQ(SavedFarm::Stored(), text) << "day " << day;
            ++continues;
        }
    }
    EXPECT_GT(continues, 5);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("runsLost", player.runsLost);
    std::printf("soak: %d days, %d runs lost, %d continues, %.1f s\n", kDays, player.runsLost, continues, seconds);
}

}  // namespace
}  // namespace save_test
