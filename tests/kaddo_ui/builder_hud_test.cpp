// The builder screen: the amount field, crafting the typed amount, availability colours, build rows with their
// complete button, opening and closing, and the guards while a reference is missing.
#include "kaddo_ui/builder_hud.h"

#include <gtest/gtest.h>

#include "fixture.h"
#include "kaddo/builder_controller.h"
#include "kaddo/framework_texts.h"
#include "kaddo/kaddo_error.h"
#include "kaddo/storage_controller.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo::testing {
namespace {

class BuilderHudTest : public ScreenTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it registers the row templates and fills the registry
        // from which the screen lists its items.
        ScreenTest::SetUp();
        builder = h.engine.CreateObject("Builder")->AddComponent<BuilderController>();
        // The layouts, the field and the details are assigned inside Build, so the screen already
        // has them when its creation step runs.
        h.Build([&](engine::Engine& e) {
            hud = e.CreateObject("BuilderHUD")->AddComponent<BuilderHUD>();
            hud->CraftingLayout = Column("Craftable");
            hud->BuildLayout = Column("Builds");
            engine::SceneObject* field = e.CreateObject("Amount");
            hud->AmountField = field->AddComponent<engine::InputField>();
            hud->ItemDetails = e.CreateObject("Details")->AddComponent<DetailedItemElement>();
        });
        hud->OnShowEvent.AddListener([&] { ++shown; });
        hud->OnHideEvent.AddListener([&] { ++hidden; });
    }
    ItemElement* Row(InventoryItem* item) {
        // Dereferences the row list without a test, so it may be called only after a successful
        // Show. An item without a row gives null.
        for (const auto& r : *hud->PossibleItems())
            if (r && r->Item == item) return r.Get();
        return nullptr;
    }
    // Sets the text without raising the field's change event, so a test can place raw input there
    // and call the filter itself.
    void Field(const std::string& text) { hud->AmountField->SetTextWithoutNotify(text); }
    [[nodiscard]] std::string Field() const { return hud->AmountField->GetText(); }

    BuilderController* builder = nullptr;
    BuilderHUD* hud = nullptr;
    int shown = 0, hidden = 0;
};

// Reading, writing, filtering and stepping the field follow different rules. A read fails on text
// it cannot parse, a write clamps to 1 to 99, and the filter only trims characters.
TEST_F(BuilderHudTest, AmountFieldReadsWritesAndFilters) {
    struct Read {
        const char* text;
        int value;  ///< -1: the read fails quoting `quoted`
        const char* quoted;
    };
    // Letters are dropped before the number is parsed, so "abc" fails quoting an empty string and
    // "4.x" fails quoting "4." instead of reading as 4. The last text exceeds the range of an int
    // and must fail too, not wrap around.
    for (const Read c : {Read{"3x", 3, ""},
                         {"007x", 7, ""},
                         {"abc", -1, ""},
                         {"4.x", -1, "4."},
                         {"99999999999x", -1, "99999999999"}}) {
        Field(c.text);
        if (c.value >= 0) {
            EXPECT_EQ(hud->TargetCraftAmount(), c.value) << c.text;
            continue;
        }
        // Caught by hand because the message is compared as well; a read that returns normally is
        // recorded as a failure.
        try {
            (void)hud->TargetCraftAmount();
            ADD_FAILURE() << c.text;
        } catch (const KaddoError& e) {
            EXPECT_EQ(e.what(), ui_texts::AmountNotANumber(c.quoted));
        }
    }
    for (auto [written, text] : {std::pair{0, "1x"}, {-5, "1x"}, {42, "42x"}, {150, "99x"}}) {
        hud->TargetCraftAmount(written);
        EXPECT_EQ(Field(), text);
    }
    // The filter keeps the first two digits and puts the x back, so "123x" becomes "12x". It does
    // not clamp: "0" stays "0x" and an empty field becomes a bare "x".
    for (auto [typed, text] : {std::pair{"123x", "12x"}, {"a7", "7x"}, {"0", "0x"}, {"", "x"}}) {
        Field(typed);
        hud->ReplaceLetters();
        EXPECT_EQ(Field(), text) << typed;
    }
    // The buttons step the read amount and the write clamps it, also from the largest amount the field reads.
    struct Step {
        const char* typed;
        bool increase;
        const char* text;
    };
    // From 1, one less is 0, which the write raises to 1 again; from 99, one more is cut back to
    // 99. Adding 1 to 2147483647 would overflow an int, so the step up from there has to be
    // bounded before the addition, not after it.
    for (const Step c : {Step{"1x", false, "1x"},
                         {"0x", false, "1x"},
                         {"5x", true, "6x"},
                         {"99x", true, "99x"},
                         {"2147483647x", true, "99x"},
                         {"2147483647x", false, "99x"}}) {
        Field(c.typed);
        if (c.increase)
            hud->IncreaseCraftAmount();
        else
            hud->ReduceCraftAmount();
        EXPECT_EQ(Field(), c.text) << c.typed << (c.increase ? " +1" : " -1");
    }
}

