// The sample scene: holding the pointer on the box or the builder opens their screens, hiding closes them.
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "fixture.h"
#include "kaddo/kaddo_controller.h"
#include "kaddo_ui/grid_inventory_panel.h"
#include "kaddo_ui/kaddo_sample_scene.h"
#include "sample_fixture.h"

namespace Torvane::Kaddo::testing {
namespace {

// Plays the sample scene through pointer presses and taps and checks the storage screen, the
// builder screen, the inventory panel and the needs card against each other. The fixture loads the
// scene and finds its controller; from there the helpers reach rows by item name and turn world
// objects or widgets into screen positions. Bag, shared storage and build queue are one state that
// several screens show, so a change made through one is looked for in the others. Rows already
// marked for destruction can still be listed, and the row helpers pass over them. Most tests end
// by turning logged problems into failures.
class SampleSceneTest : public kaddo_sample_testing::SampleSceneFixture {
protected:
    // For objects placed in the world, such as the box and the bench. Widgets go through RectOf
    // instead, which lays the screens out first.
    [[nodiscard]] engine::Vec2 ScreenOf(const engine::Component* c) const {
        return engine::Camera::Main()->WorldToScreenPoint(c->GetObject().Position()).XY();
    }
    // The walk starts at the object itself, so an object counts as within itself. A null object
    // gives false.
    [[nodiscard]] static bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
        for (; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }
    // The strict comparisons let rectangles touch: one from x 0 with width 10 and another starting
    // at x 10 do not overlap, since 10 < 10 is false.
    [[nodiscard]] static bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    /// The desktop draws a labelled block for a name with no picture file; a shipped scene must never show one.
    static void ExpectPicture(const std::string& sprite, const std::string& shownFor) {
        // Built from the source directory, so the result does not depend on where the test is
        // started.
        const std::filesystem::path picture =
            std::filesystem::path(FARM_SOURCE_DIR) / "data" / "sprites" / (sprite + ".png");
        EXPECT_FALSE(sprite.empty()) << shownFor << " has no picture named";
        EXPECT_TRUE(std::filesystem::exists(picture)) << shownFor << ": no picture " << picture;
    }
    [[nodiscard]] GridInventoryPanel& Grid() const { return *h.engine.FindComponent<GridInventoryPanel>(true); }
    [[nodiscard]] CraftNeedsTracker& Needs() const { return *h.engine.FindComponent<CraftNeedsTracker>(true); }
    // The storage behind the sample's box: the box's Inventory() is this same object, so tests can
    // read or change its contents without going through a screen.
    [[nodiscard]] static InventoryController& Shared() { return *StorageController::GlobalStorage(); }
    // Returns the first live row with that item name, or null. Empty handles are passed over, and
    // so are rows awaiting destruction, which would otherwise be found in place of the row that
    // replaced them.
    [[nodiscard]] static ItemElement* RowOf(const std::vector<engine::Handle<ItemElement>>& rows,
                                            const std::string& name) {
        for (const auto& row : rows)
            if (row && !row->GetObject().IsDestroyRequested() && row->Item->ItemName() == name) return row.Get();
        return nullptr;
    }
    // Throws instead of returning null, so a missing item fails the test with its name in the
    // message. The tests open the builder screen before calling this, as the rows come from its
    // list.
    [[nodiscard]] ItemElement& Craftable(const std::string& name) const {
        ItemElement* row = RowOf(*controller->BuilderUI->PossibleItems(), name);
        if (!row) throw std::runtime_error("no craftable row " + name);
        return *row;
    }
    /// The card's rows as (name, shown amount), in their order on screen.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> CardRows() const {
        // Read from the layout's children, whose order is the order of the card. Rows awaiting
        // destruction are still children and are left out, or a refresh would seem to double the
        // card.
        std::vector<std::pair<std::string, std::string>> rows;
        engine::SceneObject* layout = ObjectOf(Needs().Panel->ItemLayout);
        for (int i = 0; i < layout->ChildCount(); ++i)
            if (auto* row = layout->Child(i)->GetComponent<SimpleItemElement>();
                row && !row->GetObject().IsDestroyRequested())
                rows.emplace_back(row->ItemName->GetText(), row->ItemAmount->GetText());
        return rows;
    }
    // The card is hidden by fading: 0 when nothing is shown, 1 when it is.
    [[nodiscard]] float CardAlpha() const { return Needs().Panel->GetComponent<engine::GroupFade>()->alpha; }
};

TEST_F(SampleSceneTest, HoldingOnTheBoxOpensTheStorageOnceAndTheBuilderAsWell) {
    // Counts the show events, because a press held for three frames must open the screen once and
    // not once per frame.
    int shows = 0;
    controller->StorageUI->OnShowEvent.AddListener([&] { ++shows; });
    h.Press(ScreenOf(controller->TestStorage.Get()));
    h.Step(3);
    EXPECT_TRUE(controller->StorageUI->GetObject().ActiveSelf());
    EXPECT_TRUE(controller->StorageUI->IsVisible);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(controller->StorageUI->InventoryElements().empty());
    // The pointer is still down while it moves, so the builder opens from the same hold, without a
    // second press.
    h.MoveTo(ScreenOf(controller->TestBuilder.Get()));
    h.Step();
    EXPECT_TRUE(controller->BuilderUI->IsVisible);
    EXPECT_FALSE(controller->BuilderUI->PossibleItems()->empty());
    h.Release();
    h.Step();

    // Hiding one screen must leave the other open, as the two are checked separately.
    controller->StorageUI->Hide();
    EXPECT_FALSE(controller->StorageUI->GetObject().ActiveSelf());
    EXPECT_TRUE(controller->BuilderUI->GetObject().ActiveSelf());
    for (const auto& p : h.log.Problems()) ADD_FAILURE() << p;
}

TEST_F(SampleSceneTest, PressingOnEmptyGroundOpensNothing) {
    // A point midway across the 1280 wide screen that lies on neither the box nor the builder.
    h.Press({640, 100});
    h.Step(2);
    EXPECT_FALSE(controller->StorageUI->GetObject().ActiveSelf());
    EXPECT_FALSE(controller->BuilderUI->GetObject().ActiveSelf());
}

TEST_F(SampleSceneTest, HoldingOnAScreenOverTheBoxOpensNothingBehindIt) {
    TapOn(BarButton("Builder"));
    const engine::Vec2 box = ScreenOf(controller->TestStorage.Get());
    // Guards the premise of the test: if the screen did not lie over the box, the press below
    // would prove nothing about blocking.
    ASSERT_TRUE(RectOf(controller->BuilderUI->GetObject()).Contains(box)) << "the builder screen lies over the box";
    h.Press(box);
    h.Step(3);
    h.Release();
    h.Step();
    EXPECT_FALSE(controller->StorageUI->GetObject().ActiveSelf());
    EXPECT_TRUE(controller->BuilderUI->IsVisible);
}

TEST_F(SampleSceneTest, TheGridPanelShowsThePlayersStacks) {
    auto* grid = h.engine.FindComponent<GridInventoryPanel>(true);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CurrentInventory(), controller->PlayerInventory.Get());
    // One grid entry per stack. The previous check makes sure both counts belong to the same
    // inventory.
    EXPECT_EQ(grid->ItemInstances().size(), controller->PlayerInventory->Items().size());
}

