// The shop screen as the builder makes it: the daily stock, slot layouts, press-and-hold trades, refusals,
// expansion items, the sale whose coins have nowhere to go, and the refresh.
#include "game/ui/shop_ui_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings/stored_settings.h"
#include "game/data_manager.h"
#include "game/game_manager.h"
#include "game/item/inventory_manager.h"
#include "game/item/item_kinds.h"
#include "game/run/level_manager.h"
#include "game/run/run_texts.h"
#include "game/support/run_start.h"
#include "game/ui/shop/item_shop_ui_controller.h"
#include "game/ui/shop/shop_screen_builder.h"
#include "game/ui/ui_manager.h"
#include "support/harness.h"

namespace {

using game::EconomicItemController;
using game::ItemShopUIController;
using game::LevelManager;
using game::ShopUIController;
using Torvane::Kaddo::InventoryController;
using Torvane::Kaddo::InventoryItem;
using Torvane::Kaddo::InventoryItemInstance;
namespace texts = game::shop_texts;

// Items are owned through pointers in the keep vector, so the returned raw pointer stays valid
// when the vector grows. Shop lists and bag stacks refer to items by that pointer, which is why
// even those made halfway through a test are kept until the fixture ends.
EconomicItemController* Economic(std::vector<std::unique_ptr<EconomicItemController>>& keep, std::string name, int buy,
                                 int sell, std::vector<std::string> flags = {"Sellable"}, int max = 10) {
    keep.push_back(std::make_unique<EconomicItemController>(Torvane::Kaddo::InventoryItemSettings{
        .ItemName = std::move(name), .Description = "Fresh.", .MaxAmount = max, .Flags = std::move(flags)}));
    keep.back()->intBuyPrice = buy;
    keep.back()->intSellPrice = sell;
    return keep.back().get();
}

// Locked slots lie beyond the capacity of the stock or bag they show, while Empty ones are within
// it but hold nothing. With three stock places and five buy slots, the last two are Locked.
enum class Look { Filled, Empty, Locked };
using L = Look;

/// A farm scene's shop (five buy slots, six sell slots) over a run with a four-place bag and a coin stack.
class ShopTest : public ::testing::Test {
protected:
    // Settings held in memory become current before the GameManager exists, so the cash one test
    // reads back comes from this fixture and not from an earlier run. The script and the log are
    // emptied last, leaving each test only the numbers it scripts and the messages it causes.
    ShopTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        apple = Economic(items, "Apple", 10, 4);
        pear = Economic(items, "Pear", 20, 8);
        plum = Economic(items, "Plum", 5, 2);
        // A stack holds at most two of these, which the stock test uses to see an amount of 5 cut
        // down.
        fig = Economic(items, "Fig", 7, 3, {"Sellable"}, 2);
        h.Build([&](engine::Engine& e) {
            program = e.CreateObject("GameManager")->AddComponent<game::GameManager>();
            data = e.CreateObject("DataManager")->AddComponent<game::DataManager>();
            auto* bagObject = e.CreateObject("Bag");
            bag = bagObject->AddComponent<InventoryController>();
            bag->SetLimit(false);
            manager = bagObject->AddComponent<game::InventoryManager>();
            // Four places in the bag against six sell slots: slots 0 to 3 are open, 4 and 5
            // locked.
            manager->intDefaultCapacity = 4;
            auto* canvas = e.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            screen = game::BuildShopScreen(*canvas, {.intBuySlots = 5, .intSellSlots = 6});
            shop = screen.shop.Get();
            ui = e.CreateObject("UI")->AddComponent<game::UIManager>();
            ui->shopUI = shop;
            ui->arrPanels = {&shop->GetObject()};
            level = e.CreateObject("LevelManager")->AddComponent<LevelManager>();
            level->itemCoin = &coin;
            level->intStarterCurrency = 0;
            // Scripted picks are indices into this list: 0 is the apple, 1 the pear, 2 the plum.
            level->listItemInShop = {apple, pear, plum};
        });
        testing_support::FinishRunStart(h, *level);
        shop->ResetCapacity();
        // Money is the coin stack in the bag, so setting the bag's contents also sets what Coins()
        // returns. The starter currency is 0 to keep it out of the sums.
        SetBag({{&coin, 100}});
        engine::Random::ClearScript();
        h.log.Clear();
    }
    // These are static and outlive the fixture. The destructor's body runs before the members are
    // destroyed, so they are dropped while the engine is still there.
    ~ShopTest() override {
        game::GameManager::instance.Reset();
        game::DataManager::instance.Reset();
        engine::StoredSettings::SetCurrent(nullptr);
    }

