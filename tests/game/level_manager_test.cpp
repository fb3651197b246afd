// The run's state and economy: a new run's set-up, coins through the bag's stack rules, energy, lands, scenes.
#include "game/level_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/settings/stored_settings.h"
#include "game/game_manager.h"
#include "game/run_texts.h"
#include "support/harness.h"

namespace {

using game::LevelManager;

/// A bag holding at most one coin stack next to `otherStacks` stacks of other items, with the inventory's
/// stack rules, recording every add and remove request as the inventory raises them.
class FakeBag final : public LevelManager::CoinBag {
public:
    // Empty means the bag has no coin stack, which differs from a stack of 0: without a stack an
    // add first needs a free slot, while an existing stack of 0 can grow even in a full bag.
    std::optional<int> coins;  ///< the coin stack, when there is one
    int maxAmount = 999;
    int capacity = 10;
    // Compared with `capacity` only when there is no coin stack yet; with 3 others against a
    // capacity of 3, a first coin has nowhere to go.
    int otherStacks = 0;
    std::vector<std::string>* journal = nullptr;  ///< shared record of the set-up steps, when a test wants order
    std::vector<std::pair<char, int>> events;     ///< ('+', amount) or ('-', amount)

    // A missing stack and a stack of 0 both read as 0, so tests that care about the difference
    // look at `coins` directly.
    [[nodiscard]] int GetItemAmount(Torvane::Kaddo::InventoryItem*) const override { return coins.value_or(0); }
    // Returns the part that did not fit. With 80 held and a maximum of 100, adding 50 makes 130,
    // so the stack stops at 100 and 30 comes back. The request is noted before any rule applies,
    // so a refused add is recorded too.
    int AddItem(Torvane::Kaddo::InventoryItem*, int amount) override {
        Note('+', amount);
        // The sum is taken in 64 bits because a test adds INT_MAX to 50 held coins, which would
        // overflow an int before the maximum could be applied.
        const std::int64_t a = amount;
        if (coins) {
            const std::int64_t sum = *coins + a;
            if (sum > maxAmount) {
                coins = maxAmount;
                return static_cast<int>(sum - maxAmount);
            }
            // A negative amount can lower the stack but not below 0, and the stack stays in the
            // bag; only RemoveItem takes it away.
            coins = static_cast<int>(std::max<std::int64_t>(sum, 0));
            return 0;
        }
        // With no stack to grow and no free slot, the whole amount is handed back and `coins`
        // stays empty.
        if (otherStacks >= capacity) return amount;
        if (a >= maxAmount) {
            coins = std::max(maxAmount, 0);
            return static_cast<int>(a - maxAmount);
        }
        coins = std::max(amount, 0);
        return 0;
    }
    // True means coins are left afterwards. Taking the exact balance, taking more than it, and
    // having no stack to take from all return false, so false does not mean that nothing was
    // removed.
    bool RemoveItem(Torvane::Kaddo::InventoryItem*, int amount) override {
        Note('-', amount);
        if (!coins) return false;
        // Widened for the same reason as in AddItem. Removing 0 from 20 leaves 20 and returns
        // true; removing 20 or 30 from 20 falls through to the reset.
        if (static_cast<std::int64_t>(*coins) - amount > 0) {
            *coins -= amount;
            return true;
        }
        coins.reset();
        return false;
    }

private:
    // The event list is kept in every test, while the text form, such as "+100", goes only to a
    // test's own journal, where it can be ordered against steps that do not touch the bag.
    void Note(char kind, int amount) {
        events.emplace_back(kind, amount);
        if (journal) journal->push_back(std::string(1, kind) + std::to_string(amount));
    }
};

// The level manager only hands the coin item to the bag, so any distinct address serves as one.
alignas(8) char coinStorage[8];
Torvane::Kaddo::InventoryItem* const kCoin = reinterpret_cast<Torvane::Kaddo::InventoryItem*>(coinStorage);

// Wires a level manager to the fake bag through `LevelManager::links`. Those links are static and
// shared by all managers, so the fixture clears them before and after each test; otherwise a
// callback set by one test would still be in place in the next.
class LevelManagerTest : public ::testing::Test {
protected:
    LevelManagerTest() {
        LevelManager::links = {};
        // The link hands out the address of the member, so a test may assign a fresh FakeBag to
        // `bag` and the manager keeps reaching the current contents.
        LevelManager::links.bag = [this] { return &bag; };
        manager = h.engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
        manager->itemCoin = kCoin;
    }
    // The body runs before the members are destroyed, so the link that captured `this` is gone
    // while the bag still exists.
    ~LevelManagerTest() override {
        LevelManager::links = {};
        game::GameManager::instance.Reset();
    }