TEST_F(SampleSceneTest, WithTheInventoryPanelOutEveryScreenButtonAndTheDetailsStayInTheClear) {
    // The panel is opened before either screen and stays open through both cases, so each screen
    // is tried beside it.
    TapOn(BarButton("Inventory"));
    ASSERT_TRUE(Grid().GetObject().ActiveInHierarchy());
    const engine::Rect panel = RectOf(Grid().GetObject());
    struct Case {
        const char* bar;
        engine::SceneObject* screen;
        std::vector<const char*> buttons;
    };
    // Names with a slash are paths below the screen, which tells the inventory side's move buttons
    // apart from others of the same name.
    for (const Case& c : {Case{"Storage",
                               &controller->StorageUI->GetObject(),
                               {"Close", "InventoryButtons/MoveOne", "InventoryButtons/MoveAll"}},
                          Case{"Builder", &controller->BuilderUI->GetObject(), {"Close", "Less", "More", "Craft"}}}) {
        SCOPED_TRACE(c.bar);
        TapOn(BarButton(c.bar));
        ASSERT_TRUE(c.screen->ActiveInHierarchy());
        if (c.screen == &controller->StorageUI->GetObject())  // the inventory side's buttons show with a selection
            controller->StorageUI->ChangeInventoryElement(controller->StorageUI->InventoryElements().front().Get());
        h.Step();
        EXPECT_FALSE(Overlaps(RectOf(*c.screen->Find("Details")), panel)) << "the panel covers the details";
        for (const char* name : c.buttons) {
            const engine::SceneObject* button = c.screen->Find(name);
            ASSERT_NE(button, nullptr) << name;
            // Asks the UI what a tap at the button's centre would reach. That may be a label or
            // picture inside the button, so the hit is accepted when it lies anywhere within it.
            const engine::Graphic* hit = engine::InstallUi(h.engine).HitTest(RectOf(*button).Center());
            EXPECT_TRUE(hit && Within(&hit->GetObject(), button)) << name << " is covered";
        }
        // Also clears the way for the next case, whose buttons would otherwise be tested with this
        // screen still open.
        TapOn(*c.screen->Find("Close"));
        EXPECT_FALSE(c.screen->ActiveSelf()) << "its close button closes it";
    }
}