    // Writes the stacks straight into the bag without AddItem, which gives a test full control
    // over their order and sizes. Whatever the bag held before is gone, coins included.
    void SetBag(const std::vector<std::pair<InventoryItem*, int>>& stacks) {
        bag->Items().clear();
        for (auto [item, amount] : stacks)
            bag->Items().push_back(std::make_shared<InventoryItemInstance>(item, amount));
    }
    /// The stock drawn from a scripted source: picks (indices into the shop list), then one amount per item.
    void Restock(std::vector<int> script) {
        engine::Random::ScriptInts(std::move(script));
        shop->NextDay();
        // All scripted numbers must be used up, so a draw that takes fewer picks than the test
        // worked out fails here. ASSERT only leaves this helper; the calling test goes on.
        ASSERT_EQ(engine::Random::ScriptedLeft(), 0u);
    }
    // Toggle closes a shop that is already open, so this may only be called on a closed one. Tests
    // that open it in a loop toggle it again at the end of each round.
    void Open(bool sell = false) {
        shop->Toggle();
        if (sell) shop->ShowSell();
        h.Step();
    }
    ItemShopUIController& Buy(int i) const { return *shop->arrItemUIBuy[static_cast<std::size_t>(i)]; }
    ItemShopUIController& Sell(int i) const { return *shop->arrItemUISell[static_cast<std::size_t>(i)]; }
    /// Presses a slot, holds it for `frames` frames of 1/64 s (dyadic, so the sums are exact), then releases.
    int Hold(ItemShopUIController& slot, int frames) {
        const int before = Coins();
        slot.OnPointerDown();
        // The result is the change in coins, negative for a purchase and 0 when the press only
        // selected the slot.
        for (int i = 0; i < frames; ++i) h.engine.Step(1.0f / 64);
        slot.OnPointerUp();
        slot.OnClick();  // the click a release raises trades nothing
        return Coins() - before;
    }
    /// Trades one unit with a held press on an already selected slot (the first repeat comes at once).
    void TradeOne(ItemShopUIController& slot) {
        // A press on an unselected slot only selects it, so the selection is made first to let the
        // single frame below trade.
        if (!slot.isSelected) slot.ShowInfo();
        slot.OnPointerDown();
        h.Step();
        slot.OnPointerUp();
    }
    /// One repeat of a held, selected slot, as the hold raises it between frames.
    void Repeat(ItemShopUIController& slot) {
        // OnClick trades while isHold is set, and setting it by hand skips the timer. No frame
        // runs in between, so a slot too dear for the player, which a frame would disable and
        // deselect, still gets as far as its refusal.
        slot.ShowInfo();
        slot.isHold = true;
        slot.OnClick();
        slot.isHold = false;
    }
    // Empty slots have no item, hence the null check. Without a match the first slot is returned,
    // so the caller has to confirm the item before trading.
    [[nodiscard]] ItemShopUIController& SellSlotOf(const InventoryItem* item) const {
        for (const auto& s : shop->arrItemUISell)
            if (s->item && s->item->Item() == item) return *s;
        return *shop->arrItemUISell.front();
    }
    [[nodiscard]] int Coins() const { return level->intCurrency(); }
    [[nodiscard]] std::string Line() const { return shop->txtItemInfo->GetText(); }
    // The lock is looked at first, so a locked slot counts as Locked whatever its price object
    // shows.
    [[nodiscard]] static Look LookOf(const ItemShopUIController& s) {
        if (s.objLock->ActiveSelf()) return Look::Locked;
        return s.objPrice->ActiveSelf() ? Look::Filled : Look::Empty;
    }
    [[nodiscard]] std::vector<Look> BuyLooks() const {
        std::vector<Look> out;
        // Five is the number of buy slots the fixture asks the builder for; the two have to change
        // together.
        for (int i = 0; i < 5; ++i) out.push_back(LookOf(Buy(i)));
        return out;
    }