    // Declared before the bag and therefore destroyed after it; the links are already cleared by
    // then.
    testing_support::Harness h;
    FakeBag bag;
    LevelManager* manager = nullptr;
};

// Each row makes one change and checks the balance, the lifetime total, the highest balance and
// the request the bag received. The total counts the coins offered, not those that fitted: 80 plus
// 50 ends at 100 but still adds 50, and 40 offered to a full bag adds 40 with a balance of 0.
TEST_F(LevelManagerTest, CoinChangesFollowTheBagsStackRules) {
    struct Case {
        const char* what;
        std::optional<int> held;
        bool full;
        int change;
        int balance;
        // How far the total moves from its seed of 1000; losses and a zero change leave it where
        // it was.
        int totalGain;
        // The amount is a magnitude, so a change of -30 is expected as a removal of 30. A change
        // of 0 takes the removal path.
        std::pair<char, int> event;
    };
    const Case cases[] = {
        {"gain beyond the stack maximum", 80, false, 50, 100, 50, {'+', 50}},
        {"loss beyond the balance", 20, false, -30, 0, 0, {'-', 30}},
        {"no change", 20, false, 0, 20, 0, {'-', 0}},
        {"gain with no stack and a full bag", std::nullopt, true, 40, 0, 40, {'+', 40}},
        {"gain with no stack and room", std::nullopt, false, 40, 40, 40, {'+', 40}},
        {"loss with no stack", std::nullopt, false, -5, 0, 0, {'-', 5}},
    };
    for (const auto& c : cases) {
        // Assigning a new bag also empties the recorded events, so each row sees only its own
        // request.
        bag = FakeBag{};
        bag.coins = c.held;
        bag.maxAmount = 100;
        bag.capacity = 3;
        bag.otherStacks = c.full ? 3 : 0;
        // A seed of 1000 would reveal a loss being subtracted from the total, and a highest value
        // of 0 lets the final balance of each row set it.
        manager->intTotalMoney = 1000;
        manager->intHighestMoney = 0;
        manager->UpdateCurrency(c.change);
        EXPECT_EQ(manager->intCurrency(), c.balance) << c.what;
        EXPECT_EQ(manager->intTotalMoney, 1000 + c.totalGain) << c.what;
        EXPECT_EQ(manager->intHighestMoney, c.balance) << c.what;
        // Comparing the whole list proves that a change raises exactly one request, with no second
        // attempt for coins that did not fit.
        EXPECT_EQ(bag.events, (std::vector<std::pair<char, int>>{c.event})) << c.what;
    }
    EXPECT_TRUE(h.log.Problems().empty());
}

// The total starts 10 below INT_MAX, so the gain must stop at the limit instead of wrapping to a
// negative number. The highest balance rises from 500 to 999, the fake's default stack maximum,
// and not to the amount offered.
TEST_F(LevelManagerTest, TotalsSaturateAndHighestNeverFalls) {
    bag.coins = 50;
    manager->intTotalMoney = INT_MAX - 10;
    manager->intHighestMoney = 500;
    manager->UpdateCurrency(INT_MAX);  // the balance sum saturates too, and the stack caps it
    EXPECT_EQ(manager->intTotalMoney, INT_MAX);
    EXPECT_EQ(manager->intCurrency(), 999);
    EXPECT_EQ(manager->intHighestMoney, 999);
    // The balance drops to 99, which must not pull the highest balance down with it.
    manager->UpdateCurrency(-900);
    EXPECT_EQ(manager->intHighestMoney, 999);
    // From 99 held, the difference to INT_MIN does not fit in an int; the bag is asked for
    // INT_MAX, more than it holds, so the stack goes.
    manager->SetIntCurrency(INT_MIN);  // the removal is the whole balance, never a wrapped amount
    EXPECT_EQ(bag.events.back(), (std::pair<char, int>{'-', INT_MAX}));
    EXPECT_EQ(manager->intCurrency(), 0);
}

// Unlike a full bag, a missing bag keeps the total at 0 too. The update and the balance read after
// it leave a single log entry between them.
TEST_F(LevelManagerTest, WithoutABagNothingIsCounted) {
    LevelManager::links.bag = nullptr;
    manager->UpdateCurrency(30);
    EXPECT_EQ(manager->intCurrency(), 0);
    EXPECT_EQ(manager->intTotalMoney, 0);
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::run_texts::kNoBag)});
}

