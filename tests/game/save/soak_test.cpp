// Long random play from a few seeds: a player who farms for the rent, with some stray taps, keeps every bound of
// the run after every day, its save reads back equal to the state, and now and then the run goes on from its save.
#include <algorithm>
#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "save_fixture.h"

namespace save_test {
namespace {

constexpr int kDays = 300;          ///< days played from each seed
constexpr int kStrayTaps = 2;       ///< random item on a random tile, each day
constexpr int kContinueEvery = 37;  ///< days between continues in a fresh scene
constexpr int kForageEnergy = 8;    ///< energy a forage blow leaves over, for the stray taps

/// The player: sells what it gathered, harvests what is ripe, waters what grows, buys seeds for the free soil and
/// plants them, clears forage with the energy left; at the week's end it pays the rent, or gives up and starts a
/// new run. Every choice it makes draws from the game's random source, so a seed fixes the whole game.
class Player {
public:
    explicit Player(SavedFarm& farm) : f_(farm) {}

    void PlayDay() {
        std::vector<const TilesController*> tiles = Tiles();
        for (std::size_t i = tiles.size(); i > 1; --i)
            std::swap(tiles[i - 1], tiles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
        // Yesterday's gathering is sold first, so the harvest has room in the bag; the harvest then pays the seeds.
        SellAll();
        for (const auto* tile : tiles)
            if (tile->seed() && tile->intGrowDays() >= tile->seed()->intGrowth) Use("Scythe", *tile, 0);
        SellAll();
        for (const auto* tile : tiles) Water(*tile);
        BuySeeds(tiles);
        for (const auto* tile : tiles) {
            if (tile->seed() || tile->forage()) continue;
            game::SeedItemController* seed = HeldSeed();
            if (!seed || Energy() < 3) break;
            if (tile->state() == STATE::GRASS) Use("Hoe", *tile, 1);
            if (tile->state() != STATE::GRASS) Use(seed->ItemName(), *tile, 1);
            Water(*tile);
        }
        for (const auto* tile : tiles)
            for (int blow = 0; blow < 3 && tile->forage() && tile->forage()->toolToHarvest; ++blow)
                if (!Use(tile->forage()->toolToHarvest->ItemName(), *tile, kForageEnergy)) break;
        for (int a = 0; a < kStrayTaps; ++a) StrayTap();
        if (Energy() < 5) Eat();
    }

    /// Ends the day; at the week's end pays the rent from the sold goods, or gives up and starts a new run.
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
            bestWeek = std::max(bestWeek, level.intWeek);
            level.EndOfTheWeek(false);
            ++runsLost;
            f_.NewScene();
            engine::StoredSettings::Current().DeleteKey("Data");
            f_.Build(false, Settings().intLands);
        }
    }

    int runsLost = 0;
    int bestWeek = 0;  ///< the furthest week a lost run reached

private:
    [[nodiscard]] int Energy() const { return f_.level->intEnergy; }

    /// Every tile of every land, in land order.
    [[nodiscard]] std::vector<const TilesController*> Tiles() const {
        std::vector<const TilesController*> out;
        for (const auto& land : f_.level->listLands)
            if (const auto* l = land.Get())
                for (const auto& tile : l->arrTiles)
                    if (const auto* t = tile.Get()) out.push_back(t);
        return out;
    }

    /// One touch when the energy leaves `keep` over the action's usual cost of 1 or 2.
    bool Use(const std::string& item, const TilesController& tile, int keep) {
        if (Energy() < keep + 1) return false;
        f_.Use(item, tile);
        return true;
    }

    /// A growing crop on dry soil; twice on a heatwave day.
    void Water(const TilesController& tile) {
        for (int i = 0; i < 2 && tile.seed() && tile.state() == STATE::GROUND; ++i)
            if (!Use("Watering Can", tile, 0)) return;
    }

    [[nodiscard]] game::SeedItemController* HeldSeed() const {
        for (const auto& stack : f_.Bag().Items())
            if (auto* seed = stack ? dynamic_cast<game::SeedItemController*>(stack->Item()) : nullptr)
                if (stack->Amount() > 0) return seed;
        return nullptr;
    }

    /// Seeds of one kind the shop sells, drawn among the two that pay best per day, for each free plot; what the
    /// rent will need is kept back once a crop sown now would not be sold before the week's end.
    void BuySeeds(const std::vector<const TilesController*>& tiles) {
        int free = 0;
        for (const auto* tile : tiles)
            if (!tile->seed() && !tile->forage()) ++free;
        for (const auto& stack : f_.Bag().Items())
            if (stack && dynamic_cast<game::SeedItemController*>(stack->Item())) free -= stack->Amount();
        if (free <= 0) return;
        std::vector<game::SeedItemController*> seeds;
        for (auto* item : f_.level->listItemInShop)
            if (auto* seed = dynamic_cast<game::SeedItemController*>(item);
                seed && seed->itemHarvest && seed->intGrowth > 0)
                seeds.push_back(seed);
        if (seeds.empty()) return;
        auto perDay = [](const game::SeedItemController* s) {
            const double yield = (s->intMinHarvest + s->intMaxHarvest) / 2.0;
            return (yield * s->itemHarvest->intSellPrice - s->intBuyPrice) / s->intGrowth;
        };
        std::sort(seeds.begin(), seeds.end(), [&](auto* a, auto* b) { return perDay(a) > perDay(b); });
        auto* seed =
            seeds[static_cast<std::size_t>(engine::Random::Range(0, std::min<int>(2, static_cast<int>(seeds.size()))))];
        const game::LevelManager& level = *f_.level;
        const bool paysBackInTime = level.intDayInWeek - level.intDay > seed->intGrowth;
        const int spare = level.intCurrency() - (paysBackInTime ? 0 : std::max(level.intRent, 0));
        const int count = std::min(free, seed->intBuyPrice > 0 ? spare / seed->intBuyPrice : free);
        if (count <= 0 || !f_.Bag().CanAddItem(seed, count)) return;
        f_.level->UpdateCurrency(-seed->intBuyPrice * count);
        (void)f_.Bag().AddItem(seed, count);
    }