TEST_F(SampleSceneTest, EveryItemTheSampleShowsHasAPicture) {
    controller->ShowStorage();
    h.Step();
    std::vector<InventoryItem*> shown;
    // The grid gives the player's stacks and the storage rows give the box's, so both sides of the
    // sample are covered in one list.
    for (const auto& row : Grid().ItemInstances()) shown.push_back(row->AssignedItem());
    for (const auto& row : controller->StorageUI->StorageElements()) shown.push_back(row->Item);
    ASSERT_FALSE(shown.empty());
    for (const InventoryItem* item : shown) ExpectPicture(item->Icon(), item->ItemName());
}

TEST_F(SampleSceneTest, EveryWorldSpriteTheSampleDrawsHasAPicture) {
    std::vector<const engine::SpriteRenderer*> drawn;
    // Inactive or disabled renderers draw nothing and are left out, so a picture is asked for just
    // what can be seen.
    for (const engine::SceneObject* o : h.engine.AllObjects())
        if (const auto* sprite = o->GetComponent<engine::SpriteRenderer>(); sprite && sprite->IsActiveAndEnabled())
            drawn.push_back(sprite);
    // Without a lower bound an empty scene would pass, as the loop below would have nothing to
    // check.
    ASSERT_GE(drawn.size(), 3u) << "the ground, the box and the builder";
    for (const engine::SpriteRenderer* sprite : drawn) ExpectPicture(sprite->sprite, sprite->GetObject().GetName());
    // The two pointers have different types, and the casts to their common base let them share one
    // list. Each one's own renderer must be among those collected, so a box or builder that is not
    // drawn fails here.
    for (const engine::Component* placed : {static_cast<const engine::Component*>(controller->TestStorage.Get()),
                                            static_cast<const engine::Component*>(controller->TestBuilder.Get())})
        EXPECT_NE(std::ranges::find(drawn, placed->GetObject().GetComponent<engine::SpriteRenderer>()), drawn.end())
            << placed->GetObject().GetName() << " is not drawn as a world sprite";
}

