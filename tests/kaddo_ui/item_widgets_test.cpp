// The item widgets: amount texts, renaming, template errors, highlight isolation, the details card and the
// needed-items panel's position.
#include "kaddo_ui/item_widgets.h"

#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "fixture.h"
#include "kaddo/framework_texts.h"
#include "kaddo/kaddo_error.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo::testing {
namespace {

using WidgetTest = ScreenTest;

// Builds item rows, a details card and a needed-items panel on the headless harness and compares
// their texts, object names, child counts and log lines with fixed expectations. Row tests create
// what they need themselves, while the card and panel tests wire their objects in SetUp and then
// call the component directly. Destroyed objects leave after a step, so child counts that depend
// on a removal are read after one. Log comparisons take in the whole list, which is why the log is
// cleared between the phases of a test.
TEST_F(WidgetTest, ItemRowAmountTextFollowsTheDisplaySwitch) {
    struct Case {
        bool display;
        int amount;
        const char* shown;
    };
    // With the switch off the text stays empty whatever the amount. With it on, zero reads "None"
    // and other amounts, -2 included, are the number followed by "x".
    for (const Case c : {Case{false, 0, ""},
                         {false, 3, ""},
                         {false, 12, ""},
                         {false, -2, ""},
                         {true, 0, "None"},
                         {true, 3, "3x"},
                         {true, 12, "12x"},
                         {true, -2, "-2x"}}) {
        ItemElement* row = ItemElement::Create(&wood, c.amount);
        row->DisplayAmount(c.display);
        EXPECT_EQ(row->AmountText->GetText(), c.shown) << c.display << " " << c.amount;
        EXPECT_EQ(row->NameText->GetText(), "Wood");
        // The extra parentheses keep the commas of the braced colour from being read as further
        // macro arguments. Name and colour are expected to be the same in all cases, so neither
        // may depend on the amount or the switch.
        EXPECT_EQ(row->CurrentColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    }
}

TEST_F(WidgetTest, SmallRowShowsAmountsAboveOneAndTakesTheAssetName) {
    engine::SceneObject* parent = h.engine.CreateObject("Parent");
    struct Case {
        int amount;
        const char* shown;
    };
    // Blank is for 0 and 1 alone: -1 still reads "-1x", and 1000 is written without a thousands
    // separator.
    for (const Case c : {Case{0, ""}, {1, ""}, {2, "2x"}, {-1, "-1x"}, {1000, "1000x"}}) {
        SimpleItemElement* row = SimpleItemElement::Spawn(SimpleItemElement::SimpleItemPrefab(), parent);
        ASSERT_NE(row, nullptr);
        row->SetElement(&plank, c.amount, false);
        EXPECT_EQ(row->ItemAmount->GetText(), c.shown) << c.amount;
        // The object is renamed with the asset name, "PlankAsset", behind the prefix, not with the
        // name a player reads.
        EXPECT_EQ(row->GetObject().GetName(), "ItemInstance_PlankAsset");
        EXPECT_EQ(row->AssignedItem(), &plank);
    }
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(WidgetTest, SmallRowWithoutItemOrLabelsSkipsOnlyThoseSteps) {
    SimpleItemElement* row = SimpleItemElement::Spawn(SimpleItemElement::SimpleItemPrefab(), nullptr);
    // Kept as a copy, so the name before the call can be compared with the name after it.
    const std::string name = row->GetObject().GetName();
    // With no item the call logs one line and leaves both the object's name and the assigned item
    // as they were.
    row->SetElement(nullptr, 4, true);
    EXPECT_EQ(Infos(), Lines{std::string(texts::IsNotNullUnlabelled)});
    EXPECT_EQ(row->GetObject().GetName(), name);
    EXPECT_EQ(row->AssignedItem(), nullptr);

    h.log.Clear();
    // Here the label goes but the item is given. The step completes the destruction before
    // SetElement looks for the label.
    h.engine.Destroy(&row->ItemName->GetObject());
    h.Step();
    row->SetElement(&wood, 4, true);
    EXPECT_EQ(Infos(), Lines{texts::IsNotNullFailed(ui_texts::SimpleTextLabel)});
    // The amount is still written and the size still forced, so a lost name label costs no more
    // than the name.
    EXPECT_EQ(row->ItemAmount->GetText(), "4x");
    EXPECT_TRUE(row->ForceSize());
}

TEST_F(WidgetTest, MissingTemplatesRaiseTheirErrorsAndMakeNoRow) {
    engine::SceneObject* parent = h.engine.CreateObject("Parent");
    // Turns a thrown KaddoError into its text. A call that does not throw yields "no error", which
    // then fails the comparison and shows up in its message.
    auto message = [](auto&& f) {
        try {
            f();
        } catch (const KaddoError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { (void)ItemElement::Create(nullptr, &wood, 1, parent); }), ui_texts::ItemPrefabMissing);
    // A prefab that builds an object without an ItemElement on it. It must give the same error as
    // having no prefab registered at all, which is tried after Clear.
    engine::Prefab notARow{"Plain", [](engine::SceneObject&) {}};
    engine::AssetDatabase::Current().Prefabs().Register("ItemElement", notARow);
    EXPECT_EQ(message([&] { (void)ItemElement::Create(&wood, 1, parent); }), ui_texts::ItemTemplateMissing);
    engine::AssetDatabase::Current().Prefabs().Clear();
    EXPECT_EQ(message([&] { (void)ItemElement::Create(&wood, 1, parent); }), ui_texts::ItemTemplateMissing);
    // The step lets anything marked for destruction go first, so a count of zero means the failed
    // calls left nothing under the parent.
    h.Step();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(WidgetTest, HighlightIsEachRowsOwnAndRedrawsThePattern) {
    engine::SceneObject* parent = h.engine.CreateObject("Parent");
    ItemElement* first = ItemElement::Create(&wood, 1, parent);
    ItemElement* second = ItemElement::Create(&stone, 1, parent);
    // The -1 differs from both expected values, 0 and 1, so a value that was never set cannot pass
    // for an unlit row.
    auto active = [](ItemElement* row) { return MaterialOf(row->HighlightImage)->GetFloat(ui_texts::ActiveValue, -1); };
    auto pattern = [](ItemElement* row) {
        return MaterialOf(row->HighlightImage)->GetVector(ui_texts::RandomizerValue);
    };

    // Only the first row is lit. If the rows shared one material, the second would read 1 as well
    // and would carry a pattern value.
    first->AddHighlight();
    EXPECT_EQ(active(first), 1);
    EXPECT_EQ(active(second), 0);
    EXPECT_FALSE(MaterialOf(second->HighlightImage)->HasValue(ui_texts::RandomizerValue));
    const engine::Vec4 p = pattern(first);
    // Both parts are whole numbers from -300 up to 299. The cast to int and back finds fractions:
    // 12.5 would come back as 12 and fail.
    for (float v : {p.x, p.y}) {
        EXPECT_GE(v, -300);
        EXPECT_LT(v, 300);
        EXPECT_EQ(v, static_cast<float>(static_cast<int>(v)));
    }
    EXPECT_EQ(p.z, 0);
    first->RemoveHighlight();
    EXPECT_EQ(active(first), 0);
}

TEST_F(WidgetTest, ClickingARowRaisesItsEventWithItself) {
    ItemElement* row = ItemElement::Create(&wood, 1);
    // Starts as null, so the comparison below also fails when the event is never raised.
    ItemElement* heard = nullptr;
    row->OnInteractEvent.AddListener([&](ItemElement* r) { heard = r; });
    row->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(heard, row);
}

// Wires a card by hand with name, maximum and craftable labels and a requirement group. No
// description label is assigned, so these tests also run DisplayDetails without one.
class DetailsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        h.Build([&](engine::Engine& e) {
            engine::SceneObject* card = e.CreateObject("Card");
            details = card->AddComponent<DetailedItemElement>();
            details->ItemNameText = e.CreateObject("Name", card)->AddComponent<engine::Text>();
            details->ItemAmountText = e.CreateObject("Max", card)->AddComponent<engine::Text>();
            details->CraftableText = e.CreateObject("Craftable", card)->AddComponent<engine::Text>();
            group = e.CreateObject("Group", card);
            group->AddComponent<engine::RectTransform>();
            details->CraftingRequirementGroup = group->AddComponent<engine::VerticalLayoutGroup>();
            details->SimpleItemPrefab = SimpleItemElement::SimpleItemPrefab();
        });
        h.Step();
    }
    DetailedItemElement* details = nullptr;
    engine::SceneObject* group = nullptr;
};

TEST_F(DetailsTest, ShowsCraftableItemsWithRequirementsAndClearsThemForOthers) {
    // The card starts invisible, before any item has been shown.
    EXPECT_EQ(details->AssignedGroup()->alpha, 0);
    details->DisplayDetails(&wall);
    EXPECT_EQ(details->ItemNameText->GetText(), "Wall");
    EXPECT_EQ(details->ItemAmountText->GetText(), "Maximum: 10");
    EXPECT_EQ(details->CraftableText->GetText(), "Craftable");
    EXPECT_EQ(details->CraftableText->color, DetailedItemElement::CraftableColor);
    ASSERT_EQ(group->ChildCount(), 2);
    EXPECT_EQ(group->Child(1)->GetComponent<SimpleItemElement>()->ItemAmount->GetText(), "3x");
    EXPECT_EQ(details->AssignedGroup()->alpha, 1);

    // Going from a craftable item to a plain one must remove the wall's two rows. They are counted
    // after a step, because destroyed rows remain children until then.
    details->DisplayDetails(&wood);
    EXPECT_EQ(details->CraftableText->GetText(), "Not Craftable");
    EXPECT_EQ(details->CraftableText->color, DetailedItemElement::NotCraftableColor);
    h.Step();
    EXPECT_EQ(group->ChildCount(), 0);

    // A null item changes nothing: the name still reads "Wood". Hiding the card takes the separate
    // HideDetails call.
    details->DisplayDetails(nullptr);
    EXPECT_EQ(details->ItemNameText->GetText(), "Wood");
    details->HideDetails();
    EXPECT_EQ(details->AssignedGroup()->alpha, 0);
}

TEST_F(DetailsTest, AnEmptyRequirementEntryMakesNoRow) {
    // The gap sits in the middle, so skipping it must not end the loop: wood becomes child 0 and
    // stone, the third entry, child 1.
    InventoryItem gate{{.ItemName = "Gate",
                        .CraftingRequirements = {{&wood, 1}, {nullptr, 3}, {&stone, 2}},
                        .Craftable = true,
                        .MaxAmount = 1}};
    details->DisplayDetails(&gate);
    ASSERT_EQ(group->ChildCount(), 2);
    EXPECT_EQ(group->Child(0)->GetName(), "ItemInstance_WoodAsset");
    EXPECT_EQ(group->Child(1)->GetName(), "ItemInstance_StoneAsset");
    EXPECT_TRUE(h.log.Entries().empty());
}

TEST_F(DetailsTest, WithoutAGroupLogsItsLabelAndKeepsTheOldRows) {
    details->DisplayDetails(&plank);
    // Destroys the layout component and not its object, so the group stays alive and its rows can
    // still be counted.
    h.engine.Destroy(details->CraftingRequirementGroup.Get());
    h.Step();
    h.log.Clear();
    details->DisplayDetails(&wall);
    EXPECT_EQ(Infos(), Lines{texts::IsNotNullFailed(ui_texts::RequirementGroupLabel)});
    h.Step();
    // The one row is the plank's. The wall would have brought two.
    EXPECT_EQ(group->ChildCount(), 1);
}

// Leaves the camera and the canvas scaler out of SetUp, so tests can run the panel without them
// and add them when wanted through AddCameraAndScaler.
class NeededItemsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        h.Build([&](engine::Engine& e) {
            panel = e.CreateObject("Panel")->AddComponent<NeededItemsElement>();
            layout = e.CreateObject("Layout");
            layout->AddComponent<engine::RectTransform>();
            panel->ItemLayout = layout->AddComponent<engine::VerticalLayoutGroup>();
            anchor = e.CreateObject("Anchor");
            anchor->localPosition = {2, 1, 0};
        });
    }
    void AddCameraAndScaler(engine::Vec2 reference) {
        camera = h.engine.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->GetObject().localPosition = {0, 0, -10};
        h.engine.CreateObject("Canvas")->AddComponent<engine::CanvasScaler>()->referenceResolution = reference;
    }
    NeededItemsElement* panel = nullptr;
    engine::SceneObject* layout = nullptr;
    engine::SceneObject* anchor = nullptr;
    engine::Camera* camera = nullptr;
    InventoryItemAmountList list{{{&wood, 2}, {&stone, 1}}};
};

