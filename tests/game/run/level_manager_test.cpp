// The run's state and economy: a new run's set-up, coins through the bag's stack rules, energy, lands, scenes.
#include "game/run/level_manager.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "../services/fake_ads.h"
#include "engine/audio/audio_source.h"
#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "engine/world/camera_controller.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/npc/npc_data.h"
#include "game/run/run_texts.h"
#include "game/services/ads_manager.h"
#include "game/support/shop_stock.h"
#include "game/ui/shop_ui_controller.h"
#include "game/ui/ui_manager.h"
#include "kaddo/inventory_controller.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using game::LevelManager;

using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemInstance;

/// A run manager over a bag manager's real bag whose add and remove requests are written to one journal.
class LevelManagerTest : public ::testing::Test {
protected:
    LevelManagerTest() {
        auto* bagObject = h.engine.CreateObject("Bag");
        bag = bagObject->AddComponent<InventoryController>();
        bagObject->AddComponent<game::InventoryManager>();
        // Both listeners ignore the item and write only a sign for the kind of event and the
        // amount the event carries, so a journal entry shows what was requested of the bag, not
        // what the stack could take.
        bag->OnAddEvent().AddListener([this](InventoryItem*, int a) { journal.push_back("+" + std::to_string(a)); });
        bag->OnRemoveEvent().AddListener([this](InventoryItem*, int a) { journal.push_back("-" + std::to_string(a)); });
        testing_support::AddShopStock(h.engine);
        manager = h.engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
        // The coin is a fixture member handed over by address, which lets a test point itemCoin at
        // another definition before it lays out the bag.
        manager->itemCoin = &coin;
    }
    // The instance is static and would carry over into the next test. This body runs before the
    // members are destroyed, so the reset comes while the engine still exists.
    ~LevelManagerTest() override { game::GameManager::instance.Reset(); }
    /// Lays out the bag as a scene would: an optional coin stack after `others` stacks of other items.
    void LayOut(std::optional<int> coins, std::uint32_t capacity, int others) {
        bag->Items().clear();
        bag->SetLimit(false);
        bag->SetCapacity(capacity);
        // Each filler is pushed as its own stack of one and takes a slot of its own, so three
        // others in a capacity of 3 leave no room for a new coin stack.
        for (int i = 0; i < others; ++i) bag->Items().push_back(std::make_shared<InventoryItemInstance>(&filler, 1));
        // The stack is made from whatever itemCoin points at now, so a test that swaps the coin
        // has to do it before this call.
        if (coins) bag->Items().push_back(std::make_shared<InventoryItemInstance>(manager->itemCoin, *coins));
        journal.clear();
    }