    testing_support::Harness h;
    // The maximum of 1000 is what the sale cases with 992, 993 and 1000 coins are measured
    // against.
    InventoryItem coin{{.ItemName = "Coin", .MaxAmount = 1000}};
    std::vector<std::unique_ptr<EconomicItemController>> items;
    EconomicItemController *apple, *pear, *plum, *fig;
    game::GameManager* program = nullptr;
    game::DataManager* data = nullptr;
    InventoryController* bag = nullptr;
    game::InventoryManager* manager = nullptr;
    game::ShopScreen screen;
    ShopUIController* shop = nullptr;
    game::UIManager* ui = nullptr;
    LevelManager* level = nullptr;
};

TEST_F(ShopTest, TheDailyStockTakesDistinctItemsInDrawOrderThenOneAmountEach) {
    struct Case {
        std::vector<EconomicItemController*> list;
        std::vector<int> script;  ///< picks, then amounts
        std::vector<std::pair<std::string, int>> stock;
        std::vector<L> looks;
    };
    // In the first row, pick 1 is the pear, pick 2 is the pear again and is dropped, then 0 and 3
    // give the apple and the plum. The three places are now full, so 3, 5 and 4 are the amounts,
    // in the order drawn. In the second row one distinct item ends the picking after a single
    // number, and its amount of 5 becomes 2. An empty list draws no numbers at all.
    const std::vector<Case> cases = {
        // A repeated draw is dropped and drawn again; an item listed twice is stocked once.
        {{apple, pear, pear, plum},
         {1, 2, 0, 3, 3, 5, 4},
         {{"Pear", 3}, {"Apple", 5}, {"Plum", 4}},
         {L::Filled, L::Filled, L::Filled, L::Locked, L::Locked}},
        // Fewer distinct items than places, and a stack capped at the item's maximum.
        {{fig, fig}, {0, 5}, {{"Fig", 2}}, {L::Filled, L::Empty, L::Empty, L::Locked, L::Locked}},
        {{}, {}, {}, {L::Empty, L::Empty, L::Empty, L::Locked, L::Locked}},
    };
    for (const Case& c : cases) {
        level->listItemInShop = c.list;
        Restock(c.script);
        std::vector<std::pair<std::string, int>> stock;
        // Compared as an ordered list, because the draw order decides which slot an item appears
        // in.
        for (const auto& s : shop->getInventory()->Items()) stock.emplace_back(s->Item()->ItemName(), s->Amount());
        EXPECT_EQ(stock, c.stock);
        EXPECT_EQ(BuyLooks(), c.looks);
    }
    EXPECT_EQ(shop->intPriceRefresh, 1);
}

TEST_F(ShopTest, AGrownStockOpensTheFourthSlotAtTheNextDraw) {
    Restock({0, 1, 2, 3, 3, 3});
    // The stock grows from three places to four. UpdateBuyItem shows the new place at once without
    // drawing, and it is Empty because nothing has been put there.
    shop->IncreaseStorage(1);
    shop->UpdateBuyItem();
    EXPECT_EQ(BuyLooks(), (std::vector<L>{L::Filled, L::Filled, L::Filled, L::Empty, L::Locked}));
    // Still three picks and three amounts: the list has only three distinct items, so the fourth
    // place stays empty. The new day keeps the added capacity.
    Restock({0, 1, 2, 3, 3, 3});
    EXPECT_EQ(BuyLooks(), (std::vector<L>{L::Filled, L::Filled, L::Filled, L::Empty, L::Locked}));
}