TEST_F(SampleSceneTest, TheDetailsShowWhatIsSelectedAndNothingOnceItWasMovedAwayOrTheScreenReopened) {
    TapOn(BarButton("Builder"));
    BuilderHUD& builder = *controller->BuilderUI;
    const DetailedItemElement& built = *builder.ItemDetails;
    for (const auto& row : *builder.PossibleItems()) {
        TapOn(row->GetObject());
        EXPECT_EQ(built.ItemNameText->GetText(), row->Item->ItemName());
        EXPECT_EQ(built.ItemDescriptionText->GetText(), row->Item->Description());
        // One description is pinned to its literal text. The comparison above would also hold if
        // the label and the item were both empty.
        if (row->Item->ItemName() == "Fence") {
            EXPECT_EQ(built.ItemDescriptionText->GetText(), "Posts and rails that mark out a field's edge.");
        }
    }
    TapOn(*builder.GetObject().Find("Close"));

    TapOn(BarButton("Storage"));
    StorageHUD& storage = *controller->StorageUI;
    DetailedItemElement& details = *storage.ItemDetails;
    ItemElement* gem = nullptr;
    for (const auto& row : storage.InventoryElements())
        if (row->Item->ItemName() == "Test Gem") gem = row.Get();
    ASSERT_NE(gem, nullptr);
    TapOn(gem->GetObject());
    EXPECT_EQ(details.AssignedGroup()->alpha, 1);
    EXPECT_EQ(details.ItemNameText->GetText(), "Test Gem");
    // Moving the whole stack takes the selected row off the inventory side, so the details and
    // that side's buttons must both fade out.
    TapOn(*storage.GetObject().Find("InventoryButtons/MoveAll"));
    h.Step();
    EXPECT_EQ(details.AssignedGroup()->alpha, 0) << "the gem went to the box";
    EXPECT_EQ(storage.InventoryButtonGroup->alpha, 0);

    // Picked again on the box's side, then the screen closed and opened: nothing is selected, nothing detailed.
    for (const auto& row : storage.StorageElements())
        if (row->Item->ItemName() == "Test Gem") gem = row.Get();
    TapOn(gem->GetObject());
    EXPECT_EQ(details.AssignedGroup()->alpha, 1);
    TapOn(*storage.GetObject().Find("Close"));
    TapOn(BarButton("Storage"));
    EXPECT_EQ(details.AssignedGroup()->alpha, 0);
    for (const auto& p : h.log.Problems()) ADD_FAILURE() << p;
}