    testing_support::Harness h;
    InventoryItem coin{{.ItemName = "Coin", .MaxAmount = 999}};
    // Shares its ItemName with the other coin but stops at 100, which puts the stack maximum
    // within reach of small test amounts.
    InventoryItem smallCoin{{.ItemName = "Coin", .Description = "small purse", .MaxAmount = 100}};
    InventoryItem filler{{.ItemName = "Stone"}};
    // A plain pointer to a component the engine holds, not to be used once its object has been
    // destroyed.
    InventoryController* bag = nullptr;
    std::vector<std::string> journal;
    LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, CoinChangesFollowTheBagsStackRules) {
    struct Case {
        const char* what;
        // No value means there is no coin stack in the bag at all, which is a different start from
        // a stack that holds few coins.
        std::optional<int> held;
        bool full;
        int change;
        int balance;
        // The gain is counted as requested, even where the bag cannot hold it: 80 + 50 stops at a
        // balance of 100 but adds the full 50, and a full bag takes none of 40 coins yet the total
        // still grows by 40.
        int totalGain;
        const char* event;
    };
    const Case cases[] = {
        {"gain beyond the stack maximum", 80, false, 50, 100, 50, "+50"},
        {"loss beyond the balance", 20, false, -30, 0, 0, "-30"},
        {"no change", 20, false, 0, 20, 0, "-0"},
        {"gain with no stack and a full bag", std::nullopt, true, 40, 0, 40, "+40"},
        {"gain with no stack and room", std::nullopt, false, 40, 40, 40, "+40"},
        {"loss with no stack", std::nullopt, false, -5, 0, 0, "-5"},
    };
    for (const auto& c : cases) {
        manager->itemCoin = &smallCoin;
        LayOut(c.held, 3, c.full ? 3 : 1);
        // Starting at 1000 rather than 0 makes a loss that wrongly lowered the total visible:
        // after -30 it must still read 1000.
        manager->intTotalMoney = 1000;
        manager->intHighestMoney = 0;
        manager->UpdateCurrency(c.change);
        EXPECT_EQ(manager->intCurrency(), c.balance) << c.what;
        EXPECT_EQ(manager->intTotalMoney, 1000 + c.totalGain) << c.what;
        // The highest value was set to 0 for each case, so it has to equal the balance really
        // reached, not the balance asked for.
        EXPECT_EQ(manager->intHighestMoney, c.balance) << c.what;
        // Exactly one event per change, carrying the unclipped amount: losing 30 from a stack of
        // 20 is journalled as -30. A change of 0 takes the removal path, hence -0.
        EXPECT_EQ(journal, std::vector<std::string>{c.event}) << c.what;
    }
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(LevelManagerTest, TotalsSaturateAndHighestNeverFalls) {
    LayOut(50, 30, 0);
    manager->intTotalMoney = INT_MAX - 10;
    manager->intHighestMoney = 500;
    manager->UpdateCurrency(INT_MAX);  // the balance sum saturates too, and the stack caps it
    EXPECT_EQ(manager->intTotalMoney, INT_MAX);
    EXPECT_EQ(manager->intCurrency(), 999);
    EXPECT_EQ(manager->intHighestMoney, 999);
    // Leaves 999 - 900 = 99 coins, so the highest value would drop here if it merely followed the
    // balance.
    manager->UpdateCurrency(-900);
    EXPECT_EQ(manager->intHighestMoney, 999);
    manager->SetIntCurrency(INT_MIN);  // the removal is the whole balance, never a wrapped amount
    // Going from 99 to INT_MIN is a difference that no int can hold, and the negation of INT_MIN
    // does not fit either, so the amount requested is held at INT_MAX.
    EXPECT_EQ(journal.back(), "-" + std::to_string(INT_MAX));
    EXPECT_EQ(manager->intCurrency(), 0);
}

TEST_F(LevelManagerTest, CoinsSpentToNothingComeBackAtTheEndOfTheBag) {
    LayOut(20, 30, 0);
    // The filler goes behind the coins, so a stack that returned to its old place at the front
    // could be told from one appended at the end.
    bag->Items().push_back(std::make_shared<InventoryItemInstance>(&filler, 1));
    manager->UpdateCurrency(-20);
    // Spending the last coin takes the stack out of the list instead of leaving one with amount 0.
    ASSERT_EQ(bag->Items().size(), 1u);
    manager->UpdateCurrency(5);
    ASSERT_EQ(bag->Items().size(), 2u);
    EXPECT_EQ(bag->Items().back()->Item(), &coin);
    EXPECT_EQ(manager->intCurrency(), 5);
}

TEST_F(LevelManagerTest, WithoutABagNothingIsCountedAndThatIsSaidOnce) {
    h.engine.Destroy(&bag->GetObject());
    h.Step();
    manager->UpdateCurrency(30);
    manager->UpdateCurrency(30);
    EXPECT_EQ(manager->intCurrency(), 0);
    // Unlike a gain offered to a full bag, a gain with no bag at all does not reach the total.
    EXPECT_EQ(manager->intTotalMoney, 0);
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::run_texts::kNoBag)});
}