// Only plank and wall are craftable, so the five registry items give two rows. The second Show
// leaves the typed "5x" alone and raises no event, and the second Hide is silent as well.
TEST_F(BuilderHudTest, ShowListsCraftableItemsOnceAndHideRaisesOnce) {
    hud->Show(builder, bag);
    ASSERT_TRUE(hud->PossibleItems());
    ASSERT_EQ(hud->PossibleItems()->size(), 2u);
    EXPECT_EQ((*hud->PossibleItems())[0]->Item, &plank);
    EXPECT_EQ((*hud->PossibleItems())[0]->AmountText->GetText(), "");
    EXPECT_EQ(Field(), "1x");
    Field("5x");
    hud->Show(builder, bag);
    EXPECT_EQ(Field(), "5x");
    EXPECT_EQ(shown, 1);
    hud->Hide();
    hud->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(hud->IsVisible);
}

TEST_F(BuilderHudTest, CraftsTheTypedAmountWhileRequirementsLast) {
    bag->AddItem(&wood, 10);
    hud->Show(builder, bag);
    // Removes what Show logged, so that the first info line below comes from the selection.
    h.log.Clear();
    hud->ChangeCraftItemEvent(Row(&plank));
    ASSERT_FALSE(Infos().empty());
    // With no earlier selection the check on it fails, which is logged as information and not as a
    // problem.
    EXPECT_EQ(Infos()[0], texts::IsNotNullFailed(ui_texts::LastSelectedLabel));
    h.log.Clear();
    Field("3x");
    // Ten wood at 5 a plank pays for two of the three requested. The wood is gone as soon as the
    // builds start, and the third attempt logs one refusal.
    hud->StartCrafting();
    EXPECT_EQ(builder->BuildAmount(), 2);
    EXPECT_EQ(bag->GetItemAmount(&wood), 0);
    EXPECT_EQ(hud->BuildElements().size(), 2u);
    int refusals = 0;
    for (const auto& line : Infos()) refusals += line == ui_texts::CouldNotAddBuild;
    EXPECT_EQ(refusals, 1);
}

// The two cases end differently: without a selection nothing happens and nothing is logged, while
// an unreadable amount throws. The throw must come before any material is taken, so the bag still
// has its 10 wood.
TEST_F(BuilderHudTest, CraftingWithoutSelectionOrNumberStartsNothing) {
    bag->AddItem(&wood, 10);
    hud->Show(builder, bag);
    h.log.Clear();
    hud->StartCrafting();
    EXPECT_EQ(builder->BuildAmount(), 0);
    EXPECT_TRUE(h.log.Entries().empty());

    hud->ChangeCraftItemEvent(Row(&plank));
    Field("abc");
    EXPECT_THROW(hud->StartCrafting(), KaddoError);
    EXPECT_EQ(builder->BuildAmount(), 0);
    EXPECT_EQ(bag->GetItemAmount(&wood), 10);
}