// The card above the workbench follows the pick on the builder screen: one row per requirement, what the bag and the
// shared storage hold together against what one build takes, red while short.
TEST_F(SampleSceneTest, TheNeedsCardShowsWhatThePickedCraftableTakesAgainstTheBagAndTheStorage) {
    // The card belongs to a pick and not to the screen, so it is hidden before the builder has
    // been used.
    EXPECT_EQ(CardAlpha(), 0) << "nothing picked yet";
    TapOn(BarButton("Builder"));
    BuilderHUD& builder = *controller->BuilderUI;
    InventoryController& bag = *controller->PlayerInventory;
    const engine::SceneObject& bench = controller->TestBuilder->GetObject();
    for (const char* name : {"Fence", "Scarecrow", "Stone Path"}) {
        SCOPED_TRACE(name);
        ItemElement& row = Craftable(name);
        TapOn(row.GetObject());
        ASSERT_EQ(Needs().ShownItem(), row.Item);
        EXPECT_EQ(CardAlpha(), 1);
        EXPECT_EQ(Needs().Title->GetText(), std::string(name) + " needs");
        // Worked out from the live amounts, so the starting goods are not repeated here. For the
        // path, 10 stones in the bag and 5 in the box against 2 needed give "15/2".
        std::vector<std::pair<std::string, std::string>> expected;
        for (const auto& need : row.Item->CraftingReqirements())
            expected.emplace_back(need.Item->ItemName(),
                                  std::to_string(bag.GetItemAmount(need.Item) + Shared().GetItemAmount(need.Item)) +
                                      "/" + std::to_string(need.Amount));
        EXPECT_EQ(CardRows(), expected);

        // Beside the bench, wholly on screen, and clear of the builder screen and the button bar.
        const engine::Rect card = RectOf(Needs().Panel->GetObject());
        // A point one world unit above the bench's position. Screen y grows upwards, so the card's
        // y is its lower edge, allowed from 1 below this point to 30 above it.
        const engine::Vec2 top =
            engine::Camera::Main()->WorldToScreenPoint(bench.Position() + engine::Vec3{0, 1, 0}).XY();
        EXPECT_GE(card.y, top.y - 1) << "above the bench";
        EXPECT_LE(card.y, top.y + 30) << "next to it";
        // The bench's point must fall between the card's left and right edges, so the card stands
        // over the bench and not off to one side.
        EXPECT_TRUE(card.x < top.x && top.x < card.x + card.width);
        EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.x + card.width <= 1280 && card.y + card.height <= 720);
        EXPECT_FALSE(Overlaps(card, RectOf(builder.GetObject())));
        for (const char* button : {"Storage", "Builder", "Inventory"})
            EXPECT_FALSE(Overlaps(card, RectOf(BarButton(button))));
    }

    // The stone runs short: the row reads what is left, in the builder's "cannot craft" colour.
    InventoryItem* stone = KaddoController::GetItem("Stone");
    // Empties the bag of stone and leaves one in the storage: 0 + 1 against the 2 a path takes,
    // hence "1/2" below.
    bag.RemoveItem(stone, bag.GetItemAmount(stone));
    Shared().RemoveItem(stone, Shared().GetItemAmount(stone) - 1);
    // Both removals bypass the screens, so the card gets a frame to catch up before it is read.
    h.Step();
    EXPECT_EQ(CardRows(), (std::vector<std::pair<std::string, std::string>>{{"Stone", "1/2"}}));
    engine::SceneObject* layout = ObjectOf(Needs().Panel->ItemLayout);
    // Stone is the card's one live row. Taking the last child passes over older rows that may
    // still be waiting ahead of it to be destroyed.
    EXPECT_EQ(layout->Child(layout->ChildCount() - 1)->GetComponent<SimpleItemElement>()->ItemAmount->color,
              builder.CannotCraftColor);

    // Closed, the bench still shows what it is set to make; opened again, nothing is picked and the card goes.
    TapOn(*builder.GetObject().Find("Close"));
    EXPECT_EQ(CardAlpha(), 1);
    TapOn(BarButton("Builder"));
    h.Step();
    EXPECT_EQ(CardAlpha(), 0);
    // The anchor must be dropped along with the fade, or the hidden panel would go on following
    // the bench.
    EXPECT_EQ(Needs().Panel->CurrentAnchor(), nullptr);
    for (const auto& p : h.log.Problems()) ADD_FAILURE() << p;
}

