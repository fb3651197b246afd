// The workshop: opening, selection and price texts, the upgrade sequence on the clock, locked slots, refusals.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/ui/inventory/bag_fixture.h"
#include "game/ui/ui_manager.h"
#include "game/ui/workshop/workshop_screen_builder.h"
#include "game/ui/workshop/workshop_texts.h"

namespace {

using bag_test::Named;
using Torvane::Kaddo::InventoryItem;
using Requirements = std::vector<InventoryItem::ItemAmountInstance>;
namespace wt = game::workshop_texts;

/// A hoe tier: the upgrade's price is its own crafting requirements.
Torvane::Kaddo::InventoryItemSettings Tier(const std::string& name, Requirements requirements) {
    auto settings = Named(name, {"Tool", "Hoe"}, 1);
    // The parameter is taken by value and moved on, so a caller may pass a braced list or keep its
    // own vector, as the price cases do.
    settings.CraftingRequirements = std::move(requirements);
    return settings;
}

// Adds the workshop screen to the bag scene, with a chain of three tiers: hoe to iron to gold. The
// slots follow the words given to the builder, so slot 0 looks for "Hoe" and slot 1 for "Water".
// Tests fill the bag first and then open the screen, which reads the bag when shown.
struct Workshop : bag_test::Scene {
    Workshop() {
        // The tiers are members, so they are already built when the constructor body links them.
        // Gold gets no successor, which makes it the last tier.
        iron.toolUpgrade = &gold;
        hoe.toolUpgrade = &iron;
        h.Build([this](engine::Engine& e) {
            ui = e.CreateObject("UIManager")->AddComponent<game::UIManager>();
            // Counts the requests to refresh the tool display, so that a test can tell one granted
            // upgrade from none or two.
            ui->onRefreshInventoryTools.AddListener([this] { ++refreshes; });
            auto* canvas = e.CreateObject("Canvas");
            canvas->AddComponent<engine::RectTransform>();
            canvas->AddComponent<engine::Canvas>();
            workshop = game::BuildWorkshopScreen(*canvas, *bag, {"Hoe", "Water"});
        });
    }
    // Bag stacks point at the tiers, which are members here and die before the base scene does, so
    // the stacks go first. The UI manager's instance is static and would otherwise carry over into
    // the next test.
    ~Workshop() {
        bag->Items().clear();
        game::UIManager::instance.Reset();
    }
    [[nodiscard]] game::ItemUIController& Slot(std::size_t i) const { return *workshop->arrItemUI[i].Get(); }
    [[nodiscard]] engine::Button& Button(std::size_t i) const {
        return *Slot(i).GetObject().GetComponent<engine::Button>();
    }
    [[nodiscard]] bool ButtonOn() const { return workshop->btnUpgrade->interactable; }
    // Reads the object's own switch and ignores its parents; the preview test asks for
    // ActiveInHierarchy where the parents matter too.
    [[nodiscard]] bool Shown(const engine::Handle<engine::SceneObject>& o) const { return o->ActiveSelf(); }
    [[nodiscard]] std::string Line() const { return workshop->txtItemInfo->GetText(); }
    [[nodiscard]] int Held(const InventoryItem& item) const { return bag->GetItemAmount(&item); }
    /// The hand, the hoe, and more than the iron hoe's wood and stone.
    void PutHoeAndTheIronPrice() {
        // The amounts are twice the price of 5 wood and 3 stone. One payment leaves 5 and 3 with
        // both stacks still present, while a second payment would empty them.
        Put(items.hand, 1);
        Put(hoe, 1);
        Put(items.wood, 10);
        Put(items.stone, 6);
    }
    /// Opens the workshop and selects the tool in slot 0.
    void OpenAndSelect() {
        // Show has to come first, because it fills the slot and decides whether its button reacts
        // to the click.
        workshop->Show();
        Button(0).Click();
    }
    // The step between press and release gives the screen a frame with the pointer down; the last
    // step lets it see the release.
    void Tap() {
        h.Press({5, 5});
        h.Step();
        h.Release();
        h.Step();
    }

