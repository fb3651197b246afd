// The storage screen: rows per stack, selection and its button groups, the four moves and the rows they update,
// the delayed hiding of the details and the guards while a reference is missing.
#include "kaddo_ui/storage_hud.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "kaddo/storage_controller.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo::testing {
namespace {

// Drives a StorageHUD between two inventories: the bag inherited from ScreenTest is the player's
// side and boxInventory is the storage's side. Tests fill both before calling Show, because Show
// builds the rows. They then look up a row with Row, select it through ChangeInventoryElement or
// ChangeStorageElement, and only then move an amount, since a move acts on the current selection.
// Results are read back as text lines per column, from the amounts in the inventories, and from
// the alpha and position of the button groups.
class StorageHudTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::SceneObject* box = h.engine.CreateObject("Box");
        storage = box->AddComponent<StorageController>();
        // With the flag off, the storage side is filled from the InventoryController added to the
        // same object below, which is what lets the tests stock it through boxInventory.
        storage->UseGlobalInventory = false;
        boxInventory = box->AddComponent<InventoryController>();
        h.Build([&](engine::Engine& e) {
            hud = e.CreateObject("StorageHUD")->AddComponent<StorageHUD>();
            hud->InventoryItemContainer = Column("InventoryColumn");
            hud->StorageItemContainer = Column("StorageColumn");
            auto group = [&](const char* name) {
                engine::SceneObject* o = e.CreateObject(name);
                // A recognisable start position, so that a test can tell a group that was never
                // placed from one that a selection has moved.
                o->AddComponent<engine::RectTransform>()->SetAnchoredPosition({5, 5});
                return o->AddComponent<engine::GroupFade>();
            };
            hud->InventoryButtonGroup = group("InventoryButtons");
            hud->StorageButtonGroup = group("StorageButtons");
            hud->ItemDetails = e.CreateObject("Details")->AddComponent<DetailedItemElement>();
        });
        hud->OnShowEvent.AddListener([&] { ++shown; });
        hud->OnHideEvent.AddListener([&] { ++hidden; });
    }
    /// "name amount" per row of a column, in order.
    static Lines Column(const std::vector<engine::Handle<ItemElement>>& rows) {
        Lines out;
        // A handle whose row has been destroyed tests false and is skipped, so the text covers
        // live rows only.
        for (const auto& r : rows)
            if (r) out.push_back(r->Item->ItemName() + " " + r->AmountText->GetText());
        return out;
    }
    // Finds the first live row for an item, or null if the side has none. The pointer must not be
    // kept past a move that empties the stack, because that row is destroyed at the end of the
    // frame.
    ItemElement* Row(const std::vector<engine::Handle<ItemElement>>& rows, InventoryItem* item) {
        for (const auto& r : rows)
            if (r && r->Item == item) return r.Get();
        return nullptr;
    }
    using ScreenTest::Column;

    StorageController* storage = nullptr;
    InventoryController* boxInventory = nullptr;
    StorageHUD* hud = nullptr;
    int shown = 0, hidden = 0;
};

TEST_F(StorageHudTest, OpensWithOneRowPerVisibleStackOnEachSide) {
    bag->AddItem(&wood, 3);
    // The key goes into both inventories and is expected in neither column: it is the stack that
    // the screen does not list.
    bag->AddItem(&key, 1);
    boxInventory->AddItem(&stone, 12);
    boxInventory->AddItem(&key, 1);
    hud->Show(storage, bag);
    // A second Show on an open screen must neither double the rows nor raise the event again; the
    // second Hide below is checked the same way.
    hud->Show(storage, bag);
    EXPECT_EQ(Column(hud->InventoryElements()), (Lines{"Wood 3x"}));
    EXPECT_EQ(Column(hud->StorageElements()), (Lines{"Stone 12x"}));
    EXPECT_EQ(shown, 1);
    hud->Hide();
    hud->Hide();
    EXPECT_EQ(hidden, 1);
}