TEST_F(ShopTest, AHoldBuysAfterTheFirstDelayThenFasterAndATapOnlySelects) {
    level->listItemInShop = {apple};
    // One pick, index 0, then an amount of 3. The test buys all three units, which takes the coins
    // from 100 to 70.
    Restock({0, 3});  // 3 apples, 10 coins each
    Open();
    ASSERT_EQ(Line(), texts::kNotSelectedBuyDialog);

    EXPECT_EQ(Hold(Buy(0), 2), 0);  // a tap selects and describes
    EXPECT_TRUE(Buy(0).isSelected);
    EXPECT_EQ(Line(), "Fresh.");

    // Already selected: the first unit comes with the press's own frame, the next after 0.19 s of 1/64 s frames.
    Buy(0).OnPointerDown();
    // The first unit needs no wait once the slot is selected, and buying it already shortens the
    // wait for the next from 0.2 to 0.19.
    h.engine.Step(1.0f / 64);
    EXPECT_EQ(Coins(), 90);
    for (int i = 0; i < 13; ++i) h.engine.Step(1.0f / 64);  // 12 frames gather 0.1875 < 0.19, the 13th waits
    EXPECT_EQ(Coins(), 90);
    // The 13th frame brought the sum to about 0.203, past 0.19, but the trade comes in the frame
    // after it.
    h.engine.Step(1.0f / 64);
    EXPECT_EQ(Coins(), 80);
    // Two units bought, so two steps of 0.01 down from 0.2.
    EXPECT_FLOAT_EQ(Buy(0).fltDelayHoldCal, 0.18f);
    Buy(0).OnPointerUp();
    EXPECT_EQ(bag->GetItemAmount(apple), 2);
    EXPECT_EQ(data->dictTotalItemBought.Count("Apple"), 2);
    EXPECT_EQ(Line(), texts::kThankYou);

    // The last unit clears the selection and empties the slot.
    TradeOne(Buy(0));
    // With the stock used up there is nothing left to hold, so the selection goes too, while the
    // thanks for the last unit stay on screen.
    EXPECT_EQ(Coins(), 70);
    EXPECT_FALSE(shop->itemSelected.Get());
    EXPECT_EQ(LookOf(Buy(0)), L::Empty);
    EXPECT_EQ(Line(), texts::kThankYou);
}

TEST_F(ShopTest, TheRepeatIntervalsRunDownToTwoHundredthsInSinglePrecision) {
    Open();
    ItemShopUIController& slot = Buy(0);
    // The slot's hold state is set by hand so that each step of the loop is one repeat, without
    // waiting out real intervals.
    slot.fltDelayHoldCal = 0.2f;
    slot.fltTimer = 0.2f;
    slot.isSelected = slot.isHold = true;
    std::vector<float> intervals;
    for (int i = 0; i < 25; ++i) {
        // Putting the timer level with the current interval makes the next repeat due in the very
        // next frame, which then shortens the interval.
        slot.fltTimer = slot.fltDelayHoldCal;  // due now
        h.Step();
        intervals.push_back(slot.fltDelayHoldCal);
    }
    EXPECT_FLOAT_EQ(intervals[0], 0.19f);
    // Eighteen steps of 0.01 lead from 0.2 to 0.02, and single-precision rounding leaves slightly
    // less than that. The comparison is exact on purpose, since a change to the arithmetic or its
    // type would shift this value. Seven more repeats leave it as it is, so this is the shortest
    // interval.
    EXPECT_EQ(intervals[17], 0.0199999847f);
    EXPECT_EQ(intervals[24], intervals[17]);
}

