// The HUD's bottom group and the day start's ad banner: above the banner's strip while it shows, back on the bottom
// edge once it has gone, and never moved out from under a finger in the middle of a tap.
#include <gtest/gtest.h>

#include "engine/services/ads.h"
#include "engine/services/services.h"
#include "game/scenes/farm_scene_fixture.h"
#include "game/ui/ui_manager.h"

namespace {

using engine::services::BannerPosition;
using engine::services::BannerSize;

class BannerClearanceTest : public farm_testing::FarmSceneTest {
protected:
    engine::SceneObject& HandSlot() { return game::UIManager::instance->toolUI->listItems.front()->GetObject(); }
    float HandY() { return CentreOf(HandSlot()).y; }
};

TEST_F(BannerClearanceTest, TheBottomControlsRideAboveTheBannerAndNeverMoveUnderAFinger) {
    Start();
    h.Step(40);
    auto& ads = engine::services::Services::Ads();
    const float onTheEdge = HandY();
    const float lifted = onTheEdge + engine::services::kBannerHeight;  // the 1280x720 canvas draws at scale 1

    // A finger rests on the hand's slot as the day start puts the banner up: the slot stays under it.
    h.Press(CentreOf(HandSlot()));
    h.Step();
    ads.ShowBanner(BannerPosition::Bottom, BannerSize::Smart);
    h.Step(5);
    EXPECT_EQ(HandY(), onTheEdge) << "moved under the finger";
    h.Release();
    h.Step();
    EXPECT_FLOAT_EQ(HandY(), lifted) << "left under the banner";

    // The banner goes while a finger is down again: the bar waits for it to lift, then comes back down.
    h.Press(CentreOf(HandSlot()));
    h.Step();
    ads.HideBanner();
    h.Step(5);
    EXPECT_FLOAT_EQ(HandY(), lifted) << "moved under the finger";
    h.Release();
    h.Step();
    EXPECT_EQ(HandY(), onTheEdge);
}

}  // namespace
