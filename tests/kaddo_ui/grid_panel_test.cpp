// The grid panel kept in step with its inventories' events and dropped with its listeners, and the two layout
// helpers.
#include <gtest/gtest.h>

#include "fixture.h"
#include "kaddo_ui/grid_inventory_panel.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo::testing {
namespace {

class GridPanelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        other = h.engine.CreateObject("Other")->AddComponent<InventoryController>();
        container = h.engine.CreateObject("Rows");
        container->AddComponent<engine::RectTransform>();
        panel = h.engine.CreateObject("Panel")->AddComponent<GridInventoryPanel>();
        // The prefab and the container are assigned after the component was added, so the panel
        // may not rely on them before the first SetInventory.
        panel->InventoryElementPrefab = SimpleItemElement::SimpleItemPrefab();
        panel->InventoryElementContainer = container;
    }
    /// "object name amount" of the container's children, in sibling order.
    [[nodiscard]] Lines Rows() const {
        // Reads the scene and not the panel's own list, so rows that were destroyed still appear
        // until the frame ends. The container may hold only item rows, since the element is used
        // without a test.
        Lines out;
        for (engine::SceneObject* c : container->Children())
            out.push_back(c->GetName() + " " + c->GetComponent<SimpleItemElement>()->ItemAmount->GetText());
        return out;
    }
    InventoryController* other = nullptr;
    engine::SceneObject* container = nullptr;
    GridInventoryPanel* panel = nullptr;
};

// Rows are ordered by asset name, not by when the stacks arrived. An amount of 1 is shown as empty
// text, and adding 3 more turns it into "4x".
TEST_F(GridPanelTest, RowsFollowTheStacksSortedByAssetName) {
    panel->SetInventory(bag);
    bag->AddItem(&wood, 1);
    EXPECT_EQ(Rows(), (Lines{"ItemInstance_WoodAsset "}));
    bag->AddItem(&wood, 3);
    bag->AddItem(&stone, 2);
    bag->AddItem(&plank, 1);
    EXPECT_EQ(Rows(), (Lines{"ItemInstance_PlankAsset ", "ItemInstance_StoneAsset 2x", "ItemInstance_WoodAsset 4x"}));
    bag->RemoveItem(&stone, 2);
    // The panel's list shrinks at once, but the removed row remains a child of the container until
    // the step below.
    EXPECT_EQ(panel->ItemInstances().size(), 2u);
    h.Step();
    EXPECT_EQ(Rows(), (Lines{"ItemInstance_PlankAsset ", "ItemInstance_WoodAsset 4x"}));
}

// Setting the inventory that is already current neither refreshes nor subscribes again. A second
// listener would have made the single add refresh twice and give 3.
TEST_F(GridPanelTest, TheSameInventoryTwiceRefreshesAndListensOnce) {
    panel->SetInventory(bag);
    panel->SetInventory(bag);
    EXPECT_EQ(panel->RefreshCount(), 1);
    bag->AddItem(&wood, 1);
    EXPECT_EQ(panel->RefreshCount(), 2);
}

// Switching to another inventory leaves the listeners on the earlier one. Its event refreshes the
// panel, but from the current inventory, so the stone in the other one does not appear.
TEST_F(GridPanelTest, AnEarlierInventoryStillRefreshesTheCurrentOne) {
    panel->SetInventory(other);
    panel->SetInventory(bag);
    const int before = panel->RefreshCount();
    other->AddItem(&stone, 1);
    EXPECT_EQ(panel->RefreshCount(), before + 1);
    EXPECT_EQ(Rows(), Lines{});
}

// Both inventories were subscribed to, so both must be released when the panel goes; a listener
// left on the earlier one would call into a destroyed panel.
TEST_F(GridPanelTest, ListenersEndWithThePanel) {
    panel->SetInventory(other);
    panel->SetInventory(bag);
    h.engine.Destroy(&panel->GetObject());
    h.Step();
    bag->AddItem(&wood, 1);
    other->AddItem(&wood, 1);
    EXPECT_EQ(bag->OnAddEvent().ListenerCount(), 0u);
    EXPECT_EQ(other->OnAddEvent().ListenerCount(), 0u);
}

// Passing null changes the current inventory and logs an error but does not refresh, so the row of
// the former inventory stays visible.
TEST_F(GridPanelTest, NoInventoryAfterOneClearsItKeepsTheRowsAndLogs) {
    bag->AddItem(&wood, 2);
    panel->SetInventory(bag);
    panel->SetInventory(nullptr);
    EXPECT_EQ(panel->CurrentInventory(), nullptr);
    EXPECT_EQ(Errors(), Lines{std::string(ui_texts::GridWithoutInventory)});
    EXPECT_EQ(Rows(), Lines{"ItemInstance_WoodAsset 2x"});
}

// The alpha is 1 without children and 0 with some, and Invert swaps the two. An inactive child
// counts like an active one.
TEST_F(GridPanelTest, ShowIfNoChildrenFollowsTheWatchedChildCount) {
    struct Case {
        bool invert;
        int children;
        bool inactiveChild;
        float alpha;
    };
    for (const Case c : {Case{false, 0, false, 1},
                         {false, 1, false, 0},
                         {false, 1, true, 0},
                         {true, 0, false, 0},
                         {true, 1, false, 1},
                         {true, 1, true, 1}}) {
        engine::SceneObject* watched = h.engine.CreateObject("Watched");
        for (int i = 0; i < c.children; ++i) h.engine.CreateObject("Child", watched)->SetActive(!c.inactiveChild);
        auto* show = h.engine.CreateObject("Hint")->AddComponent<Torvane::UI::ShowIfNoChildren>();
        show->Invert = c.invert;
        show->ChechTransform = watched;
        // The alpha follows in the frame update, so the flag and the watched object can still be
        // set after the component was added.
        h.Step();
        EXPECT_EQ(show->AssignedGroup()->alpha, c.alpha) << c.invert << c.children << c.inactiveChild;
    }
}

// With ApplyMax alone the upper anchor goes to zero and the lower one keeps its value. The anchor
// is then moved to 1, 1 and must be back at zero after another step, since the reset is repeated
// and not done once at the start.
TEST_F(GridPanelTest, ResetOffsetsPinsOnlyTheChosenAnchor) {
    engine::SceneObject* o = h.engine.CreateObject("Pinned");
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.2f, 0.3f}, {0.8f, 0.9f});
    o->AddComponent<Quellin::UI::ResetOffsets>()->ApplyMax = true;
    h.Step();
    EXPECT_EQ(rect->anchorMax, (engine::Vec2{0, 0}));
    EXPECT_EQ(rect->anchorMin, (engine::Vec2{0.2f, 0.3f}));
    rect->anchorMax = {1, 1};
    h.Step();
    EXPECT_EQ(rect->anchorMax, (engine::Vec2{0, 0}));
}

}  // namespace
}  // namespace Torvane::Kaddo::testing
