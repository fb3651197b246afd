// Powers: their lists run in order and survive a gone target or a failing call; price powers change and restore
// prices exactly; the power manager finds rewards by exact identifier.
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/power/item_price_increase_power_controller.h"
#include "game/power/power_controller.h"
#include "game/power/power_manager.h"
#include "game/power/power_texts.h"
#include "kaddo/inventory_controller.h"
#include "kaddo/inventory_item.h"
#include "support/harness.h"

namespace {

using game::ItemPriceIncreasePowerController;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemSettings;

/// Writes each note into a shared journal; "Fail" throws.
class Journal : public engine::Component {
public:
    // Borrowed from the test, not owned. It must be set before any call runs, because Note writes
    // through it without a check.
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
    // Both journals write into one list, so a call that still reached the destroyed target would
    // show up as an extra line.
    kept->lines = gone->lines = &lines;
    auto* power = h.engine.CreateObject("Rain")->AddComponent<game::PowerController>();
    // Goes through the registry by name and argument, the way authored data does. The ASSERT
    // leaves only this lambda: if it fails, the call is not added but the test body carries on.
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
    // The target is destroyed after its call was added, so the list holds a handle that has gone
    // stale. Clearing the log afterwards leaves only what the activation itself reports.
    h.engine.Destroy(&gone->GetObject());
    h.Step();
    h.log.Clear();

    power->OnActivate();
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "after the failure"}));
    // One problem in all also means that the gone target is passed over without a log line.
    ASSERT_EQ(h.log.Problems().size(), 1U);  // the failure is logged, once
    power->OnDeactivate();
    EXPECT_EQ(lines.back(), "deactivated");
}

TEST(PowerManagerTest, FindsTheFirstPowerWithExactlyThatIdentifier) {
    testing_support::Harness h;
    auto* manager = h.engine.CreateObject("PowerManager")->AddComponent<game::PowerManager>();
    std::vector<std::string> activated;
    // Two powers share the identifier "Rain", so the listener records the object's name, which is
    // what tells them apart.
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
    // Put at the front so that a search meets the empty entry before it reaches a match.
    manager->arrPowerController.insert(manager->arrPowerController.begin(), nullptr);  // empty entries are skipped
    EXPECT_EQ(game::PowerManager::instance.Get(), manager);
    EXPECT_EQ(manager->GetPower("Rain"), first);
    EXPECT_EQ(manager->GetPower("RAIN"), nullptr);
    manager->Activate("Rain");
    // An unknown identifier activates nothing and is no error: the list below still holds only
    // "A".
    manager->Activate("Snow");
    EXPECT_EQ(activated, std::vector<std::string>{"A"});
}

