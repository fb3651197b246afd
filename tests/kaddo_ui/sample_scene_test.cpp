// The sample scene: holding the pointer on the box or the builder opens their screens, hiding closes them.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace Torvane::Kaddo::testing