// One journal collects the bag's adds and the link calls, so a single comparison checks the order
// of the steps: coins, shop capacity, then villagers in array order.
TEST_F(LevelManagerTest, InitializeSetsANewRunInItsOrderAndLeavesTheRest) {
    std::vector<std::string> journal;
    bag.journal = &journal;
    LevelManager::links.resetShopCapacity = [&] { journal.push_back("shop"); };
    // Two separate addresses are enough here, because the link below tells the villagers apart by
    // pointer alone.
    alignas(8) static char npcs[2][8];
    auto* first = reinterpret_cast<game::NPCData*>(npcs[0]);
    auto* second = reinterpret_cast<game::NPCData*>(npcs[1]);
    LevelManager::links.resetNPCLevel = [&](game::NPCData* npc) { journal.push_back(npc == first ? "npc0" : "npc1"); };

    LevelManager& m = *manager;
    // The null entry must be skipped. The link would name it "npc1", so passing it on would show
    // up as a third villager entry in the journal.
    m.arrNPCs = {first, nullptr, second};
    m.intStarterCurrency = 100;
    m.intStarterRent = 75;
    m.arrStrStartingForage = {"Rock", "Stick"};
    m.fltForageSpawnChanceBase = 40;
    // A run that already went on: everything Initialize resets is off its new-run value.
    m.fltForageSpawnChance = 13;
    m.intTotalMoney = 500;
    m.intHighestMoney = 900;
    m.intWeek = 4;
    m.intRent = 300;
    m.intHarvestSeedGet = 3;
    m.intDailyFreeRefreshShop = 2;
    m.intFreeRefreshShop = 2;
    m.fltMushroomChance = 5;
    m.isRainy = true;
    m.isInteractable = false;
    m.listStrForage = {"Old"};
    // And what it must leave alone.
    m.intEnergy = 7;
    // These values differ from 0 and 1, so resetting them to a usual starting value would be
    // noticed.
    m.intDay = 3;
    m.intTotalDay = 17;
    m.fltThunderStrikeChance = 12;
    m.intActiveWeek = 2;

    m.Initialize();

    EXPECT_EQ(journal, (std::vector<std::string>{"+100", "shop", "npc0", "npc1"}));
    EXPECT_EQ(h.engine.Frame().targetFrameRate, 60);
    EXPECT_EQ(h.engine.Frame().vSyncCount, 0);
    // The bag began without a stack, so the balance is just the starting 100, which arrived as an
    // ordinary add.
    EXPECT_EQ(m.intCurrency(), 100);
    EXPECT_EQ(m.intTotalMoney, 100);  // zeroed before the starting coins were counted
    // It was 900 before. Since gains only ever raise it, reading 100 shows that it was reset
    // before the starting coins came in.
    EXPECT_EQ(m.intHighestMoney, 100);
    EXPECT_FLOAT_EQ(m.fltForageSpawnChance, 40);  // the base, not the base plus the old chance
    EXPECT_EQ(m.intWeek, 1);
    EXPECT_EQ(m.intRent, 75);
    EXPECT_EQ(m.intHarvestSeedGet, 1);
    EXPECT_EQ(m.intDailyFreeRefreshShop, 1);
    EXPECT_EQ(m.intFreeRefreshShop, 0);
    EXPECT_FLOAT_EQ(m.fltMushroomChance, 0);
    EXPECT_FALSE(m.isRainy);
    EXPECT_TRUE(m.isInteractable);
    // The list is replaced, not extended: "Old" is gone.
    EXPECT_EQ(m.listStrForage, (std::vector<std::string>{"Rock", "Stick"}));
    EXPECT_TRUE(m.listEventInWeek.empty());

    EXPECT_EQ(m.intEnergy, 7);
    EXPECT_EQ(m.intDay, 3);
    EXPECT_EQ(m.intTotalDay, 17);
    EXPECT_FLOAT_EQ(m.fltThunderStrikeChance, 12);
    EXPECT_EQ(m.intActiveWeek, 2);
}