TEST_F(NeededItemsTest, FollowsItsAnchorScaledToTheReferenceAndParksWithoutOne) {
    h.engine.Screen() = {1080, 1920};
    AddCameraAndScaler({540, 960});
    h.Step();
    // No anchor has been given yet, so the panel is parked even though a camera exists.
    EXPECT_EQ(panel->AssignedRectTransform()->AnchoredPosition(), NeededItemsElement::ParkedPosition);
    panel->ShowPanel(anchor, &list);
    h.Step();
    const engine::Vec3 screen = camera->WorldToScreenPoint(anchor->Position());
    const engine::Vec3 at = panel->AssignedRectTransform()->AnchoredPosition3D();
    // The scale is reference over screen, 540/1080 and 960/1920, both 0.5: a point at x 600 lands
    // at 300. The depth z is passed on unscaled.
    EXPECT_FLOAT_EQ(at.x, screen.x * 0.5f);
    EXPECT_FLOAT_EQ(at.y, screen.y * 0.5f);
    EXPECT_FLOAT_EQ(at.z, screen.z);

    // Two frames leave room for the destruction itself and then for a panel update that finds the
    // anchor gone.
    h.engine.Destroy(anchor);
    h.Step();
    h.Step();
    EXPECT_EQ(panel->AssignedRectTransform()->AnchoredPosition(), NeededItemsElement::ParkedPosition);
}