TEST_F(ShopTest, RefusedPurchasesChangeNothingAndExpansionsGoPastAFullBagButNotPastTheirLimit) {
    // Two places: the coins take one, so a single extra stack fills the bag.
    game::ShopUIController::Bag()->SetCapacity(2);
    // What each word does is the scene's to author; these three act on what the cases read back.
    bool canGrow = true;
    using Binding = ShopUIController::ExpansionBinding;
    // An item is tied to an expansion when one of its flags matches the word here, in any letter
    // case: the cases below use "bag" and "SHOP".
    shop->arrExpansions = {Binding{"Bag", {}, {}}, Binding{"Land", {}, {}}, Binding{"Shop", {}, {}}};
    shop->arrExpansions[0].onBought.AddCall(
        engine::AuthoredCall::Make(manager, &game::InventoryManager::IncreaseBackpack, 1));
    // The cast picks the AddLand overload that takes no arguments.
    shop->arrExpansions[1].onBought.AddCall(
        engine::AuthoredCall::Make(level, static_cast<void (LevelManager::*)()>(&LevelManager::AddLand)));
    shop->arrExpansions[2].onBought.AddCall(engine::AuthoredCall::Make(shop, &ShopUIController::IncreaseStorage, 1));
    // All three bindings read one local flag by reference, so a case sets the limit for every
    // expansion by changing it after the bindings were made.
    for (auto& binding : shop->arrExpansions) binding.canGrow = [&canGrow] { return canGrow; };
    struct Case {
        const char* name;
        std::vector<std::string> flags;
        int coins;
        std::vector<std::pair<InventoryItem*, int>> extra;  ///< besides the coins
        std::string line;
        bool bought;
        bool atLimit = false;  ///< the expansion can grow no further
    };
    auto* other = Economic(items, "Other", 1, 1);
    auto* full = Economic(items, "Full", 10, 1, {"Sellable"}, 3);
    // Each item costs 10. With the extra stack the bag is full: the Hat is refused, but Backpack,
    // Stall and Field go through because they never need a place. At its limit an expansion is
    // refused with the same line as a full bag, even though the bag has room in those rows.
    const std::vector<Case> cases = {
        {"Hat", {}, 10, {}, std::string(texts::kThankYou), true},  // coins equal to the price are enough
        {"Hat", {}, 9, {}, std::string(texts::kDontHaveMoney), false},
        {"Hat", {}, 9, {{other, 1}}, std::string(texts::kDontHaveMoney), false},  // coins first, then the room
        {"Hat", {}, 50, {{other, 1}}, std::string(texts::kBagIsFull), false},
        {"Full", {}, 50, {}, std::string(texts::kBagIsFull), false},  // its stack is at its maximum
        {"Backpack", {"bag"}, 50, {{other, 1}}, std::string(texts::kThankYou), true},
        {"Stall", {"SHOP"}, 50, {{other, 1}}, std::string(texts::kThankYou), true},
        {"Field", {"Land"}, 50, {{other, 1}}, std::string(texts::kThankYou), true},
        {"Backpack", {"bag"}, 50, {}, std::string(texts::kBagIsFull), false, true},
        {"Stall", {"SHOP"}, 50, {}, std::string(texts::kBagIsFull), false, true},
        {"Field", {"Land"}, 5, {}, std::string(texts::kDontHaveMoney), false, true},  // coins first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(c.coins) + " coins");
        // A new item per case keeps earlier purchases out of the counts. The Full item is the
        // exception, as the stack in the bag must be of the very item on sale.
        EconomicItemController* goods = std::string(c.name) == "Full" ? full : Economic(items, c.name, 10, 1, c.flags);
        auto stacks = std::vector<std::pair<InventoryItem*, int>>{{&coin, c.coins}};
        stacks.insert(stacks.end(), c.extra.begin(), c.extra.end());
        if (goods == full) stacks = {{&coin, c.coins}, {full, 3}};
        SetBag(stacks);
        canGrow = !c.atLimit;
        level->listItemInShop = {goods};
        // IncreaseStorage takes a difference, so this brings the stock back to exactly three
        // places: after the Stall has made it four, the call adds -1. The cast to int comes before
        // the minus because the capacity is unsigned.
        shop->IncreaseStorage(-static_cast<int>(shop->getInventory()->Capacity()) + 3);
        // The list and the capacity have to be in place before this draw, which puts three units
        // of the one item in slot 0.
        Restock({0, 3});
        data->dictTotalItemBought.Clear();
        shop->Toggle();
        h.Step();
        h.log.Clear();  // this bare shop has no ads manager for its advertised slot; only the purchase counts here
        const std::uint32_t bagPlaces = bag->Capacity();
        // Not always zero: the Full case starts with three in the bag, and the check below
        // compares against that.
        const int heldBefore = bag->GetItemAmount(goods);
        Repeat(Buy(0));
        EXPECT_EQ(Line(), c.line);
        EXPECT_EQ(Coins(), c.bought ? c.coins - 10 : c.coins);
        EXPECT_EQ(shop->getInventory()->GetItemAmount(goods), c.bought ? 2 : 3);
        EXPECT_EQ(data->dictTotalItemBought.Count(c.name), c.bought ? 1 : 0);
        const bool expansion = !c.flags.empty();
        // A bought expansion takes effect through its binding and never lands in the bag, whereas
        // an ordinary item adds one unit.
        EXPECT_EQ(bag->GetItemAmount(goods), heldBefore + (c.bought && !expansion ? 1 : 0));
        EXPECT_EQ(bag->Capacity(), bagPlaces + (c.bought && c.flags == std::vector<std::string>{"bag"} ? 1u : 0u));
        EXPECT_EQ(shop->getInventory()->Capacity(), c.bought && c.flags == std::vector<std::string>{"SHOP"} ? 4u : 3u);
        if (c.bought && c.flags == std::vector<std::string>{"Land"}) {
            // The land is asked for; this bare run has no land template to copy, and says so.
            EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, game::run_texts::kNoLandTemplate));
        } else {
            EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
        }
        shop->Toggle();
        // The Backpack case leaves three places behind; the next case counts on two.
        bag->SetCapacity(2);
        h.log.Clear();
    }
}

