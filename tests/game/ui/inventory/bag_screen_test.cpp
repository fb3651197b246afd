// The bag screen: stacks laid on the grid with locks, slot looks, selection and description, eating, using tools.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/ui/inventory/bag_fixture.h"
#include "game/ui/inventory/bag_screen_builder.h"
#include "game/ui/inventory/inventory_texts.h"

namespace {

using bag_test::Look;
using game::InventoryUIController;
using game::ItemUIController;
using Looks = std::vector<std::string>;

// Lays the stacks of an item bag onto a grid of slots and checks what the player sees and what a
// tap or a use does to the bag, the level and the selected tool. The fixture builds a closed
// screen over the bag it inherits, so stacks put in later appear once the screen is shown. Slot
// tests call Initialize on one slot directly, without the bag. Definitions local to a test are
// declared after the fixture and die before it, so such a test empties the bag at its end.
struct BagScreen : bag_test::Scene {
    explicit BagScreen(int slots = game::kBagSlotCount) {
        canvas = h.engine.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        screen = game::BuildBagScreen(*canvas, *bag, slots);
    }
    // Dereferences without a check, so i must stay below the number of slots the screen was built
    // with.
    [[nodiscard]] ItemUIController& Slot(std::size_t i) const { return *screen->arrItemUI[i].Get(); }
    // Reads the slots in grid order through Look, so a whole layout compares as one list: the item
    // name for a filled slot, "-" for an empty one, "L" for a locked one.
    [[nodiscard]] Looks Grid() const {
        Looks out;
        for (auto& s : screen->arrItemUI) out.push_back(Look(*s.Get()));
        return out;
    }
    engine::SceneObject* canvas = nullptr;
    InventoryUIController* screen = nullptr;
};

// The lock line lies two below the capacity: free slots from index capacity - 2 on are locked.
// Capacity 13 over 15 slots locks 11 to 14; capacity 6 over 5 slots locks only index 4.
struct GridCase {
    const char* name;
    std::uint32_t capacity;
    int slots;
    std::vector<std::pair<const char*, bool>> stacks;  ///< item name, hidden
    Looks expected;
};

TEST(BagScreenGridTest, StacksFillTheGridInOrderThenEmptyFramesThenLocks) {
    // The last two rows probe the edges of the lock rule. Capacity 3 puts the line at index 1, yet
    // the stacks at 1 and 2 still show. Capacity 1 would put it below zero, and the free slots
    // must then lock instead of the unsigned subtraction wrapping round.
    const std::vector<GridCase> cases = {
        {"new run bag",
         13,
         15,
         {{"A", false}, {"B", false}, {"C", false}},
         {"A", "B", "C", "-", "-", "-", "-", "-", "-", "-", "-", "L", "L", "L", "L"}},
        {"hidden between visible", 6, 5, {{"A", false}, {"H", true}, {"B", false}}, {"A", "B", "-", "-", "L"}},
        {"two hidden in a row", 6, 5, {{"H1", true}, {"H2", true}, {"A", false}}, {"A", "-", "-", "-", "L"}},
        {"more stacks than slots", 13, 2, {{"A", false}, {"B", false}, {"C", false}}, {"A", "B"}},
        {"a filled slot ignores the lock line", 3, 3, {{"A", false}, {"B", false}, {"C", false}}, {"A", "B", "C"}},
        {"capacity below two locks every free slot", 1, 3, {{"A", false}}, {"A", "L", "L"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BagScreen s(c.slots);
        // Held by pointer so that a definition keeps its address while the vector grows; the
        // stacks in the bag refer to it.
        std::vector<std::unique_ptr<Torvane::Kaddo::InventoryItem>> defs;
        for (const auto& [name, hidden] : c.stacks) {
            auto settings = bag_test::Named(name, {});
            // A hidden stack takes up no slot: A, H, B is laid as A, B with no gap.
            settings.InvisibleInInventory = hidden;
            defs.push_back(std::make_unique<Torvane::Kaddo::InventoryItem>(settings));
            s.Put(*defs.back(), 1);
        }
        s.bag->SetCapacity(c.capacity);
        s.screen->Show();
        EXPECT_TRUE(s.screen->GetObject().ActiveSelf());
        EXPECT_EQ(s.Grid(), c.expected);
        s.bag->Items().clear();  // the definitions go before the scene
    }
}

struct SlotCase {
    const char* name;
    std::string item;
    int amount;
    bool badge;
    std::string badgeText;
    bool useButton;
    bool energy;
    std::string energyText;
};

TEST(BagScreenSlotTest, ASlotShowsBadgeFromTwoUseButtonForFoodAndEnergyForTools) {
    const std::vector<SlotCase> cases = {
        {"single berry", "Berry", 1, false, "", true, false, ""},
        {"two berries", "Berry", 2, true, "2", true, false, ""},
        {"empty food stack cannot be eaten", "Berry", 0, false, "", false, false, ""},
        {"tool", "Hoe", 1, false, "", false, true, "3"},
        {"seed stack", "Turnip Seed", 12, true, "12", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BagScreen s;
        // The energy figure is written only under an open screen, so without this the tool row
        // would not read "3".
        s.screen->GetObject().SetActive(true);
        auto* def = s.manager->GetItemByName(c.item);
        ASSERT_NE(def, nullptr);
        ItemUIController& slot = s.Slot(0);
        slot.Initialize(std::make_shared<Torvane::Kaddo::InventoryItemInstance>(def, c.amount));
        EXPECT_EQ(slot.txtAmount->GetObject().Parent()->ActiveSelf(), c.badge);
        if (c.badge) {
            EXPECT_EQ(slot.txtAmount->GetText(), c.badgeText);
        }
        EXPECT_EQ(slot.objUseButton->ActiveSelf(), c.useButton);
        EXPECT_EQ(slot.objDetailButton.Get(), nullptr) << "the slot's own tap shows the details";
        EXPECT_FALSE(slot.objLock->ActiveSelf());
        EXPECT_EQ(slot.txtEnergy->GetObject().ActiveSelf(), c.energy);
        EXPECT_EQ(slot.txtEnergy->GetText(), c.energyText);
        EXPECT_EQ(slot.imgIcon->sprite, def->Icon());
    }
}

// The label's own flag goes on, but the screen above it is inactive, so the figure is not written:
// "7" stays where an open screen would show the hoe's "3".
TEST(BagScreenSlotTest, AnEnergyLabelUnderAClosedScreenKeepsItsOldFigure) {
    BagScreen s;  // the screen is built closed
    ItemUIController& slot = s.Slot(0);
    slot.txtEnergy->SetText("7");
    slot.Initialize(std::make_shared<Torvane::Kaddo::InventoryItemInstance>(&s.items.hoe, 1));
    EXPECT_TRUE(slot.txtEnergy->GetObject().ActiveSelf());
    EXPECT_EQ(slot.txtEnergy->GetText(), "7");
}

TEST(BagScreenSelectTest, OpeningSelectsTheFirstSlotAndSelectingMarksOnlyThatSlot) {
    BagScreen s;
    s.Put(s.items.berry, 3);
    s.Put(s.items.hoe, 1);
    s.screen->Toggle();
    ASSERT_TRUE(s.screen->GetObject().ActiveSelf());
    EXPECT_EQ(s.screen->itemSelected.Get(), &s.Slot(0));
    EXPECT_EQ(s.screen->txtItemNameInfo->GetText(), "Berry");
    EXPECT_EQ(s.screen->txtItemInfo->GetText(), "Berry description");

    s.Slot(1).OnClick();
    EXPECT_EQ(s.screen->txtItemNameInfo->GetText(), "Hoe");
    EXPECT_FALSE(s.Slot(0).isSelected());
    EXPECT_TRUE(s.Slot(1).isSelected());
    EXPECT_EQ(s.Slot(1).imgBg->sprite, s.Slot(1).sprSelectedBG);
    EXPECT_EQ(s.Slot(0).imgBg->sprite, s.Slot(0).sprDefaultBG);

    // An empty or locked slot ignores the tap.
    s.Slot(5).OnClick();
    s.Slot(14).OnClick();
    EXPECT_EQ(s.screen->itemSelected.Get(), &s.Slot(1));

    s.screen->Toggle();
    EXPECT_FALSE(s.screen->GetObject().ActiveSelf());
    EXPECT_EQ(s.screen->itemSelected.Get(), &s.Slot(1));  // kept while closed
}

TEST(BagScreenSelectTest, ASeedsDescriptionDropsItsNameLineAndFillsInItsValues) {
    bag_test::Items items;
    // <g> stands twice so that replacing only its first occurrence would fail; the name tag and
    // the blank line after it must both go.
    const std::string tagged = "<name>\n\nGrows in <g> days, gives <minH>-<maxH>, sells for <sellH>. <g>!";
    auto seedSettings = bag_test::Named("Tagged Seed", {"seed"});  // the kind test ignores letter case
    seedSettings.Description = tagged;
    game::SeedItemController seed{seedSettings};
    seed.intGrowth = 4;
    seed.intMinHarvest = 2;
    seed.intMaxHarvest = 5;
    seed.itemHarvest = &items.turnip;  // sells for 10, raised by 3
    EXPECT_EQ(InventoryUIController::DescriptionText(seed), "Grows in 4 days, gives 2-5, sells for 13. 4!");

    auto plainSettings = bag_test::Named("Note", {"Sellable"});
    plainSettings.Description = tagged;
    game::EconomicItemController plain{plainSettings};
    EXPECT_EQ(InventoryUIController::DescriptionText(plain), tagged);
}

TEST(BagScreenUseTest, EatingTheLastUnitOfAMiddleStackMovesTheRestForwardAndCapsEnergy) {
    BagScreen s;
    s.Put(s.items.hoe, 1);
    s.Put(s.items.berry, 1);
    s.Put(s.items.apple, 4);
    // Three short of the maximum, while a berry gives 10, so the sum lands on the maximum only if
    // the gain is capped.
    s.level->intEnergy = s.level->intMaxEnergy - 3;
    s.screen->Show();
    s.Slot(1).OnClick();
    ASSERT_TRUE(s.Slot(1).objUseButton->ActiveSelf());

    s.Slot(1).OnUse();
    EXPECT_EQ(s.level->intEnergy, s.level->intMaxEnergy);
    EXPECT_FALSE(s.bag->HasItem(&s.items.berry));
    // The tally reads 10 after one berry, so it does not count units eaten; 10 matches the energy
    // a berry gives, not the 3 that fitted under the cap.
    EXPECT_EQ(s.data->dictTotalItemConsumed.Count("Berry"), 10);
    EXPECT_EQ(s.Grid()[0], "Hoe");
    // The berry stack leaves the bag at zero units, so the apples move from slot 2 to slot 1 and
    // slot 2 turns empty.
    EXPECT_EQ(s.Grid()[1], "Apple");
    EXPECT_EQ(s.Grid()[2], "-");
    // The selected slot now shows the next stack: still selected, its background reset, the text unchanged.
    EXPECT_TRUE(s.Slot(1).isSelected());
    EXPECT_EQ(s.Slot(1).imgBg->sprite, s.Slot(1).sprDefaultBG);
    EXPECT_EQ(s.screen->txtItemNameInfo->GetText(), "Berry");

    // Eating from a stack that stays only lowers its badge.
    s.Slot(1).OnUse();
    EXPECT_EQ(s.bag->GetItemAmount(&s.items.apple), 3);
    EXPECT_EQ(s.Slot(1).txtAmount->GetText(), "3");
}

TEST(BagScreenUseTest, AStackOfNoUnitsIsNotEaten) {
    BagScreen s;
    auto empty = s.Put(s.items.berry, 0);
    s.level->intEnergy = 1;
    s.screen->Show();
    // Called directly, since a food stack of zero shows no use button. The use itself must refuse,
    // leaving the energy, the tally and the stack as they were.
    s.Slot(0).OnUse();
    EXPECT_EQ(s.level->intEnergy, 1);
    EXPECT_TRUE(s.data->dictTotalItemConsumed.Empty());
    EXPECT_EQ(s.bag->Items().size(), 1u);
}

TEST(BagScreenUseTest, AFoodThatIsNoEconomicItemIsSkippedWithAWarning) {
    BagScreen s;
    // Bears the food flag but has only the base item type, not the economic type that holds an
    // energy gain, so the use stops before energy or amount change.
    Torvane::Kaddo::InventoryItem odd{bag_test::Named("Odd Food", {"Food"})};
    s.Put(odd, 2);
    s.level->intEnergy = 1;
    s.screen->Show();
    s.Slot(0).OnUse();
    EXPECT_EQ(s.level->intEnergy, 1);
    EXPECT_EQ(s.bag->GetItemAmount(&odd), 2);
    s.expectedProblems = {std::string(game::inventory_texts::kFoodNotEconomic)};
    s.bag->Items().clear();
}

// The camera field lists the expected switch calls in order: a tool makes one, true for the hand
// and false for the others, and plain food makes none.
struct UseCase {
    const char* name;
    std::string item;
    bool selected;
    std::vector<bool> camera;
    bool interactable;
    int energyGained;
};

TEST(BagScreenUseTest, UsingAToolSelectsItAndOnlyTheHandLeavesCameraAndTilesOn) {
    const std::vector<UseCase> cases = {
        {"hand", "Hand", true, {true}, true, 0},
        {"hoe", "Hoe", true, {false}, false, 0},
        {"tool that is also food", "Snack Tool", true, {false}, false, 6},
        {"food", "Berry", false, {}, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BagScreen s;
        // Both flags act in one use: the snack is selected as a tool and also eaten for its 6
        // energy.
        game::EconomicItemController snack{bag_test::Named("Snack Tool", {"Tool", "Food"})};
        snack.intEnergyGet = 6;
        s.manager->listAllItems.push_back(&snack);
        // Two units, so the snack's stack survives being eaten and is laid a second time.
        s.Put(*s.manager->GetItemByName(c.item), 2);
        // Starting from zero, the energy after the use equals the gain. The interactable flag
        // likewise starts true, so that a false shows the tool turned it off.
        s.level->intEnergy = 0;
        s.level->isInteractable = true;
        testing_support::ArmCameraSwitches(*s.camera);
        s.screen->Show();
        s.Slot(0).OnUse();
        EXPECT_EQ(s.manager->itemToolSelected() == s.manager->GetItemByName(c.item), c.selected);
        EXPECT_EQ(s.CameraCalls(), c.camera);
        EXPECT_EQ(s.level->isInteractable, c.interactable);
        EXPECT_EQ(s.level->intEnergy, c.energyGained);
        // An economic item bearing "Tool" has no energy cost to show: said once per lay (opening, and after eating).
        if (c.item == "Snack Tool") s.expectedProblems.assign(2, std::string(game::inventory_texts::kToolNotTool));
        s.bag->Items().clear();
    }
}

}  // namespace