TEST_F(LevelManagerTest, InitializeSetsANewRunInItsOrderAndLeavesTheRest) {
    // The shop screen's stock capacity goes back to a new run's, through the screen manager.
    auto* canvas = h.engine.CreateObject("Canvas");
    auto* ui = canvas->AddComponent<game::UIManager>();
    auto* shopObject = h.engine.CreateObject("Shop", canvas);
    auto* stock = shopObject->AddComponent<InventoryController>();
    auto* shop = shopObject->AddComponent<game::ShopUIController>();
    shop->inventory = stock;
    ui->shopUI = shop;
    // Moves the capacity off its starting value, as otherwise the check after Initialize would
    // pass without a reset.
    shop->IncreaseStorage(1);
    const std::uint32_t newRunCapacity = shop->intDefaultCapacity;
    game::NPCData first, second;
    first.intLevel = 4;
    second.intLevel = 2;

    LevelManager& m = *manager;
    // The empty entry sits between two real ones, so the loop must step over it and still reset
    // the second.
    m.arrNPCs = {&first, nullptr, &second};
    m.intStarterCurrency = 100;
    m.intStarterRent = 75;
    m.arrStrStartingForage = {"Rock", "Stick"};
    m.fltForageSpawnChanceBase = 40;
    // A run that already went on: everything Initialize resets is off its new-run value.
    m.fltForageSpawnChance = 13;
    m.intTotalMoney = 500;
    // Higher than the 100 starting coins: if it were not cleared first, the new run would keep 900
    // as its highest.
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
    m.intDay = 3;
    m.intTotalDay = 17;
    m.fltThunderStrikeChance = 12;
    m.intActiveWeek = 2;

    m.Initialize();

    EXPECT_EQ(journal, (std::vector<std::string>{"+100"}));
    EXPECT_EQ(stock->Capacity(), newRunCapacity);
    EXPECT_EQ(first.intLevel, 0);
    EXPECT_EQ(second.intLevel, 0);
    EXPECT_EQ(h.engine.Frame().targetFrameRate, 60);
    EXPECT_EQ(h.engine.Frame().vSyncCount, 0);
    EXPECT_EQ(m.intCurrency(), 100);
    EXPECT_EQ(m.intTotalMoney, 100);  // zeroed before the starting coins were counted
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
    EXPECT_EQ(m.listStrForage, (std::vector<std::string>{"Rock", "Stick"}));
    EXPECT_TRUE(m.listEventInWeek.empty());

    EXPECT_EQ(m.intEnergy, 7);
    EXPECT_EQ(m.intDay, 3);
    EXPECT_EQ(m.intTotalDay, 17);
    EXPECT_FLOAT_EQ(m.fltThunderStrikeChance, 12);
    EXPECT_EQ(m.intActiveWeek, 2);
}

TEST_F(LevelManagerTest, ANewRunWithNoStartingCoinsKeepsTheScenesBag) {
    LayOut(30, 30, 0);
    manager->Initialize();
    EXPECT_EQ(manager->intCurrency(), 30);
    // With no starting coins set, the manager still asks for a change of 0, which shows up as an
    // empty removal.
    EXPECT_EQ(journal, std::vector<std::string>{"-0"});
    // Coins already lying in the bag are not a gain, so the total stays 0, while the highest value
    // does take in the 30 held.
    EXPECT_EQ(manager->intTotalMoney, 0);
    EXPECT_EQ(manager->intHighestMoney, 30);
    // Before the first day start the calendar and energy still read 0.
    EXPECT_EQ(manager->intDay, 0);
    EXPECT_EQ(manager->intTotalDay, 0);
    EXPECT_EQ(manager->intEnergy, 0);
}

TEST_F(LevelManagerTest, EnergyStaysWithinItsBounds) {
    struct Case {
        int energy, max, change, result;
    };
    const Case cases[] = {
        {3, 35, -5, 0}, {30, 35, 10, 35}, {30, 35, 2, 32}, {30, 35, INT_MAX, 35}, {1, 35, INT_MIN, 0}};
    for (const auto& c : cases) {
        manager->intEnergy = c.energy;
        manager->intMaxEnergy = c.max;
        manager->AddEnergy(c.change);
        EXPECT_EQ(manager->intEnergy, c.result) << c.energy << " + " << c.change;
    }
    manager->intEnergy = 7;
    manager->intMaxEnergy = 28;
    EXPECT_FLOAT_EQ(manager->fltGetEnergyRatio(), 0.25f);
    manager->intMaxEnergy = 0;
    // A maximum of 0 has to give a plain 0 instead of a division by zero.
    EXPECT_EQ(manager->fltGetEnergyRatio(), 0.0f);
}