// What the player stores in the box is the global storage: the workbench counts it and pays from it first, and it
// is still there when the scene is loaded again, with no second helping of the starting goods.
TEST_F(SampleSceneTest, WhatTheBoxHoldsPaysForBuildsAndOutlivesTheScene) {
    InventoryItem* stone = KaddoController::GetItem("Stone");
    // The amounts below rest on these two facts: the box shows the shared storage, and the bench
    // is set to use it.
    ASSERT_EQ(controller->TestStorage->Inventory(), &Shared());
    ASSERT_TRUE(controller->TestBuilder->UseGlobalStorage());
    TapOn(BarButton("Storage"));
    StorageHUD& storage = *controller->StorageUI;
    TapOn(RowOf(storage.InventoryElements(), "Stone")->GetObject());
    TapOn(*storage.GetObject().Find("InventoryButtons/MoveAll"));
    EXPECT_EQ(controller->PlayerInventory->GetItemAmount(stone), 0);
    // The bag's 10 stones join the 5 already in the box.
    EXPECT_EQ(Shared().GetItemAmount(stone), 15);
    TapOn(*storage.GetObject().Find("Close"));

    TapOn(BarButton("Builder"));
    BuilderHUD& builder = *controller->BuilderUI;
    ItemElement& path = Craftable("Stone Path");
    EXPECT_EQ(path.CurrentColor(), builder.CanCraftColor) << "the bag holds no stone, the box does";
    TapOn(path.GetObject());
    EXPECT_EQ(CardRows(), (std::vector<std::pair<std::string, std::string>>{{"Stone", "15/2"}}));
    TapOn(*builder.GetObject().Find("Craft"));
    EXPECT_EQ(builder.BuildElements().size(), 1u);
    // One build takes 2 stones, 15 - 2 = 13. The bag has none, so the price can come from nowhere
    // but the box, and the card follows.
    EXPECT_EQ(Shared().GetItemAmount(stone), 13);
    EXPECT_EQ(CardRows(), (std::vector<std::pair<std::string, std::string>>{{"Stone", "13/2"}}));

    ASSERT_TRUE(h.engine.LoadSceneNow("KaddoSample"));
    h.Step();
    // Loading replaces the scene, so the controller has to be found again. The storage, builder
    // and path references above belong to the old scene and are not used past this point, while
    // the stone item still is.
    controller = h.engine.FindComponent<KaddoExampleWorldController>();
    TapOn(BarButton("Storage"));
    std::vector<std::pair<std::string, int>> stored;
    for (const auto& row : controller->StorageUI->StorageElements())
        stored.emplace_back(row->Item->ItemName(), row->Amount);
    // Stone stays at the 13 left after the build. A second helping of the starting goods would
    // make it 18.
    EXPECT_EQ(stored, (std::vector<std::pair<std::string, int>>{{"Test Relic", 2}, {"Stone", 13}}));
    EXPECT_EQ(controller->PlayerInventory->GetItemAmount(stone), 10) << "the bag starts afresh";
    for (const auto& p : h.log.Problems()) ADD_FAILURE() << p;
}

// With the storage screen open under the builder screen, a build paid from the box and its item collected into the
// bag both show in the storage screen's columns once the builder closes.
TEST_F(SampleSceneTest, TheStorageScreenUnderTheBuilderShowsWhatTheBuilderTookAndGave) {
    TapOn(BarButton("Storage"));
    StorageHUD& storage = *controller->StorageUI;
    // Picked before the builder opens, so the end of the test can tell whether the selection lived
    // through the changes made in between.
    TapOn(RowOf(storage.StorageElements(), "Test Relic")->GetObject());
    TapOn(BarButton("Builder"));
    BuilderHUD& builder = *controller->BuilderUI;
    ItemElement& path = Craftable("Stone Path");
    TapOn(path.GetObject());
    for (int i = 0; i < 3; ++i)
        TapOn(*builder.GetObject().Find("Craft"));  // the box's 5 stones pay 4, the bag the rest
    // One second more than a single build takes, enough to finish the first of the three.
    h.AdvanceSeconds(path.Item->BuildTime() + 1);
    h.Step();
    // Just the first build is collected, which is why one Stone Path reaches the bag although
    // three were ordered.
    TapOn(builder.BuildElements().front()->CompleteButton->GetObject());
    TapOn(*builder.GetObject().Find("Close"));
    ASSERT_TRUE(storage.IsVisible);

    // Reads a column as names and amounts without the rows awaiting destruction, so replaced rows
    // do not show up twice.
    auto column = [](const std::vector<engine::Handle<ItemElement>>& rows) {
        std::vector<std::pair<std::string, int>> shown;
        for (const auto& row : rows)
            if (row && !row->GetObject().IsDestroyRequested()) shown.emplace_back(row->Item->ItemName(), row->Amount);
        return shown;
    };
    // Three builds take 6 stones. The box's 5 are used up, so its stone row is gone, and 1 comes
    // from the bag's 10, which leaves the 9 below.
    EXPECT_EQ(column(storage.StorageElements()), (std::vector<std::pair<std::string, int>>{{"Test Relic", 2}}));
    EXPECT_EQ(column(storage.InventoryElements()),
              (std::vector<std::pair<std::string, int>>{
                  {"Wood", 20}, {"Stone", 9}, {"Fiber", 12}, {"Test Gem", 3}, {"Stone Path", 1}}));
    // Compares the row objects themselves: the selection must point at the row now in the column,
    // not at one that a refresh has replaced.
    EXPECT_EQ(storage.CurrentElement(), RowOf(storage.StorageElements(), "Test Relic")) << "the pick stays";

    // Taking the picked stack away behind the screen's back takes the pick with it.
    Shared().RemoveItem(RowOf(storage.StorageElements(), "Test Relic")->Item, 2);
    // The stack was taken straight out of the inventory, so the screen needs frames to notice and
    // to drop the row, the selection and the details.
    h.Step(2);
    EXPECT_TRUE(column(storage.StorageElements()).empty());
    EXPECT_EQ(storage.CurrentElement(), nullptr);
    EXPECT_EQ(storage.ItemDetails->AssignedGroup()->alpha, 0);
    for (const auto& p : h.log.Problems()) ADD_FAILURE() << p;
}

