// Powers: their lists run in order and survive a gone target or a failing call; price powers change and restore
// prices exactly; the power manager finds rewards by exact identifier.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "game/power/item_price_increase_power_controller.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "kaddo/inventory_item.h"
#include "support/harness.h"

namespace {

using game::ItemPriceIncreasePowerController;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemSettings;

/// Writes each note into a shared journal; "Fail" throws.
class Journal : public engine::Component {
public:
    std::vector<std::string>* lines = nullptr;
    void Note(std::string _line) { lines->push_back(std::move(_line)); }
    void Fail() { throw std::runtime_error("broken"); }
};

TEST(PowerListTest, CallsRunInOrderSkippingGoneTargetsAndGoingOnAfterAFailure) {
    testing_support::Harness h;
    engine::BindingRegistry registry;
    registry.Register("Journal", "Note", &Journal::Note);
    registry.Register("Journal", "Fail", &Journal::Fail);
    std::vector<std::string> lines;
    auto* kept = h.engine.CreateObject("Kept")->AddComponent<Journal>();
    auto* gone = h.engine.CreateObject("Gone")->AddComponent<Journal>();
    kept->lines = gone->lines = &lines;
    auto* power = h.engine.CreateObject("Rain")->AddComponent<game::PowerController>();
    auto add = [&](engine::Event<>& list, Journal* target, const char* op, engine::Argument arg) {
        engine::AuthoredCall call;
        ASSERT_TRUE(registry.MakeCall(engine::Handle<engine::Object>(target), "Journal", op, std::move(arg), call));
        list.AddCall(std::move(call));
    };
    add(power->onActivate, kept, "Note", std::string("first"));
    add(power->onActivate, gone, "Note", std::string("from a gone target"));
    add(power->onActivate, kept, "Fail", {});
    add(power->onActivate, kept, "Note", std::string("after the failure"));
    add(power->onDeactivate, kept, "Note", std::string("deactivated"));
    h.engine.Destroy(&gone->GetObject());
    h.Step();
    h.log.Clear();

    power->OnActivate();
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "after the failure"}));
    ASSERT_EQ(h.log.Problems().size(), 1U);  // the failure is logged, once
    power->OnDeactivate();
    EXPECT_EQ(lines.back(), "deactivated");
}

TEST(PowerManagerTest, FindsTheFirstPowerWithExactlyThatIdentifier) {
    testing_support::Harness h;
    auto* manager = h.engine.CreateObject("PowerManager")->AddComponent<game::PowerManager>();
    std::vector<std::string> activated;
    auto make = [&](const char* name, const char* id) {
        auto* p = h.engine.CreateObject(name)->AddComponent<game::PowerController>();
        p->strID = id;
        p->onActivate.AddListener([&activated, name] { activated.push_back(name); });
        manager->arrPowerController.emplace_back(p);
        return p;
    };
    auto* first = make("A", "Rain");
    make("B", "Rain");
    make("C", "rain");
    manager->arrPowerController.insert(manager->arrPowerController.begin(), nullptr);  // empty entries are skipped
    EXPECT_EQ(game::PowerManager::instance.Get(), manager);
    EXPECT_EQ(manager->GetPower("Rain"), first);
    EXPECT_EQ(manager->GetPower("RAIN"), nullptr);
    manager->Activate("Rain");
    manager->Activate("Snow");
    EXPECT_EQ(activated, std::vector<std::string>{"A"});
}