    game::ToolItemController gold{Tier("Gold Hoe", {})};
    // A tier carries the cost of reaching it, not of leaving it: these 5 wood and 3 stone are what
    // the plain hoe's owner pays.
    game::ToolItemController iron{Tier("Iron Hoe", {{&items.wood, 5}, {&items.stone, 3}})};
    game::ToolItemController hoe{Tier("Hoe", {})};
    game::UIManager* ui = nullptr;
    game::WorkshopUIController* workshop = nullptr;
    int refreshes = 0;
};

TEST(WorkshopTest, OpeningShowsTheHeldMaterialsWithNoToolSelectedAndTheButtonOff) {
    Workshop s;
    s.Put(s.hoe, 1);
    s.Put(s.items.wood, 7);
    s.Put(s.items.stone, 2);
    s.workshop->Show();
    EXPECT_TRUE(s.workshop->GetObject().ActiveSelf());
    EXPECT_EQ(s.workshop->txtCurrentWood->GetText(), "7");
    EXPECT_EQ(s.workshop->txtCurrentStone->GetText(), "2");
    // Held amounts are filled on opening, but a price needs a selected tool, so its text is still
    // empty.
    EXPECT_EQ(s.workshop->txtAmountWood->GetText(), "");
    EXPECT_FALSE(s.workshop->imgIconSelected->GetObject().ActiveSelf());
    EXPECT_FALSE(s.ButtonOn());
    EXPECT_FALSE(s.Shown(s.workshop->objResult));
    EXPECT_TRUE(s.Shown(s.workshop->objClose));
    EXPECT_EQ(s.Line(), wt::kDialogOpen);
    EXPECT_EQ(bag_test::Look(s.Slot(0)), "Hoe");
    EXPECT_TRUE(s.Button(0).interactable);
}

// One recipe, the materials held and the texts expected for it. A non-zero "other" is only valid
// when the recipe names a material the scene does not know, since it is put in from the first such
// extra.
struct PriceCase {
    const char* name;
    std::vector<std::pair<std::string, int>> requirements;  ///< material name, amount
    int wood, stone, other;                                 ///< held
    std::string woodText, stoneText;
    bool button;
};

TEST(WorkshopTest, SelectingAToolShowsItsUpgradesPriceAndEnablesTheButtonOnlyWhenAffordable) {
    // The price texts go by a case-sensitive part of the material's name: "OakWood" contains
    // "Wood" and shows x2, "wood chips" does not and shows nothing. The button goes by the whole
    // recipe, so an unshown material that is not held, such as "Gem", still turns it off.
    const std::vector<PriceCase> cases = {
        {"affordable", {{"Wood", 5}, {"Stone", 3}}, 5, 3, 0, "x5", "x3", true},
        {"one wood short", {{"Wood", 5}, {"Stone", 3}}, 4, 3, 0, "x5", "x3", false},
        {"a longer name holding Wood", {{"OakWood", 2}}, 0, 0, 2, "x2", "", true},
        {"lower-case wood is hidden but required", {{"wood chips", 1}}, 0, 0, 0, "", "", false},
        {"an extra requirement not held", {{"Wood", 1}, {"Gem", 1}}, 1, 0, 0, "x1", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop s;
        // Owns the materials made up for this case. Each sits behind its own pointer, so the
        // addresses stored in the requirements stay valid when the vector grows.
        std::vector<std::unique_ptr<game::EconomicItemController>> extra;
        Requirements requirements;
        for (const auto& [name, amount] : c.requirements) {
            InventoryItem* material = s.manager->GetItemByName(name);
            // The lookup gives null for a name the scene does not have, and a material of that
            // name is made on the spot.
            if (!material) {
                extra.push_back(std::make_unique<game::EconomicItemController>(Named(name, {})));
                material = extra.back().get();
            }
            requirements.push_back({material, amount});
        }
        game::ToolItemController upgrade{Tier("Better Hoe", requirements)};
        // Replaces the iron tier as the hoe's successor; this must happen before the selection,
        // which reads the price from it.
        s.hoe.toolUpgrade = &upgrade;
        s.Put(s.hoe, 1);
        // A zero means no stack at all, not a stack of zero.
        if (c.wood) s.Put(s.items.wood, c.wood);
        if (c.stone) s.Put(s.items.stone, c.stone);
        if (c.other) s.Put(*extra.front(), c.other);
        s.OpenAndSelect();
        EXPECT_EQ(s.workshop->toolItemSelected, &s.hoe);
        EXPECT_EQ(s.workshop->toolItemUpgrade, &upgrade);
        EXPECT_TRUE(s.workshop->imgIconSelected->GetObject().ActiveSelf());
        EXPECT_EQ(s.workshop->imgIconResult->sprite, "IconBetter Hoe");
        EXPECT_TRUE(s.workshop->imgIconResult->GetObject().ActiveSelf());
        EXPECT_EQ(s.workshop->txtAmountWood->GetText(), c.woodText);
        EXPECT_EQ(s.workshop->txtAmountStone->GetText(), c.stoneText);
        EXPECT_EQ(s.ButtonOn(), c.button);
        EXPECT_EQ(s.Line(), wt::kDialogSelect);
        EXPECT_TRUE(s.Slot(0).isSelected());
        // The extra materials were declared after the scene and are destroyed before it, so the
        // stacks that point at them must leave the bag now and not in the scene's destructor.
        s.bag->Items().clear();
    }
}

// The hoe's price sets x5 and x3. The can's upgrade needs 2 wood and no stone, so wood changes to
// x2 while the stone text keeps the hoe's x3.
TEST(WorkshopTest, AMaterialTheNextSelectionDoesNotNeedKeepsItsText) {
    Workshop s;
    game::ToolItemController canUpgrade{Tier("Iron Can", {{&s.items.wood, 2}})};
    game::ToolItemController can{Named("Can", {"Tool", "Water"}, 1)};
    can.toolUpgrade = &canUpgrade;
    s.Put(s.hoe, 1);
    s.Put(can, 1);
    s.OpenAndSelect();
    s.Button(1).Click();
    EXPECT_EQ(s.workshop->txtAmountWood->GetText(), "x2");
    EXPECT_EQ(s.workshop->txtAmountStone->GetText(), "x3");
    EXPECT_FALSE(s.Slot(0).isSelected());
    EXPECT_TRUE(s.Slot(1).isSelected());
}

TEST(WorkshopTest, AnUpgradeRunsOnceTakesThePriceAddsTheToolAndWaitsForATap) {
    Workshop s;
    s.PutHoeAndTheIronPrice();
    s.OpenAndSelect();
    ASSERT_TRUE(s.ButtonOn());
    s.workshop->btnUpgrade->Click();
    s.workshop->btnUpgrade->Click();  // the button is off now
    s.workshop->Upgrade();            // and a direct second start is ignored
    EXPECT_TRUE(s.Shown(s.workshop->objBlock));
    EXPECT_FALSE(s.Shown(s.workshop->objClose));

    s.h.Step(20);
    s.Tap();  // a tap during the animation does not end it
    EXPECT_FALSE(s.Shown(s.workshop->objResult));
    // The price is taken at the end of the animation, not at the press, so all 10 wood are still
    // held here.
    EXPECT_EQ(s.Held(s.items.wood), 10);
    // Stops on the frame the result appears. The limit of 60 steps makes a sequence that never
    // ends fail at the next assertion instead of hanging the test.
    for (int i = 0; i < 60 && !s.Shown(s.workshop->objResult); ++i) s.h.Step();
    ASSERT_TRUE(s.Shown(s.workshop->objResult));
    // Three starts were tried and one price was paid: 10 - 5 = 5 wood and 6 - 3 = 3 stone.
    EXPECT_EQ(s.Held(s.items.wood), 5);
    EXPECT_EQ(s.Held(s.items.stone), 3);
    EXPECT_EQ(s.bag->Items().back()->Item(), &s.iron);
    EXPECT_EQ(s.refreshes, 1);
    EXPECT_EQ(s.Line(), wt::kDialogDone);
    EXPECT_TRUE(s.bag->HasItem(&s.hoe));  // the old tier was not a requirement, so it stays

    // Time alone does not close the result; it stays up until a tap.
    s.h.Step(5);
    EXPECT_TRUE(s.Shown(s.workshop->objResult));
    s.h.Press({5, 5});
    s.h.Step();
    // No step follows the release, so the checks below hold only if the frame with the pointer
    // down already closed the result.
    s.h.Release();
    EXPECT_FALSE(s.Shown(s.workshop->objResult));
    EXPECT_TRUE(s.Shown(s.workshop->objClose));
    EXPECT_FALSE(s.Shown(s.workshop->objBlock));
    EXPECT_FALSE(s.ButtonOn());
    EXPECT_EQ(s.Line(), wt::kDialogOpen);
    EXPECT_EQ(bag_test::Look(s.Slot(0)), "Hoe");  // the first stack bearing the word is still the old tier
    EXPECT_EQ(s.Held(s.items.wood), 5);
    EXPECT_EQ(s.refreshes, 1);
}

TEST(WorkshopTest, ALastTierShowsALockedSlotThatIgnoresTapsAndAWordWithoutAStackLeavesItsSlot) {
    Workshop s;
    game::ToolItemController can{Named("Can", {"Tool", "Water"}, 1)};
    can.toolUpgrade = &s.iron;
    s.Put(s.gold, 1);
    auto canStack = s.Put(can, 1);
    s.workshop->Show();
    EXPECT_EQ(bag_test::Look(s.Slot(0)), "L");
    EXPECT_FALSE(s.Button(0).interactable);
    // Calls the handler directly, past the disabled button, to show that the slot itself also
    // refuses a last tier.
    s.Slot(0).OnClick();
    EXPECT_EQ(s.workshop->toolItemSelected, nullptr);

    // The can was put in last, so this removes its stack and leaves the gold hoe.
    s.bag->Items().pop_back();
    s.workshop->Show();
    EXPECT_EQ(s.Slot(1).item(), canStack);  // untouched: it still shows the stack it had
}

// One reason for refusal per case. Capacity counts stacks, and the wood amount decides whether
// paying would empty a stack and so free a place.
struct RefusalCase {
    const char* name;
    std::uint32_t capacity;
    int wood;
    bool takeWoodBeforePress;
};

TEST(WorkshopTest, AnUpgradeThatCannotBeGrantedChangesNothing) {
    // In the first case 5 wood drop to 4, one short, with plenty of room. In the second the price
    // is covered, but 6 - 5 and 4 - 3 leave one wood and one stone, so all four places stay taken.
    const std::vector<RefusalCase> cases = {
        {"materials gone after the selection", 13, 5, true},
        {"no place for the upgrade", 4, 6, false},  // hand, hoe, wood and stone fill the bag; no stack empties
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop s;
        s.Put(s.items.hand, 1);
        s.Put(s.hoe, 1);
        s.Put(s.items.wood, c.wood);
        s.Put(s.items.stone, 4);
        s.bag->SetCapacity(c.capacity);
        s.OpenAndSelect();
        // The wood goes after the selection has judged the price affordable, so the upgrade has to
        // count the materials again itself.
        if (c.takeWoodBeforePress) (void)s.bag->RemoveItem(&s.items.wood, 1);
        // Taken after the removal above, so the comparison sees only what the upgrade does.
        const std::size_t stacks = s.bag->Items().size();
        const int wood = s.Held(s.items.wood);
        s.workshop->Upgrade();
        s.h.Step(70);
        EXPECT_FALSE(s.Shown(s.workshop->objBlock));
        EXPECT_FALSE(s.Shown(s.workshop->objResult));
        EXPECT_EQ(s.bag->Items().size(), stacks);
        EXPECT_EQ(s.Held(s.items.wood), wood);
        EXPECT_EQ(s.Held(s.items.stone), 4);
        EXPECT_EQ(s.refreshes, 0);
        s.bag->Items().clear();
    }
}

TEST(WorkshopTest, MaterialsLostDuringTheAnimationGiveNoUpgradeAndReturnToChoosing) {
    Workshop s;
    s.Put(s.hoe, 1);
    s.Put(s.items.wood, 5);
    s.Put(s.items.stone, 3);
    s.OpenAndSelect();
    s.workshop->Upgrade();
    // Ten steps are still inside the animation, so the wood is lost between the check at the start
    // and the payment at the end.
    s.h.Step(10);
    (void)s.bag->RemoveItem(&s.items.wood, 1);
    s.h.Step(70);
    EXPECT_EQ(s.Held(s.items.wood), 4);
    // There is enough stone, yet none is taken: the price is paid whole or not at all. The 4 wood
    // are the 5 held less the one removed by the test.
    EXPECT_EQ(s.Held(s.items.stone), 3);
    EXPECT_FALSE(s.bag->HasItem(&s.iron));
    EXPECT_EQ(s.refreshes, 0);
    EXPECT_FALSE(s.Shown(s.workshop->objResult));
    EXPECT_TRUE(s.Shown(s.workshop->objClose));
    EXPECT_FALSE(s.ButtonOn());
}

TEST(WorkshopTest, ASelectedToolConsumedByItsOwnUpgradeFreesItsPlaceAndTheHandIsSelected) {
    Workshop s;
    game::ToolItemController best{Tier("Best Hoe", {{&s.hoe, 1}, {&s.items.wood, 5}})};
    s.hoe.toolUpgrade = &best;
    // With a successor of its own the new tier is not a last one, so its slot can show its name
    // instead of the lock.
    best.toolUpgrade = &s.gold;
    s.Put(s.items.hand, 1);
    s.Put(s.hoe, 1);
    s.Put(s.items.wood, 6);
    s.bag->SetCapacity(3);  // full, until the hoe leaves
    // Makes the hoe the tool in use, so that consuming it forces another choice, which falls on
    // the hand.
    s.manager->SetTools(&s.hoe);
    s.OpenAndSelect();
    ASSERT_TRUE(s.ButtonOn());
    s.workshop->Upgrade();
    for (int i = 0; i < 70 && !s.Shown(s.workshop->objResult); ++i) s.h.Step();
    EXPECT_FALSE(s.bag->HasItem(&s.hoe));
    EXPECT_TRUE(s.bag->HasItem(&best));
    // One wood of 6 remains, so the wood stack keeps its place and only the hoe's departure makes
    // room.
    EXPECT_EQ(s.Held(s.items.wood), 1);
    EXPECT_EQ(s.manager->itemToolSelected(), &s.items.hand);
    s.Tap();
    EXPECT_EQ(bag_test::Look(s.Slot(0)), "Best Hoe");  // the predecessor left, so its slot shows the new tier
}

}  // namespace

namespace {

/// Taps the centre of a widget of the workshop, as the player's finger does.
void TapOn(Workshop& s, const engine::SceneObject& widget) {
    // The tap point comes from the widget's screen rectangle, so the layout has to be brought up
    // to date first.
    engine::InstallUi(s.h.engine).LayoutAll();
    s.h.Tap(engine::RectTransform::Of(widget)->ScreenRect().Center());
    s.h.Step();
}

// With no tool chosen the preview frame is empty: when the screen opens, after an earlier choice, and once an
// upgrade has been shown and the player taps back to choosing.
TEST(WorkshopTest, TheUpgradePreviewShowsOnlyWhileAToolIsChosen) {
    Workshop s;
    s.PutHoeAndTheIronPrice();
    // Asks about the whole parent chain, so the preview counts as hidden whichever object above it
    // is switched off.
    const auto preview = [&] { return s.workshop->imgIconResult->GetObject().ActiveInHierarchy(); };
    s.workshop->Show();
    EXPECT_FALSE(preview()) << "opening";
    TapOn(s, s.Slot(0).GetObject());
    ASSERT_EQ(s.workshop->toolItemSelected, &s.hoe);
    EXPECT_TRUE(preview()) << "a tool chosen";
    s.workshop->Show();
    EXPECT_FALSE(preview()) << "opened again after a choice";

    // Showing the screen again dropped the selection, so the hoe must be chosen once more before
    // the upgrade button reacts.
    TapOn(s, s.Slot(0).GetObject());
    ASSERT_TRUE(s.ButtonOn());
    TapOn(s, s.workshop->btnUpgrade->GetObject());
    for (int i = 0; i < 90 && !s.Shown(s.workshop->objResult); ++i) s.h.Step();
    ASSERT_TRUE(s.Shown(s.workshop->objResult));
    s.Tap();
    EXPECT_TRUE(s.Shown(s.workshop->objClose)) << "back to choosing";
    EXPECT_FALSE(s.workshop->imgIconSelected->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(preview()) << "after the upgrade";
}

}  // namespace