TEST_F(ShopTest, AnUnaffordableSlotIsDisabledAndDeselectedWhichEndsTheHold) {
    level->listItemInShop = {apple};
    Restock({0, 5});
    // Enough for two apples at 10 with 5 coins left over. The stock of five would allow more, so
    // it is the money that ends the hold.
    SetBag({{&coin, 25}});
    Open();
    Buy(0).ShowInfo();
    Buy(0).OnPointerDown();
    // The first unit comes in frame 1, the second in frame 15, and a third would be due in frame
    // 28 after an interval of 0.18. Forty frames are therefore long enough to show that it never
    // comes.
    for (int i = 0; i < 40; ++i) h.engine.Step(1.0f / 64);
    EXPECT_EQ(Coins(), 5);  // two units, then the slot locks itself out
    EXPECT_FALSE(Buy(0).button->interactable);
    EXPECT_FALSE(Buy(0).isSelected);
    EXPECT_FALSE(Buy(0).isHold);
    // Disabling the slot leaves the line of the last purchase in place instead of a refusal.
    EXPECT_EQ(Line(), texts::kThankYou);
}

TEST_F(ShopTest, SellingListsSellableStacksPaysAndEmptiesTheLastUnitsSlot) {
    auto* hoe = Economic(items, "Hoe", 1, 1, {"Tool"});
    // The hoe is not flagged Sellable and the coins carry no flags, so the pears fill the first
    // slot although they are third in the bag. Sell slots follow the sellable stacks, not the
    // bag's places.
    SetBag({{hoe, 1}, {&coin, 10}, {pear, 2}});
    Open(true);
    EXPECT_EQ(LookOf(Sell(0)), L::Filled);
    EXPECT_EQ(Sell(0).item->Item(), pear);
    EXPECT_EQ((std::vector<L>{LookOf(Sell(1)), LookOf(Sell(3)), LookOf(Sell(4)), LookOf(Sell(5))}),
              (std::vector<L>{L::Empty, L::Empty, L::Locked, L::Locked}));
    TradeOne(Sell(0));
    TradeOne(Sell(0));
    // Ten coins plus two pears at 8 each. The running total below counts only what was earned, so
    // it shows 16.
    EXPECT_EQ(Coins(), 26);
    EXPECT_EQ(level->intTotalMoney, 16);
    EXPECT_FALSE(bag->HasItem(pear));
    EXPECT_EQ(data->dictTotalItemSold.Count("Pear"), 2);
    EXPECT_EQ(Line(), texts::kSellItem);
    EXPECT_FALSE(shop->itemSelected.Get());
    EXPECT_EQ(LookOf(Sell(0)), L::Empty);
}

