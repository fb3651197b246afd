// The sample scene: holding the pointer on the box or the builder opens their screens, hiding closes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "fixture.h"
#include "kaddo_ui/grid_inventory_panel.h"
#include "kaddo_ui/kaddo_sample_scene.h"

namespace Torvane::Kaddo::testing {
namespace {

class SampleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKaddoSampleScene(h.engine, 7, "KaddoSample");
        ASSERT_TRUE(h.engine.LoadSceneNow("KaddoSample"));
        h.Step();
        controller = h.engine.FindComponent<KaddoExampleWorldController>();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override { engine::AssetDatabase::Current().Prefabs().Clear(); }
    [[nodiscard]] engine::Vec2 ScreenOf(const engine::Component* c) const {
        return engine::Camera::Main()->WorldToScreenPoint(c->GetObject().Position()).XY();
    }
    [[nodiscard]] engine::Rect RectOf(const engine::SceneObject& o) {
        engine::InstallUi(h.engine).LayoutAll();
        return engine::RectTransform::Of(o)->ScreenRect();
    }
    /// A tap at the centre of a widget, through the real pointer path.
    void TapOn(const engine::SceneObject& o) {
        h.Tap(RectOf(o).Center());
        h.Step();
    }
    /// The button bar's button, the screens' own buttons sharing some of its names.
    [[nodiscard]] engine::SceneObject& BarButton(const char* name) const {
        engine::SceneObject* bar = nullptr;
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == "Buttons") bar = o;
        return *bar->Find(name);
    }
    [[nodiscard]] static bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
        for (; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }
    [[nodiscard]] static bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    /// The desktop draws a labelled block for a name with no picture file; a shipped scene must never show one.
    static void ExpectPicture(const std::string& sprite, const std::string& shownFor) {
        const std::filesystem::path picture = std::filesystem::path(FARM_SOURCE_DIR) / "data" / "sprites" / (sprite + ".png");
        EXPECT_FALSE(sprite.empty()) << shownFor << " has no picture named";
        EXPECT_TRUE(std::filesystem::exists(picture)) << shownFor << ": no picture " << picture;
    }
    [[nodiscard]] GridInventoryPanel& Grid() const { return *h.engine.FindComponent<GridInventoryPanel>(true); }

    testing_support::Harness h;
    KaddoExampleWorldController* controller = nullptr;
};

TEST_F(SampleSceneTest, HoldingOnTheBoxOpensTheStorageOnceAndTheBuilderAsWell) {
    int shows = 0;
    controller->StorageUI->OnShowEvent.AddListener([&] { ++shows; });
    h.Press(ScreenOf(controller->TestStorage.Get()));
    h.Step(3);
    EXPECT_TRUE(controller->StorageUI->GetObject().ActiveSelf());
    EXPECT_TRUE(controller->StorageUI->IsVisible);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(controller->StorageUI->InventoryElements().empty());
    h.MoveTo(ScreenOf(controller->TestBuilder.Get()));
    h.Step();
    EXPECT_TRUE(controller->BuilderUI->IsVisible);
    EXPECT_FALSE(controller->BuilderUI->PossibleItems()->empty());
    h.Release();
    h.Step();

    controller->StorageUI->Hide();
    EXPECT_FALSE(controller->StorageUI->GetObject().ActiveSelf());
    EXPECT_TRUE(controller->BuilderUI->GetObject().ActiveSelf());
    for (const auto& p : h.log.Problems()) ADD_FAILURE() << p;
}

TEST_F(SampleSceneTest, PressingOnEmptyGroundOpensNothing) {
    h.Press({640, 100});
    h.Step(2);
    EXPECT_FALSE(controller->StorageUI->GetObject().ActiveSelf());
    EXPECT_FALSE(controller->BuilderUI->GetObject().ActiveSelf());
}

TEST_F(SampleSceneTest, TheGridPanelShowsThePlayersStacks) {
    auto* grid = h.engine.FindComponent<GridInventoryPanel>(true);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->CurrentInventory(), controller->PlayerInventory.Get());
    EXPECT_EQ(grid->ItemInstances().size(), controller->PlayerInventory->Items().size());
}

TEST_F(SampleSceneTest, WithTheInventoryPanelOutEveryScreenButtonAndTheDetailsStayInTheClear) {
    TapOn(BarButton("Inventory"));
    ASSERT_TRUE(Grid().GetObject().ActiveInHierarchy());
    const engine::Rect panel = RectOf(Grid().GetObject());
    struct Case {
        const char* bar;
        engine::SceneObject* screen;
        std::vector<const char*> buttons;
    };
    for (const Case& c : {Case{"Storage", &controller->StorageUI->GetObject(), {"Close", "InventoryButtons/MoveOne", "InventoryButtons/MoveAll"}},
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
            const engine::Graphic* hit = engine::InstallUi(h.engine).HitTest(RectOf(*button).Center());
            EXPECT_TRUE(hit && Within(&hit->GetObject(), button)) << name << " is covered";
        }
        TapOn(*c.screen->Find("Close"));
        EXPECT_FALSE(c.screen->ActiveSelf()) << "its close button closes it";
    }
}

TEST_F(SampleSceneTest, EveryItemTheSampleShowsHasAPicture) {
    controller->ShowStorage();
    h.Step();
    std::vector<InventoryItem*> shown;
    for (const auto& row : Grid().ItemInstances()) shown.push_back(row->AssignedItem());
    for (const auto& row : controller->StorageUI->StorageElements()) shown.push_back(row->Item);
    ASSERT_FALSE(shown.empty());
    for (const InventoryItem* item : shown) ExpectPicture(item->Icon(), item->ItemName());
}

TEST_F(SampleSceneTest, EveryWorldSpriteTheSampleDrawsHasAPicture) {
    std::vector<const engine::SpriteRenderer*> drawn;
    for (const engine::SceneObject* o : h.engine.AllObjects())
        if (const auto* sprite = o->GetComponent<engine::SpriteRenderer>(); sprite && sprite->IsActiveAndEnabled())
            drawn.push_back(sprite);
    ASSERT_GE(drawn.size(), 3u) << "the ground, the box and the builder";
    for (const engine::SpriteRenderer* sprite : drawn) ExpectPicture(sprite->sprite, sprite->GetObject().GetName());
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

}  // namespace
}  // namespace Torvane::Kaddo::testing