TEST_F(NeededItemsTest, SkipsAFrameWithOneErrorWithoutCameraOrScreen) {
    const engine::Vec2 before = panel->AssignedRectTransform()->AnchoredPosition();
    panel->ShowPanel(anchor, &list);
    h.Step();
    EXPECT_EQ(Errors(), Lines{std::string(ui_texts::NeededItemsWithoutCamera)});
    EXPECT_EQ(panel->AssignedRectTransform()->AnchoredPosition(), before);

    AddCameraAndScaler({540, 960});
    h.engine.Screen() = {0, 0};
    h.log.Clear();
    // Called directly instead of through a step, so one update runs and one error is expected. A
    // screen of size 0 gives no usable scale, as its sides are the divisors.
    panel->UpdatePosition();
    EXPECT_EQ(Errors(), Lines{std::string(ui_texts::NeededItemsWithoutScreen)});
}

TEST_F(NeededItemsTest, AMissingListLogsAndDropsTheAnchorButKeepsTheRows) {
    panel->ShowPanel(anchor, &list);
    ASSERT_EQ(layout->ChildCount(), 2);
    EXPECT_TRUE(layout->Child(0)->GetComponent<SimpleItemElement>()->ForceSize());
    // Showing the panel with nothing keeps the current anchor, while UpdateItems without a list
    // drops it. The two calls together log one line.
    panel->ShowPanel(nullptr, nullptr);
    EXPECT_EQ(panel->CurrentAnchor(), anchor);
    panel->UpdateItems(nullptr);
    EXPECT_EQ(Infos(), Lines{std::string(ui_texts::NoNeededItemsList)});
    EXPECT_EQ(panel->CurrentAnchor(), nullptr);
    EXPECT_EQ(layout->ChildCount(), 2);
}