TEST_F(ShopTest, ASaleWhoseCoinsCannotBeCreditedIsRefused) {
    struct Case {
        const char* why;
        std::vector<std::pair<InventoryItem*, int>> bag;
        bool sold;
    };
    // A pear sells for 8. From 993 coins that would make 1001, over the maximum, and the sale is
    // refused whole instead of paying seven; from 992 it makes exactly 1000. In the first row the
    // second pear keeps its stack in place and leaves no room for coins, while in the last row
    // selling the only pear frees the place they need.
    const std::vector<Case> cases = {
        {"no coin stack and no room", {{apple, 1}, {plum, 1}, {fig, 1}, {pear, 2}}, false},
        {"the coin stack at its maximum", {{&coin, 1000}, {pear, 2}}, false},
        {"the coin stack a coin short of the price", {{&coin, 993}, {pear, 2}}, false},
        {"the coin stack with room for the whole price", {{&coin, 992}, {pear, 2}}, true},
        {"the sold unit frees the coins' place", {{apple, 1}, {plum, 1}, {fig, 1}, {pear, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetBag(c.bag);
        const int coins = Coins();
        const int total = level->intTotalMoney;
        const int pears = bag->GetItemAmount(pear);
        // The sold counter carries on from one case to the next, so it is emptied to let each case
        // expect 0 or 1.
        data->dictTotalItemSold.Clear();
        Open(true);
        ItemShopUIController& slot = SellSlotOf(pear);
        ASSERT_EQ(slot.item->Item(), pear);
        TradeOne(slot);
        // A refused sale uses the same line as a purchase that does not fit in the bag.
        EXPECT_EQ(Line(), c.sold ? texts::kSellItem : texts::kBagIsFull);
        EXPECT_EQ(bag->GetItemAmount(pear), c.sold ? pears - 1 : pears);
        EXPECT_EQ(Coins(), c.sold ? coins + 8 : coins);
        EXPECT_EQ(level->intTotalMoney, c.sold ? total + 8 : total);
        EXPECT_EQ(data->dictTotalItemSold.Count("Pear"), c.sold ? 1 : 0);
        // Closes the shop so that Open in the next case opens it again.
        shop->Toggle();
    }
}

TEST_F(ShopTest, RefreshIsFreeThenPaidThenImpossibleAndTheMarkersFollow) {
    Restock({0, 1, 2, 3, 3, 3});
    level->intFreeRefreshShop = 1;
    // One unit of cash pays for exactly one refresh at the starting price of 1, after the single
    // free one is used.
    program->UpdateCash(1);
    Open();
    EXPECT_TRUE(shop->objFree->ActiveSelf());
    Buy(0).ShowInfo();

    // Picks 2, 1, 0 reverse the list, so slot 0 changes from the apple to the plum and the swap
    // can be seen.
    engine::Random::ScriptInts({2, 1, 0, 4, 4, 4});
    shop->Refresh();
    EXPECT_EQ(level->intFreeRefreshShop, 0);
    EXPECT_EQ(shop->getInventory()->Items()[0]->Item(), plum);
    // The slot holds another item now: a press must choose it before it trades, as after a new day.
    EXPECT_FALSE(Buy(0).isSelected);
    // The free and paid markers and the button's state are only read after a frame has passed.
    h.Step();
    EXPECT_FALSE(shop->objFree->ActiveSelf());
    EXPECT_TRUE(shop->objWatchAds->ActiveSelf());
    EXPECT_TRUE(shop->btnRefresh->interactable);

    engine::Random::ScriptInts({0, 1, 2, 3, 3, 3});
    // With no free refresh left, this one is paid for with the cash, which goes from 1 to 0.
    shop->Refresh();
    EXPECT_EQ(program->intCash(), 0);
    h.Step();
    EXPECT_FALSE(shop->btnRefresh->interactable);

    shop->Refresh();  // nothing drawn, nothing paid
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    EXPECT_EQ(program->intCash(), 0);
    // Still the apple from the second refresh, so the refused one left the stock alone.
    EXPECT_EQ(shop->getInventory()->Items()[0]->Item(), apple);
    // The spent cash has also reached the stored settings, not just the running value.
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("Cash"), 0);
}

TEST_F(ShopTest, ToggleOpensOnTheBuyTabWithTheDaysLeftAndClosesAgain) {
    // On the last day of the week the days left come to 0, which still has to appear as text.
    level->intDay = level->intDayInWeek;
    shop->Toggle();
    EXPECT_TRUE(shop->IsShown());
    EXPECT_TRUE(shop->objBuy->ActiveSelf());
    EXPECT_FALSE(shop->objSell->ActiveSelf());
    EXPECT_EQ(shop->txtDayLeft->GetText(), "0");
    shop->Toggle();
    EXPECT_FALSE(shop->IsShown());
}

TEST(ShopDescription, SeedTagsAreFilledAndOtherDescriptionsKept) {
    EconomicItemController turnip{{.ItemName = "Turnip"}};
    turnip.intSellPrice = 6;
    turnip.intIncreaseSellPrice = 1;
    // Builds a seed with fixed growth and harvest numbers, so only the description and the flags
    // decide the outcome. The crop it yields is set separately, by the one case that fills the
    // tags.
    auto seed = [](std::string description, std::vector<std::string> flags) {
        auto s = std::make_unique<game::SeedItemController>(Torvane::Kaddo::InventoryItemSettings{
            .ItemName = "Turnip Seed", .Description = std::move(description), .Flags = std::move(flags)});
        s->intGrowth = 4;
        s->intMinHarvest = 1;
        s->intMaxHarvest = 3;
        return s;
    };
    const std::string tagged = "<name>Grows in <g> days, gives <minH> to <maxH>, each sells for <sellH>.";
    auto a = seed(tagged, {"seed"});
    a->itemHarvest = &turnip;
    // The selling price is the crop's 6 plus its increase of 1, hence 7. The name, the harvest
    // range and the price come with their own formatting; the number of days goes in bare.
    EXPECT_EQ(ShopUIController::DescribeItem(*a),
              "<align=center><b>Turnip Seed</b></align>Grows in 4 days, gives <b>1</b> to <b>3</b>, each sells for "
              "<b>7</b>.");
    EXPECT_EQ(ShopUIController::DescribeItem(*seed("Plain words.", {"Seed"})), "Plain words.");
    // This is a seed object too, yet without a seed flag its tags are left as they are: the flag
    // decides, not the class. The flag works as "seed" and as "Seed".
    EXPECT_EQ(ShopUIController::DescribeItem(*seed(tagged, {"Sellable"})), tagged);
}

}  // namespace