    /// A random item of the bag on a random tile: the odd moves a real player makes.
    void StrayTap() {
        auto& stacks = f_.Bag().Items();
        if (stacks.empty()) return;
        const auto& stack = stacks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(stacks.size())))];
        if (!stack || !stack->Item()) return;
        const std::vector<const TilesController*> tiles = Tiles();
        if (tiles.empty()) return;
        f_.Use(stack->Item()->ItemName(),
               *tiles[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tiles.size())))]);
    }

    void Eat() {
        for (const auto& stack : f_.Bag().Items()) {
            auto* food = stack ? dynamic_cast<game::EconomicItemController*>(stack->Item()) : nullptr;
            if (!food || food->intEnergyGet <= 0 || stack->Amount() <= 0) continue;
            (void)f_.Bag().RemoveItem(food, 1);
            f_.level->AddEnergy(food->intEnergyGet);
            return;
        }
    }

    void SellAll() {
        std::vector<std::pair<game::EconomicItemController*, int>> sell;
        for (const auto& stack : f_.Bag().Items()) {
            auto* item = stack ? dynamic_cast<game::EconomicItemController*>(stack->Item()) : nullptr;
            if (item && !dynamic_cast<game::SeedItemController*>(item)) sell.emplace_back(item, stack->Amount());
        }
        // RemoveItem tells whether some of the item is still held, not whether it was removed.
        for (auto [item, amount] : sell) {
            (void)f_.Bag().RemoveItem(item, amount);
            f_.level->UpdateCurrency(
                static_cast<int>(std::min<std::int64_t>(std::int64_t{item->intGetSellPrice()} * amount, INT32_MAX)));
        }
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

/// Plays `days` days from `seed` and hands back the stored run at the end, checking the bounds after every day.
struct Played {
    std::string stored;
    int runsLost = 0, bestWeek = 0, continues = 0;
};
Played Play(std::uint64_t seed, int days, int continueEvery) {
    SavedFarm f(seed);
    f.Build(false, Settings().intLands);
    Player player(f);
    Played out;
    for (int day = 1; day <= days; ++day) {
        player.PlayDay();
        player.EndDay();
        EXPECT_FALSE(f.level->IsDayStarting()) << day;
        ExpectWithinBounds(f, day);
        if (::testing::Test::HasFailure()) return out;

        if (day % continueEvery == 0 && engine::StoredSettings::Current().Has("Data")) {
            // The continue replays the saved day start: the save it writes is the one it was restored from.
            const std::string text = SavedFarm::Stored();
            f.NewScene();
            f.h.log.Clear();
            f.Build(true, Settings().intLands);
            EXPECT_TRUE(f.h.log.Problems().empty()) << ::testing::PrintToString(f.h.log.Problems());
            EXPECT_EQ(SavedFarm::Stored(), text) << "day " << day;
            ++out.continues;
        }
    }
    out.stored = SavedFarm::Stored();
    out.runsLost = player.runsLost;
    out.bestWeek = std::max(player.bestWeek, f.level->intWeek);
    return out;
}

class Soak : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Soak, LongPlayKeepsEveryBoundAndEverySaveReloads) {
    const auto started = std::chrono::steady_clock::now();
    const Played played = Play(GetParam(), kDays, kContinueEvery);
    if (HasFailure()) return;
    EXPECT_GT(played.continues, 5);
    // The player farms well enough to pay the rising rent into the fourth week at least.
    EXPECT_GE(played.bestWeek, 4);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("runsLost", played.runsLost);
    RecordProperty("bestWeek", played.bestWeek);
    std::printf("soak seed %llu: %d days, %d runs lost, best week %d, %d continues, %.1f s\n",
                static_cast<unsigned long long>(GetParam()), kDays, played.runsLost, played.bestWeek, played.continues,
                seconds);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The seed is the whole of the game: the same seed plays the same days, another seed other ones.
TEST(SoakSeed, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    const Played first = Play(1, 10, 1000);
    const Played again = Play(1, 10, 1000);
    const Played other = Play(2, 10, 1000);
    ASSERT_FALSE(first.stored.empty());
    EXPECT_EQ(first.stored, again.stored);
    EXPECT_NE(first.stored, other.stored);
}

}  // namespace
}  // namespace save_test