TEST(PriceIncrementTest, ProductFirstThenHalfToEven) {
    struct Case {
        int base, ratio, expected;
    };
    const Case cases[] = {{5, 10, 0},   {15, 10, 2},    {25, 10, 2},     {35, 10, 4},          {15, -10, -2},
                          {5, -10, 0},  {190, 15, 28},  {325, -66, -214}, {0, 50, 0},           {2147483647, 100, 2147483647},
                          {-2147483647 - 1, 200, -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemPriceIncreasePowerController::Increment(c.base, c.ratio), c.expected)
            << c.base << " at " << c.ratio;
}

/// A registry of mixed items with economic prices kept beside them (the item kinds live elsewhere).
class PricePowerTest : public ::testing::Test {
protected:
    struct Prices {
        int buy, sell, increaseBuy = 0, increaseSell = 0;
    };
    PricePowerTest() {
        ItemPriceIncreasePowerController::links.items = [this] { return registry; };
        ItemPriceIncreasePowerController::links.priceOf =
            [this](InventoryItem* item, bool isBuy) -> std::optional<ItemPriceIncreasePowerController::EconomicPrice> {
            auto it = prices.find(item);
            if (it == prices.end()) return std::nullopt;
            return ItemPriceIncreasePowerController::EconomicPrice{isBuy ? it->second.buy : it->second.sell,
                                                                   isBuy ? &it->second.increaseBuy
                                                                         : &it->second.increaseSell};
        };
        prices[&carrot] = {15, 10};
        prices[&pumpkin] = {25, 35};
        prices[&seed] = {5, 3};
        prices[&rotten] = {35, 1};
        registry = {&carrot, nullptr, &pumpkin, &seed, &hoe, &rotten};
        power = h.engine.CreateObject("PriceRise")->AddComponent<ItemPriceIncreasePowerController>();
        power->intIncreamentRatio = 10;
        power->isBuy = true;
    }
    // The game's own links come back for the tests that follow, which play the shipped price events.
    ~PricePowerTest() override { ItemPriceIncreasePowerController::links = gameLinks; }

    const ItemPriceIncreasePowerController::PriceLinks gameLinks = ItemPriceIncreasePowerController::links;
    testing_support::Harness h;
    InventoryItem carrot{InventoryItemSettings{.ItemName = "Carrot", .Flags = {"Food", "Sellable"}}};
    InventoryItem pumpkin{InventoryItemSettings{.ItemName = "Pumpkin", .Flags = {"FOOD", "sellable"}}};
    InventoryItem seed{InventoryItemSettings{.ItemName = "Carrot Seed", .Flags = {"Seed", "Sellable"}}};
    InventoryItem hoe{InventoryItemSettings{.ItemName = "Hoe", .Flags = {"Food"}}};  // no economic item
    InventoryItem rotten{InventoryItemSettings{.ItemName = "Rotten", .Flags = {"Food", "Spoiled"}}};
    std::vector<InventoryItem*> registry;
    std::map<InventoryItem*, Prices> prices;
    ItemPriceIncreasePowerController* power = nullptr;
};

TEST_F(PricePowerTest, ActivationAddsDeactivationRestoresAndTwiceAddsTwice) {
    bool listRan = false;
    power->onActivate.AddListener([&] { listRan = prices[&carrot].increaseBuy == 2; });  // prices change first
    power->OnActivate();
    EXPECT_TRUE(listRan);
    power->OnActivate();
    EXPECT_EQ(prices[&carrot].increaseBuy, 4);
    EXPECT_EQ(prices[&pumpkin].increaseBuy, 4);
    EXPECT_EQ(prices[&seed].increaseBuy, 0);  // 0.5 goes to 0
    EXPECT_EQ(prices[&rotten].increaseBuy, 8);
    EXPECT_EQ(power->intIncrement, 4);  // the last item handled
    for (auto& [item, p] : prices) EXPECT_EQ(p.increaseSell, 0) << item->ItemName();
    power->OnDeactivate();
    power->OnDeactivate();
    for (auto& [item, p] : prices) EXPECT_EQ(p.increaseBuy, 0) << item->ItemName();
}

TEST_F(PricePowerTest, FlagWordsFilterIgnoringLetterCase) {
    power->arrStrFlag = {"food", "Sellable"};
    power->arrStrNotFlag = {"seed"};
    power->isBuy = false;
    power->intIncreamentRatio = -10;
    power->OnActivate();
    EXPECT_EQ(prices[&carrot].increaseSell, -1);
    EXPECT_EQ(prices[&pumpkin].increaseSell, -4);  // -3.5 goes to -4
    EXPECT_EQ(prices[&seed].increaseSell, 0);
    EXPECT_EQ(prices[&rotten].increaseSell, 0);  // not "Sellable"
    power->OnDeactivate();
    for (auto& [item, p] : prices) EXPECT_EQ(p.increaseSell, 0) << item->ItemName();
}

}  // namespace