TEST_F(BuilderHudTest, NonCraftableRowsAreNotSelected) {
    hud->Show(builder, bag);
    // Made by hand, because the screen lists craftable items only and has no row for wood.
    ItemElement* woodRow = ItemElement::Create(&wood, 1);
    hud->ChangeCraftItemEvent(woodRow);
    EXPECT_EQ(hud->SelectedItem(), nullptr);
}

// Plank needs 5 wood and beam 2. Without global access the storage is ignored, so 4 held and 5
// stored is too little for a plank. With access both sides are added up: 2 + 3 colours the plank
// as craftable, 2 + 2 does not, and 1 + 1 is just enough for a beam.
TEST_F(BuilderHudTest, RowColoursFollowTheInventoryAndTheGlobalStorage) {
    // A beam's list has an empty entry before its 2 wood: it asks for nothing, for the colour as for crafting.
    InventoryItem beam{{.ItemName = "Beam",
                        .CraftingRequirements = {{nullptr, 4}, {&wood, 2}},
                        .Craftable = true,
                        .MaxAmount = 10,
                        .BuildTime = 1}};
    // Position 3 lies between plank and wall. The wall must stay last for the final two checks,
    // and the beam must be listed before Show makes the rows.
    registry->items.insert(registry->items.begin() + 3, &beam);
    struct Case {
        bool global;
        int held, stored;
        bool plank, beam;
    };
    hud->Show(builder, bag);
    InventoryController* global = StorageController::GlobalStorage();
    for (const Case c : {Case{false, 5, 0, true, true},
                         {false, 4, 5, false, true},
                         {false, 1, 5, false, false},
                         {true, 2, 3, true, true},
                         {true, 1, 1, false, true},
                         {true, 1, 0, false, false},
                         {true, 2, 2, false, true}}) {
        // The stacks are emptied directly, so that the amounts of one case do not carry over into
        // the next.
        bag->Items().clear();
        global->Items().clear();
        bag->AddItem(&wood, c.held);
        global->AddItem(&wood, c.stored);
        builder->SetGlobalAccess(c.global);
        // The rows are recoloured as frames pass and not when the inventory changes, so a step is
        // needed before the colours are read.
        h.Step();
        SCOPED_TRACE(::testing::Message() << c.global << " " << c.held << " " << c.stored);
        EXPECT_EQ(Row(&plank)->CurrentColor(), c.plank ? hud->CanCraftColor : hud->CannotCraftColor);
        EXPECT_EQ(Row(&beam)->CurrentColor(), c.beam ? hud->CanCraftColor : hud->CannotCraftColor);
        // The colour must agree with the builder's own answer, or a row would promise a craft that
        // is then refused.
        EXPECT_EQ(builder->CheckCrafting(&beam, bag), c.beam);
    }
    // The wall row comes last and stops at its stone, which neither side holds.
    EXPECT_EQ(hud->playerAmount, 0);
    EXPECT_EQ(hud->globalAmount, 0);
}