// With no starting coins set, Initialize still sends a change of 0, which the bag sees as a
// removal of 0 and which leaves the 30 coins alone. The total stays at 0 because nothing was
// gained, yet the highest balance picks up the 30 already held.
TEST_F(LevelManagerTest, ANewRunWithNoStartingCoinsKeepsTheScenesBag) {
    bag.coins = 30;
    manager->Initialize();
    EXPECT_EQ(manager->intCurrency(), 30);
    EXPECT_EQ(bag.events, (std::vector<std::pair<char, int>>{{'-', 0}}));
    EXPECT_EQ(manager->intTotalMoney, 0);
    EXPECT_EQ(manager->intHighestMoney, 30);
    // Before the first day start the calendar and energy still read 0.
    EXPECT_EQ(manager->intDay, 0);
    EXPECT_EQ(manager->intTotalDay, 0);
    EXPECT_EQ(manager->intEnergy, 0);
}

// The result is held between 0 and the maximum: 3 - 5 gives 0 and 30 + 10 gives 35. Adding INT_MAX
// to 30 must also end at 35, which a wrapped int sum would turn into 0.
TEST_F(LevelManagerTest, EnergyStaysWithinItsBounds) {
    struct Case {
        int energy, max, change, result;
    };
    const Case cases[] = {{3, 35, -5, 0}, {30, 35, 10, 35}, {30, 35, 2, 32}, {30, 35, INT_MAX, 35}, {1, 35, INT_MIN, 0}};
    for (const auto& c : cases) {
        manager->intEnergy = c.energy;
        manager->intMaxEnergy = c.max;
        manager->AddEnergy(c.change);
        EXPECT_EQ(manager->intEnergy, c.result) << c.energy << " + " << c.change;
    }
    // 7 of 28 is a quarter; dividing the two ints before converting would give 0.
    manager->intEnergy = 7;
    manager->intMaxEnergy = 28;
    EXPECT_FLOAT_EQ(manager->fltGetEnergyRatio(), 0.25f);
    // A maximum of 0 has to yield 0 rather than a division by zero.
    manager->intMaxEnergy = 0;
    EXPECT_EQ(manager->fltGetEnergyRatio(), 0.0f);
}

// The first land sits at the centre, then each ring takes eight: below, right, above, left, then
// the four corners starting at the lower right. For a count n above 0 the expected ring is (n - 1)
// / 8 + 1 and the place in it (n - 1) % 8, so 16 is the last corner of ring 2 and 17 opens ring 3.
TEST(LandRing, NewLandsFillRingsOfEight) {
    const float d = 10;
    struct Case {
        // How many lands exist already, so 0 asks for the place of the very first one.
        int registered;
        engine::Vec3 at;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},     {1, {0, -d, 0}},  {2, {d, 0, 0}},        {3, {0, d, 0}},
        {4, {-d, 0, 0}},    {5, {d, -d, 0}},  {6, {d, d, 0}},        {7, {-d, d, 0}},
        {8, {-d, -d, 0}},   {9, {0, -2 * d, 0}}, {16, {-2 * d, -2 * d, 0}}, {17, {0, -3 * d, 0}},
    };
    for (const auto& c : cases) {
        const engine::Vec3 p = LevelManager::LandRingPosition(c.registered, d);
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.registered;
        EXPECT_FLOAT_EQ(p.y, c.at.y) << c.registered;
        EXPECT_EQ(p.z, 0.0f);
    }
}