// A finished build's row keeps its name, icon and bar in view beside the complete button, which takes its item.
TEST_F(SampleSceneTest, AFinishedBuildsCompleteButtonCoversNothingOfItsRow) {
    TapOn(BarButton("Builder"));
    BuilderHUD& builder = *controller->BuilderUI;
    TapOn(Craftable("Scarecrow").GetObject());
    TapOn(*builder.GetObject().Find("Craft"));
    // Moves time one second past the build time, so that the build is finished and its complete
    // button is showing.
    h.AdvanceSeconds(Craftable("Scarecrow").Item->BuildTime() + 1);
    h.Step();
    // Stops the test here if there is no build, as front() on an empty list is undefined.
    ASSERT_EQ(builder.BuildElements().size(), 1u);
    BuilderElement& row = *builder.BuildElements().front();
    // The button has to be showing, or its rectangle would say nothing about the finished row a
    // player sees.
    ASSERT_TRUE(row.CompleteButton->GetObject().ActiveSelf());
    const engine::Rect box = RectOf(row.GetObject());
    const engine::Rect button = RectOf(row.CompleteButton->GetObject());
    const std::vector<std::pair<const char*, const engine::SceneObject*>> parts{
        {"name", &row.NameText->GetObject()},
        {"icon", &row.IconImage->GetObject()},
        {"amount", &row.AmountText->GetObject()},
        {"progress", &row.ProgressImage->GetObject()}};
    // Edges count as inside, so a part flush with the row's border passes.
    auto inside = [&](const engine::Rect& r) {
        return r.x >= box.x && r.y >= box.y && r.x + r.width <= box.x + box.width &&
               r.y + r.height <= box.y + box.height;
    };
    EXPECT_TRUE(inside(button));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::Rect part = RectOf(*parts[i].second);
        EXPECT_TRUE(inside(part)) << parts[i].first;
        EXPECT_FALSE(Overlaps(part, button)) << "the button covers the " << parts[i].first;
        // Starting at i + 1 compares each pair once and no part with itself: four parts give 3 + 2
        // + 1 = 6 pairs.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlaps(part, RectOf(*parts[j].second))) << parts[i].first << " and " << parts[j].first;
    }
    // Tapped last, because collecting the item removes the build and the row reference must not be
    // used afterwards.
    TapOn(row.CompleteButton->GetObject());
    EXPECT_EQ(controller->PlayerInventory->GetItemAmount(Craftable("Scarecrow").Item), 1);
    EXPECT_TRUE(builder.BuildElements().empty());
}

}  // namespace
}  // namespace Torvane::Kaddo::testing