TEST_F(BuilderHudTest, FinishedBuildsShowTheirButtonAndCompleteIntoTheInventory) {
    bag->AddItem(&wood, 5);
    hud->Show(builder, bag);
    hud->ChangeCraftItemEvent(Row(&plank));
    hud->StartCrafting();
    ASSERT_EQ(hud->BuildElements().size(), 1u);
    BuilderElement* row = hud->BuildElements()[0].Get();
    engine::SceneObject& button = row->CompleteButton->GetObject();
    h.Step();
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_GT(MaterialOf(row->ProgressImage)->GetFloat(ui_texts::ProgressValue), 0);
    // Completing too early is ignored: the build takes one second and has had a single frame, so
    // no plank may arrive.
    row->CompleteBuild();
    EXPECT_EQ(bag->GetItemAmount(&plank), 0);
    // Just over the build time of 1 second, so the build is certainly finished.
    h.AdvanceSeconds(1.1f);
    EXPECT_TRUE(button.ActiveSelf());

    h.log.Clear();
    // The click removes the row, after which the plain pointer must not be used. It leaves the
    // list at once, while the handle is checked after the next frame.
    engine::Handle<BuilderElement> handle(row);
    row->CompleteButton->Click();
    EXPECT_EQ(bag->GetItemAmount(&plank), 1);
    EXPECT_TRUE(hud->BuildElements().empty());
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, std::string(ui_texts::CompletedItemBuild) + "Plank"));
    h.Step();
    EXPECT_FALSE(handle);
}

// The bag already holds the 10 planks that MaxAmount allows, so the finished one cannot be stored
// and its row stays for another attempt. The completion line is logged all the same and is no
// proof that the item was collected.
TEST_F(BuilderHudTest, AFailedCollectionKeepsTheRowAndStillLogsCompletion) {
    bag->AddItem(&plank, 10);
    // Added straight to the builder, without an inventory: it succeeds although the bag holds no
    // wood. The screen must make a row for such a build when it is shown later.
    ASSERT_TRUE(builder->Add(&plank));
    hud->Show(builder, bag);
    h.AdvanceSeconds(1.1f);
    h.log.Clear();
    hud->BuildElements()[0]->CompleteBuild();
    EXPECT_EQ(hud->BuildElements().size(), 1u);
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, std::string(ui_texts::CompletedItemBuild) + "Plank"));
    EXPECT_FALSE(h.log.Problems().empty());
}

// Build rows without their layout would float at the scene's root: none is made, and that is logged once.
TEST_F(BuilderHudTest, AMissingBuildLayoutMakesNoBuildRowsAndSaysSo) {
    ASSERT_TRUE(builder->Add(&plank));
    h.engine.Destroy(hud->BuildLayout.Get());
    // The layout is really gone only after the frame ends; Show must meet an empty reference here,
    // not an object about to be destroyed.
    h.Step();
    hud->Show(builder, bag);
    EXPECT_EQ(Errors(), Lines{std::string(ui_texts::BuildRowsWithoutLayout)});
    EXPECT_TRUE(hud->BuildElements().empty());
    EXPECT_TRUE(h.engine.FindComponents<BuilderElement>(true).empty());
    // The build goes on in the builder; only its display is missing.
    EXPECT_EQ(builder->BuildAmount(), 1);
}

// A negative build time counts as already elapsed, so after one frame the build can be collected.
TEST_F(BuilderHudTest, ABuildWithNegativeTimeCompletes) {
    InventoryItem odd{{.ItemName = "Odd", .Craftable = true, .BuildTime = -3}};
    registry->items.push_back(&odd);
    ASSERT_TRUE(builder->Add(&odd));
    hud->Show(builder, bag);
    h.Step();
    hud->BuildElements()[0]->CompleteBuild();
    EXPECT_EQ(bag->GetItemAmount(&odd), 1);
}

// The failed Show keeps the builder but raises no event. The frames and the crafting call that
// follow must cope with the missing inventory quietly, so the log still has one error at the end.
TEST_F(BuilderHudTest, ShowWithAMissingInventoryStoresItAndLaterUsesDoNothing) {
    bag->AddItem(&wood, 10);
    hud->Show(builder, nullptr);
    EXPECT_EQ(Errors(), Lines{std::string(ui_texts::BuilderShowWithoutTargets)});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hud->AssignedBuilder.Get(), builder);
    EXPECT_FALSE(hud->UsedInventory);
    h.Step(3);
    hud->StartCrafting();
    EXPECT_EQ(builder->BuildAmount(), 0);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
}  // namespace Torvane::Kaddo::testing