TEST_F(StorageHudTest, MovesUpdateOrAddTheRowsOnBothSides) {
    struct Case {
        const char* name;
        int held, stored;
        int move;  ///< an amount; 1000 moves all
        Lines inventory, storage;
    };
    // Asking for 5 of 3 moves 3, and the emptied row leaves the bag's column. With 30 held and 45
    // stored, asking for 10 moves only 5, because the storage's stack stops at 50, leaving 25.
    // Moving zero leaves all 4 in the bag but still adds a storage row, whose amount reads "None".
    const Case cases[] = {
        {"all of a small stack", 3, 0, 5, {}, {"Wood 3x"}},
        {"part of a stack", 5, 1, 2, {"Wood 3x"}, {"Wood 3x"}},
        {"the target takes only what fits", 30, 45, 10, {"Wood 25x"}, {"Wood 50x"}},
        {"nothing moves for zero", 4, 0, 0, {"Wood 4x"}, {"Wood None"}},
        {"move all", 7, 2, 1000, {}, {"Wood 9x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bag->Items().clear();
        boxInventory->Items().clear();
        bag->AddItem(&wood, c.held);
        // Without a stored stack the move has to add a storage row; with one it has to update the
        // row already there.
        if (c.stored) boxInventory->AddItem(&wood, c.stored);
        // Show does nothing while the screen counts as visible, so the flag is cleared by hand to
        // get fresh rows for each case without going through Hide and its delayed work.
        hud->IsVisible = false;
        hud->Show(storage, bag);
        hud->ChangeInventoryElement(Row(hud->InventoryElements(), &wood));
        if (c.move == 1000)
            hud->MoveAllInventoryItems();
        else
            hud->MoveInventoryItem(c.move);
        // Both columns are read before any frame has run, so the lists must already be right when
        // the move returns.
        EXPECT_EQ(Column(hud->InventoryElements()), c.inventory);
        EXPECT_EQ(Column(hud->StorageElements()), c.storage);
        // Lets the rows removed in this case be destroyed before the next one starts.
        h.Step();
    }
}

// A column that is missing gets no rows, each omission logged; rows at the scene's root would float off the screen.
TEST_F(StorageHudTest, AMissingColumnGetsNoRowsAndSaysSo) {
    bag->AddItem(&wood, 3);
    bag->AddItem(&stone, 2);
    boxInventory->AddItem(&stone, 4);
    for (const bool inventorySide : {true, false}) {
        SCOPED_TRACE(inventorySide ? "inventory column" : "storage column");
        // The first pass destroyed the inventory column, so the second needs a new one to have
        // only the storage column missing.
        if (!inventorySide) hud->InventoryItemContainer = Column("InventoryColumnAgain");
        auto& missing = inventorySide ? hud->InventoryItemContainer : hud->StorageItemContainer;
        h.engine.Destroy(&missing->GetObject());
        // The column has to be really gone before Show, and the log is cleared afterwards so that
        // Errors holds only what Show reports.
        h.Step();
        h.log.Clear();
        hud->IsVisible = false;
        hud->Show(storage, bag);
        const Lines lines = inventorySide ? Lines{ui_texts::StorageRowWithoutColumn(true, "Wood"),
                                                  ui_texts::StorageRowWithoutColumn(true, "Stone")}
                                          : Lines{ui_texts::StorageRowWithoutColumn(false, "Stone")};
        EXPECT_EQ(Errors(), lines);
        EXPECT_EQ(Column(hud->InventoryElements()), inventorySide ? Lines{} : (Lines{"Wood 3x", "Stone 2x"}));
        EXPECT_EQ(Column(hud->StorageElements()), inventorySide ? (Lines{"Stone 4x"}) : Lines{});
        // Counts row components in the whole engine, not in the screen's lists, so a row created
        // without a column would be found too: 1 is the storage's stone, 2 are the bag's wood and
        // stone.
        EXPECT_EQ(h.engine.FindComponents<ItemElement>(true).size(), inventorySide ? 1u : 2u);
    }
}

TEST_F(StorageHudTest, StorageMovesComeBackAtTheEndOfTheInventoryColumn) {
    bag->AddItem(&stone, 1);
    boxInventory->AddItem(&wood, 4);
    hud->Show(storage, bag);
    hud->ChangeStorageElement(Row(hud->StorageElements(), &wood));
    // One of 4 wood moves and gets a new row after the stone. The selection survives because 3
    // remain, so the next call can move those and raise the same row to 4.
    hud->MoveStorageItem(1);
    EXPECT_EQ(Column(hud->InventoryElements()), (Lines{"Stone 1x", "Wood 1x"}));
    hud->MoveAllStorageItems();
    EXPECT_EQ(Column(hud->InventoryElements()), (Lines{"Stone 1x", "Wood 4x"}));
    EXPECT_TRUE(hud->StorageElements().empty());
    // The emptied row is gone at the end of the frame; the moves then find no selection.
    h.Step();
    hud->MoveStorageItem(1);
    EXPECT_EQ(bag->GetItemAmount(&wood), 4);
}

TEST_F(StorageHudTest, MovingTheSelectedStackAwayTakesItsDetailsAndButtonsWithIt) {
    struct Case {
        const char* name;
        int move;  ///< an amount; 1000 moves all
        bool selectionStays;
    };
    // Asking for 9 of 3 empties the stack just as moving all does, so the selection ends; moving 1
    // leaves 2 and keeps it.
    for (const Case c :
         {Case{"all of it", 1000, false}, Case{"more than is held", 9, false}, Case{"part of it", 1, true}}) {
        SCOPED_TRACE(c.name);
        bag->Items().clear();
        boxInventory->Items().clear();
        bag->AddItem(&wood, 3);
        hud->IsVisible = false;
        hud->Show(storage, bag);
        hud->ChangeInventoryElement(Row(hud->InventoryElements(), &wood));
        h.Step();
        if (c.move == 1000)
            hud->MoveAllInventoryItems();
        else
            hud->MoveInventoryItem(c.move);
        // An emptied row is destroyed at the end of this frame; the checks below describe the
        // screen after that.
        h.Step();
        // A details card for a stack no longer on the selected side, and buttons that move nothing, would lie.
        EXPECT_EQ(hud->ItemDetails->AssignedGroup()->alpha, c.selectionStays ? 1 : 0);
        EXPECT_EQ(hud->InventoryButtonGroup->alpha, c.selectionStays ? 1 : 0);
        EXPECT_EQ(hud->StorageButtonGroup->alpha, 0);
        InventoryItem* selected = nullptr;
        EXPECT_EQ(hud->GetSelectedItem(selected), c.selectionStays);
    }
}

TEST_F(StorageHudTest, SelectionShowsThatSidesButtonsOnly) {
    bag->AddItem(&wood, 3);
    boxInventory->AddItem(&stone, 2);
    hud->Show(storage, bag);
    h.Step();
    EXPECT_EQ(hud->InventoryButtonGroup->alpha, 0);
    EXPECT_EQ(hud->StorageButtonGroup->alpha, 0);
    auto position = [](engine::GroupFade* g) { return engine::RectTransform::Of(g->GetObject())->AnchoredPosition(); };
    // Opening without a selection makes the groups transparent but leaves them where they were.
    EXPECT_EQ(position(hud->InventoryButtonGroup.Get()), (engine::Vec2{5, 5}));

    ItemElement* woodRow = Row(hud->InventoryElements(), &wood);
    hud->ChangeInventoryElement(woodRow);
    h.Step();
    EXPECT_EQ(hud->InventoryButtonGroup->alpha, 1);
    EXPECT_EQ(position(hud->InventoryButtonGroup.Get()), StorageHUD::ShownPosition);
    EXPECT_EQ(hud->StorageButtonGroup->alpha, 0);
    // Selecting places both groups, so the storage's buttons go to the hidden position even though
    // they were never shown.
    EXPECT_EQ(position(hud->StorageButtonGroup.Get()), StorageHUD::HiddenPosition);

    hud->ChangeStorageElement(Row(hud->StorageElements(), &stone));
    h.Step();
    // Selecting on one side also clears the highlight of the row selected on the other.
    EXPECT_EQ(MaterialOf(woodRow->HighlightImage)->GetFloat(ui_texts::ActiveValue), 0);
    EXPECT_EQ(hud->StorageButtonGroup->alpha, 1);
    EXPECT_EQ(position(hud->InventoryButtonGroup.Get()), StorageHUD::HiddenPosition);

    // Reopened, the old selection's row is gone: no buttons and no moves until a new row is picked.
    hud->Hide();
    hud->Show(storage, bag);
    h.Step();
    EXPECT_EQ(hud->StorageButtonGroup->alpha, 0);
    hud->MoveStorageItem(1);
    // The storage still holds 2 stone, so a zero here means that no selection was found, not that
    // there was nothing to move.
    EXPECT_EQ(bag->GetItemAmount(&stone), 0);
}

TEST_F(StorageHudTest, DetailsHideHalfASecondAfterClosing) {
    bag->AddItem(&wood, 3);
    hud->Show(storage, bag);
    h.Step();
    hud->ChangeInventoryElement(Row(hud->InventoryElements(), &wood));
    EXPECT_EQ(hud->ItemDetails->AssignedGroup()->alpha, 1);
    hud->Hide();
    // The two advances straddle the half second: at 0.4 s the details still show, at 0.6 s they
    // are gone.
    h.AdvanceSeconds(0.4f);
    EXPECT_EQ(hud->ItemDetails->AssignedGroup()->alpha, 1);
    h.AdvanceSeconds(0.2f);
    EXPECT_EQ(hud->ItemDetails->AssignedGroup()->alpha, 0);
}

TEST_F(StorageHudTest, ClosingByDeactivatingStopsTheDelayedHide) {
    bag->AddItem(&wood, 3);
    // The listener runs inside Hide, so the screen's object is already inactive when the half
    // second would pass. The details therefore keep alpha 1 even after a full second.
    hud->OnHideEvent.AddListener([&] { hud->GetObject().SetActive(false); });
    hud->Show(storage, bag);
    h.Step();
    hud->ChangeInventoryElement(Row(hud->InventoryElements(), &wood));
    hud->Hide();
    h.AdvanceSeconds(1);
    EXPECT_EQ(hud->ItemDetails->AssignedGroup()->alpha, 1);
}

TEST_F(StorageHudTest, ShowWithAMissingInventoryStoresItAndLaterMovesDoNothing) {
    bag->AddItem(&wood, 3);
    hud->Show(storage, bag);
    hud->ChangeInventoryElement(Row(hud->InventoryElements(), &wood));
    // Without this the second Show would count as a repeat on an open screen and never look at the
    // missing inventory.
    hud->IsVisible = false;
    h.log.Clear();
    hud->Show(storage, nullptr);
    EXPECT_EQ(Errors(), Lines{std::string(ui_texts::StorageShowWithoutTargets)});
    EXPECT_EQ(shown, 1);
    // The wood row was selected while the bag was still set, so this shows that the null inventory
    // replaced the bag: a move using the old one would leave 2 wood there.
    hud->MoveInventoryItem(1);
    hud->UpdateAmounts(&wood);
    h.Step(2);
    EXPECT_EQ(bag->GetItemAmount(&wood), 3);
    EXPECT_EQ(boxInventory->GetItemAmount(&wood), 0);
    // The one error is from Show; the later move and UpdateAmounts return without logging.
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace Torvane::Kaddo::testing