TEST_F(NeededItemsTest, AnEmptyEntryMakesNoRowAndNoLayoutMakesNoneAtAll) {
    const InventoryItemAmountList gapped{{{&wood, 2}, {nullptr, 5}, {&stone, 1}}};
    panel->ShowPanel(anchor, &gapped);
    ASSERT_EQ(layout->ChildCount(), 2);
    EXPECT_EQ(layout->Child(1)->GetName(), "ItemInstance_StoneAsset");
    // Read before any step, because the panel's update would report the missing camera.
    EXPECT_TRUE(h.log.Entries().empty());

    // Without its layout the rows would land at the scene's root: none is made, and that is logged.
    h.engine.Destroy(layout);
    // This step runs the panel's update with an anchor but no camera, so the log is cleared
    // afterwards to leave out that error.
    h.Step();
    h.log.Clear();
    panel->ShowPanel(anchor, &list);
    h.Step();
    // The earlier rows were children of the layout and went with it, so a row found here would be
    // one newly made without a parent.
    EXPECT_TRUE(h.engine.FindComponents<SimpleItemElement>(true).empty());
    // The order follows the calls: ShowPanel reports the missing layout, then the step's update
    // reports the missing camera.
    EXPECT_EQ(Errors(), (Lines{std::string(ui_texts::NeededItemsWithoutLayout),
                               std::string(ui_texts::NeededItemsWithoutCamera)}));
    EXPECT_EQ(panel->CurrentAnchor(), anchor);
}

}  // namespace
}  // namespace Torvane::Kaddo::testing