TEST(LandRing, NewLandsFillRingsOfEight) {
    const float d = 10;
    struct Case {
        int registered;
        engine::Vec3 at;
    };
    // Land 0 is the centre. Each ring then runs through the four sides and the four corners in the
    // same order, one step of d further out per ring: 8 closes the first ring, 9 opens the second
    // at 2d, 16 closes it and 17 opens the third.
    const Case cases[] = {
        {0, {0, 0, 0}},      {1, {0, -d, 0}},           {2, {d, 0, 0}},
        {3, {0, d, 0}},      {4, {-d, 0, 0}},           {5, {d, -d, 0}},
        {6, {d, d, 0}},      {7, {-d, d, 0}},           {8, {-d, -d, 0}},
        {9, {0, -2 * d, 0}}, {16, {-2 * d, -2 * d, 0}}, {17, {0, -3 * d, 0}},
    };
    for (const auto& c : cases) {
        const engine::Vec3 p = LevelManager::LandRingPosition(c.registered, d);
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.registered;
        EXPECT_FLOAT_EQ(p.y, c.at.y) << c.registered;
        EXPECT_EQ(p.z, 0.0f);
    }
}

class LevelManagerSceneTest : public LevelManagerTest {
protected:
    LevelManagerSceneTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        // The scenes build nothing, so a test creates the objects it needs again after a load.
        h.engine.RegisterScene(0, "Title", [](engine::Engine&) {});
        h.engine.RegisterScene(1, "Farm", [](engine::Engine&) {});
        program = h.engine.CreateObject("GameManager")->AddComponent<game::GameManager>();
        auto* click = h.engine.CreateObject("Click", &program->GetObject());
        click->AddComponent<engine::AudioSource>();
        auto* sfx = click->AddComponent<game::AudioSFXPlayerController>();
        sfx->arrClips = {"click"};
        program->sfxClick = sfx;
        program->PlayClick(true);
        ads = &services.InstallAds(std::make_unique<game_test::FakeAds>());
        // Samples the pending load at the moment the ad is shown, which is how the test can tell
        // that the request came first.
        ads->onInterstitial = [this] { loadWasRequested = h.engine.LoadPending(); };
    }
    ~LevelManagerSceneTest() override { engine::StoredSettings::SetCurrent(nullptr); }
    testing_support::TempFolder folder;
    // Declared after the folder, so it is destroyed before the folder it was given.
    engine::services::Services services{h.engine, folder.Path()};
    game_test::FakeAds* ads = nullptr;
    game::GameManager* program = nullptr;
    bool loadWasRequested = false;
};

TEST_F(LevelManagerSceneTest, LeavingForTheTitleShowsAnInterstitialAfterTheLoadRequest) {
    manager->ChangeScene(1);
    EXPECT_FALSE(program->isContinue());
    EXPECT_EQ(ads->interstitialsShown, 0);
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 1);

    manager = h.engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
    manager->ChangeScene(0);
    // A missing ads manager is reported and no ad is shown.
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::run_texts::kNoAdsManager)});
    EXPECT_EQ(ads->interstitialsShown, 0);
    h.Step();

    h.engine.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
    manager = h.engine.CreateObject("LevelManager")->AddComponent<LevelManager>();
    manager->ChangeScene(0);
    EXPECT_EQ(ads->interstitialsShown, 1);
    EXPECT_TRUE(loadWasRequested);
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 0);
}

TEST_F(LevelManagerSceneTest, PremiumCashGoesThroughTheProgramManager) {
    manager->UpdateCash(-3);
    // Cash may go below zero here, unlike coins, which stop at 0.
    EXPECT_EQ(program->intCash(), -3);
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
    manager->SetCamera(false);
    // Without a camera the call only reports the problem.
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::run_texts::kNoCamera)});
    auto* camera = h.engine.CreateObject("Camera")->AddComponent<engine::CameraController>();
    manager->cameraPanAndZoom = camera;
    manager->SetCamera(false);
    EXPECT_FALSE(camera->isPanEnabled);
    EXPECT_FALSE(camera->isZoomEnabled);
    manager->SetCamera(true);
    EXPECT_TRUE(camera->isPanEnabled && camera->isZoomEnabled);
    EXPECT_EQ(manager->seedGetFromBirds(), nullptr);  // an empty list gives nothing to plant
    EXPECT_EQ(manager->itemShopRandom(), nullptr);
}

}  // namespace
