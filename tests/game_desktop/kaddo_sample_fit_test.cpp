// The item framework's sample as the desktop draws it: in each state a player reaches by tapping, every label fits
// its box at the real font and no sprite falls back to a placeholder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backends/sdl/offscreen_presenter.h"
#include "engine/assets/assets.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "game_desktop/screen_check.h"
#include "kaddo_ui/kaddo_sample_scene.h"
#include "support/harness.h"

namespace {

using Torvane::Kaddo::BuilderHUD;
using Torvane::Kaddo::StorageHUD;

class SampleScreensFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desk.Ok());
        RegisterKaddoSampleScene(h.engine, 7, "KaddoSample");
        ASSERT_TRUE(h.engine.LoadSceneNow("KaddoSample"));
        h.Step();
        controller = h.engine.FindComponent<KaddoExampleWorldController>();
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override { engine::AssetDatabase::Current().Prefabs().Clear(); }

    void TapOn(const engine::SceneObject& o) {
        engine::InstallUi(h.engine).LayoutAll();
        h.Tap(engine::RectTransform::Of(o)->ScreenRect().Center());
        h.Step();
    }
    [[nodiscard]] engine::SceneObject& BarButton(const char* name) const {
        for (auto* o : h.engine.AllObjects())
            if (o->GetName() == "Buttons") return *o->Find(name);
        throw std::runtime_error("the sample has no button bar");
    }
    /// Paints the state (under FARM_SCREENSHOT_DIR when it is set) and checks it with the desktop's font.
    void ExpectSound(const std::string& state) {
        h.Step(30);
        if (const char* dir = std::getenv("FARM_SCREENSHOT_DIR"); dir && *dir) {
            EXPECT_TRUE(engine::sdl::SavePicture(desk.Paint(h.engine.Draw()), std::string(dir) + "/KaddoSample_" + state + ".png"));
        }
        const auto faults = desktop_check::ScreenFaults(h.engine, desk);
        EXPECT_TRUE(faults.empty()) << state << ":\n" << ::testing::PrintToString(faults);
    }

    testing_support::Harness h;
    engine::sdl::OffscreenPresenter desk;
    KaddoExampleWorldController* controller = nullptr;
};

TEST_F(SampleScreensFit, TheWorldTheStorageAndTheBuilderWithItsQueueAndNeedsFit) {
    ExpectSound("World");

    TapOn(BarButton("Storage"));
    StorageHUD& storage = *controller->StorageUI;
    TapOn(storage.InventoryElements().front()->GetObject());
    ExpectSound("Storage");
    TapOn(*storage.GetObject().Find("Close"));

    TapOn(BarButton("Builder"));
    BuilderHUD& builder = *controller->BuilderUI;
    TapOn(builder.PossibleItems()->back()->GetObject());
    ExpectSound("BuilderSelected");
    TapOn(*builder.GetObject().Find("More"));
    TapOn(*builder.GetObject().Find("Craft"));
    ExpectSound("BuilderQueue");
    h.AdvanceSeconds(60);
    h.Step(2);
    ExpectSound("BuilderFinished");
    TapOn(BarButton("Inventory"));
    ExpectSound("BuilderWithInventory");
    TapOn(BarButton("Inventory"));

    // A recipe of two materials, one of them short, left showing by the bench with the screen closed.
    controller->PlayerInventory->RemoveItem(builder.PossibleItems()->at(1)->Item->CraftingReqirements().back().Item, 10);
    TapOn(builder.PossibleItems()->at(1)->GetObject());
    TapOn(*builder.GetObject().Find("Close"));
    ExpectSound("NeedsByTheBench");
}

}  // namespace