// Multiplying before dividing keeps the fraction for the rounding: 15 * 10 = 150 gives 1.5, so 2,
// while 25 * 10 = 250 gives 2.5, so 2 as well. 325 * -66 = -21450 gives -214.5, so -214. The last
// two rows have products outside the int range: the first comes back to INT_MAX after the
// division, the second would be twice INT_MIN and is held at INT_MIN.
TEST(PriceIncrementTest, ProductFirstThenHalfToEven) {
    struct Case {
        int base, ratio, expected;
    };
    const Case cases[] = {{5, 10, 0},
                          {15, 10, 2},
                          {25, 10, 2},
                          {35, 10, 4},
                          {15, -10, -2},
                          {5, -10, 0},
                          {190, 15, 28},
                          {325, -66, -214},
                          {0, 50, 0},
                          {2147483647, 100, 2147483647},
                          {-2147483647 - 1, 200, -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ItemPriceIncreasePowerController::Increment(c.base, c.ratio), c.expected)
            << c.base << " at " << c.ratio;
}

/// A bag manager whose registry mixes economic items (a seed among them), a plain item and an empty entry.
class PricePowerTest : public ::testing::Test {
protected:
    // At a ratio of 10 the four buy prices all land on a tie: 15 gives 1.5, 25 gives 2.5, 35 gives
    // 3.5 and the seed's 5 gives 0.5. A change of rounding mode therefore shows at once.
    PricePowerTest() {
        for (auto [item, buy, sell] : {std::tuple{&carrot, 15, 10}, {&pumpkin, 25, 35}, {&rotten, 35, 1}}) {
            item->intBuyPrice = buy;
            item->intSellPrice = sell;
        }
        seed.intBuyPrice = 5;
        seed.intSellPrice = 3;
        auto* bagObject = h.engine.CreateObject("Bag");
        bagObject->AddComponent<Torvane::Kaddo::InventoryController>();
        bagObject->AddComponent<game::InventoryManager>()->listAllItems = {&carrot, nullptr, &pumpkin,
                                                                           &seed,   &hoe,    &rotten};
        // No flag words are set here, so the power applies to each economic item unless a test
        // adds a filter.
        power = h.engine.CreateObject("PriceRise")->AddComponent<ItemPriceIncreasePowerController>();
        power->intIncreamentRatio = 10;
        power->isBuy = true;
    }
    [[nodiscard]] std::vector<game::EconomicItemController*> Economic() { return {&carrot, &pumpkin, &seed, &rotten}; }

    testing_support::Harness h;
    game::EconomicItemController carrot{InventoryItemSettings{.ItemName = "Carrot", .Flags = {"Food", "Sellable"}}};
    game::EconomicItemController pumpkin{InventoryItemSettings{.ItemName = "Pumpkin", .Flags = {"FOOD", "sellable"}}};
    game::SeedItemController seed{InventoryItemSettings{.ItemName = "Carrot Seed", .Flags = {"Seed", "Sellable"}}};
    InventoryItem hoe{InventoryItemSettings{.ItemName = "Hoe", .Flags = {"Food"}}};  // no economic item
    game::EconomicItemController rotten{InventoryItemSettings{.ItemName = "Rotten", .Flags = {"Food", "Spoiled"}}};
    ItemPriceIncreasePowerController* power = nullptr;
};

// One activation adds 2, 2, 0 and 4 to carrot, pumpkin, seed and rotten. The second adds the same
// again because it starts from the base price: from a raised pumpkin price of 27 it would add 3,
// and the total would be 5 instead of 4.
TEST_F(PricePowerTest, ActivationAddsDeactivationRestoresAndTwiceAddsTwice) {
    bool listRan = false;
    power->onActivate.AddListener([&] { listRan = carrot.intIncreaseBuyPrice == 2; });  // prices change first
    power->OnActivate();
    // Checked before the second activation, whose run of the listener finds an increase of 4 and
    // sets the flag back to false.
    EXPECT_TRUE(listRan);
    power->OnActivate();
    EXPECT_EQ(carrot.intIncreaseBuyPrice, 4);
    EXPECT_EQ(pumpkin.intIncreaseBuyPrice, 4);
    EXPECT_EQ(seed.intIncreaseBuyPrice, 0);  // 0.5 goes to 0
    EXPECT_EQ(rotten.intIncreaseBuyPrice, 8);
    // This is the amount of a single activation, 4 for the rotten item, not its total of 8.
    EXPECT_EQ(power->intIncrement, 4);  // the last item handled
    for (auto* item : Economic()) EXPECT_EQ(item->intIncreaseSellPrice, 0) << item->ItemName();
    // As many deactivations as activations. The prices must end at exactly zero, with nothing left
    // over from rounding.
    power->OnDeactivate();
    power->OnDeactivate();
    for (auto* item : Economic()) EXPECT_EQ(item->intIncreaseBuyPrice, 0) << item->ItemName();
    EXPECT_TRUE(h.log.Problems().empty());
}

// An item needs all the words of the first list and none of the second. Rotten has "Food" but is
// left out for want of "Sellable"; the seed lacks "Food" and also carries the excluded word. The
// carrot's change is 10 * -10 / 100 = -1.
TEST_F(PricePowerTest, FlagWordsFilterIgnoringLetterCase) {
    power->arrStrFlag = {"food", "Sellable"};
    power->arrStrNotFlag = {"seed"};
    power->isBuy = false;
    power->intIncreamentRatio = -10;
    power->OnActivate();
    EXPECT_EQ(carrot.intIncreaseSellPrice, -1);
    EXPECT_EQ(pumpkin.intIncreaseSellPrice, -4);  // -3.5 goes to -4
    EXPECT_EQ(seed.intIncreaseSellPrice, 0);
    EXPECT_EQ(rotten.intIncreaseSellPrice, 0);  // not "Sellable"
    power->OnDeactivate();
    for (auto* item : Economic()) EXPECT_EQ(item->intIncreaseSellPrice, 0) << item->ItemName();
}

TEST(PricePowerWithoutRegistry, ChangesNothingAndSaysSoOnce) {
    testing_support::Harness h;
    auto* power = h.engine.CreateObject("PriceRise")->AddComponent<ItemPriceIncreasePowerController>();
    bool listRan = false;
    power->onActivate.AddListener([&] { listRan = true; });
    // This scene has no InventoryManager, so neither call finds items to change, yet the two
    // together log one line.
    power->OnActivate();
    power->OnDeactivate();
    EXPECT_TRUE(listRan);  // the power's own list still runs
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::power_texts::kNoItemRegistry)});
}

}  // namespace
