// The item framework's sample as the desktop draws it: in each state a player reaches by tapping, every label fits
// its box at the real font and no sprite falls back to a placeholder.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "backends/sdl/offscreen_presenter.h"
#include "game_desktop/screen_check.h"
#include "kaddo_ui/sample_fixture.h"

namespace {

using Torvane::Kaddo::BuilderHUD;
using Torvane::Kaddo::StorageHUD;

struct WindowSize {
    int width;
    int height;
};

class SampleScreensFit : public kaddo_sample_testing::SampleSceneFixture,
                         public ::testing::WithParamInterface<WindowSize> {
protected:
    SampleScreensFit()
        : SampleSceneFixture(GetParam().width, GetParam().height), desk(GetParam().width, GetParam().height) {}
    void SetUp() override {
        ASSERT_TRUE(desk.Ok());
        SampleSceneFixture::SetUp();
    }
    /// Paints the state (under FARM_SCREENSHOT_DIR when it is set) and checks it with the desktop's font.
    void ExpectSound(const std::string& state) {
        h.Step(30);
        if (const char* dir = std::getenv("FARM_SCREENSHOT_DIR"); dir && *dir) {
            const std::string file = "/KaddoSample_" + std::to_string(GetParam().width) + "_" + state + ".png";
            EXPECT_TRUE(engine::sdl::SavePicture(desk.Paint(h.engine.Draw()), std::string(dir) + file));
        }
        const auto faults = desktop_check::ScreenFaults(h.engine, desk);
        EXPECT_TRUE(faults.empty()) << state << ":\n" << ::testing::PrintToString(faults);
    }

    engine::sdl::OffscreenPresenter desk;
};

TEST_P(SampleScreensFit, TheWorldTheStorageAndTheBuilderWithItsQueueAndNeedsFit) {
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
    controller->PlayerInventory->RemoveItem(builder.PossibleItems()->at(1)->Item->CraftingReqirements().back().Item,
                                            10);
    TapOn(builder.PossibleItems()->at(1)->GetObject());
    TapOn(*builder.GetObject().Find("Close"));
    ExpectSound("NeedsByTheBench");
}

INSTANTIATE_TEST_SUITE_P(Windows, SampleScreensFit, ::testing::Values(WindowSize{1280, 720}, WindowSize{1600, 900}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