// Adds a program manager, two scenes and an ad link to the base fixture. The base constructor has
// already cleared the links and set the bag, so the ad link must be added here, afterwards.
class LevelManagerSceneTest : public LevelManagerTest {
protected:
    LevelManagerSceneTest() {
        // Installed before the GameManager is created, so it runs on settings held in memory.
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        h.engine.RegisterScene(0, "Title", [](engine::Engine&) {});
        h.engine.RegisterScene(1, "Farm", [](engine::Engine&) {});
        program = h.engine.CreateObject("GameManager")->AddComponent<game::GameManager>();
        auto* click = h.engine.CreateObject("Click", &program->GetObject());
        click->AddComponent<engine::AudioSource>();
        auto* sfx = click->AddComponent<game::AudioSFXPlayerController>();
        sfx->arrClips = {"click"};
        program->sfxClick = sfx;
        program->PlayClick(true);
        // Samples the engine at the moment the ad is shown; a pending load at that point proves
        // the scene change was requested first.
        LevelManager::links.showInterstitialAds = [this] {
            ++interstitials;
            loadWasRequested = h.engine.LoadPending();
        };
    }
    // The current settings are global, so they are taken out again before the base fixture and its
    // harness go away.
    ~LevelManagerSceneTest() override { engine::StoredSettings::SetCurrent(nullptr); }
    game::GameManager* program = nullptr;
    int interstitials = 0;
    bool loadWasRequested = false;
};

// Covers both directions: going to scene 1 shows no ad, while going to scene 0 shows exactly one.
TEST_F(LevelManagerSceneTest, LeavingForTheTitleShowsAnInterstitialAfterTheLoadRequest) {
    manager->ChangeScene(1);
    EXPECT_FALSE(program->isContinue());
    EXPECT_EQ(interstitials, 0);
    // ChangeScene only requests the load; the active scene is checked after a step has carried it
    // out.
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 1);

    // The test goes on with a manager made in the newly loaded scene rather than with the pointer
    // from the scene it left.
    manager = h.engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
    manager->ChangeScene(0);
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(loadWasRequested);
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 0);
    EXPECT_TRUE(h.log.Problems().empty());
}

// Cash may go below 0, here to -3, unlike the coin balance, which stops at 0.
TEST_F(LevelManagerSceneTest, PremiumCashGoesThroughTheProgramManager) {
    manager->UpdateCash(-3);
    EXPECT_EQ(program->intCash(), -3);
    // After the program manager is gone, a cash change must be logged once and otherwise dropped.
    h.engine.Destroy(&program->GetObject());
    h.Step();
    manager->UpdateCash(5);
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::run_texts::kNoGameManager)});
}

TEST_F(LevelManagerTest, PassThroughs) {
    manager->AddFreeRefreshShop(2);
    manager->AddFreeRefreshShop(-1);
    EXPECT_EQ(manager->intFreeRefreshShop, 1);
    manager->SetInteractable(false);
    EXPECT_FALSE(manager->isInteractable);
    // An optional tells a link that was not called from one that was called with false.
    std::optional<bool> camera;
    LevelManager::links.setCameraSwitches = [&](const engine::Handle<engine::CameraController>&, bool on) { camera = on; };
    manager->SetCamera(false);
    EXPECT_EQ(camera, false);
    EXPECT_EQ(manager->seedGetFromBirds(), nullptr);  // an empty list gives nothing to plant
    EXPECT_EQ(manager->itemShopRandom(), nullptr);
}

}  // namespace
