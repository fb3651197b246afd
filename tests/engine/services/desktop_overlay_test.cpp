// The desktop overlay: the banner strip follows the banner, the local ad stays on screen until Close is tapped, and a
// purchase waits for Buy or Cancel.
#include "engine/services/desktop_overlay.h"

#include <optional>
#include <string_view>

#include "engine/services/local_ads.h"
#include "engine/services/local_purchases.h"
#include "engine/services/service_texts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "service_fixture.h"

namespace {

using namespace engine::services;
using services_test::ServicesTest;

// Drives the on-screen overlay with taps and checks that it follows the state of the local ads and
// purchases. Installing the overlay creates a root object, whose panels the tests look up by path.
// A test starts a service, opens an ad, banner or purchase, steps some frames and reads which
// panel is active. A tap then answers the panel, and the next step delivers the result to the
// caller and hides it.
class DesktopOverlayTest : public ServicesTest {
protected:
    // Install must come first: the lookup is by name, and Shown dereferences the result without a
    // check.
    DesktopOverlayTest() {
        DesktopServiceOverlay::Install(h.engine);
        root = h.engine.FindObject("[ServiceOverlay]");
    }
    [[nodiscard]] bool Shown(const char* panel) const { return root->Find(panel)->ActiveSelf(); }
    engine::SceneObject* root = nullptr;
};

TEST_F(DesktopOverlayTest, TheAdStaysUntilCloseIsTappedAndThenCompletes) {
    auto& ads = *services.AdsAs<LocalAds>();
    ads.Initialise();
    h.Step();
    std::optional<RewardedResult> got;
    ads.ShowRewarded([&](RewardedResult r) { got = r; });
    // Several frames pass without a tap, showing that the ad does not complete by itself.
    h.Step(3);
    EXPECT_TRUE(Shown("Ad"));
    EXPECT_FALSE(got);
    h.Tap({640, 240});  // the Close button, below the middle of the 1280x720 screen
    h.Step();
    // An empty optional never equals a value, so this also proves that the callback ran.
    EXPECT_EQ(got, RewardedResult::Completed);
    EXPECT_FALSE(Shown("Ad"));
}

// Each kind of full-screen ad reads as a player expects it to, never as a bare placeholder word.
TEST_F(DesktopOverlayTest, EachKindOfAdSaysWhatItIsAndWhatClosingItDoes) {
    auto& ads = *services.AdsAs<LocalAds>();
    ads.Initialise();
    h.Step();
    struct Case {
        bool rewarded;
        std::string_view title, line, close;
    };
    // Both kinds run on the same service, so the second round also shows that closing the first ad
    // left it ready for another.
    for (const Case c :
         {Case{true, texts::kRewardedAdTitle, texts::kRewardedAdLine, texts::kRewardedAdClose},
          Case{false, texts::kInterstitialAdTitle, texts::kInterstitialAdLine, texts::kInterstitialAdClose}}) {
        if (c.rewarded)
            ads.ShowRewarded([](RewardedResult) {});
        else
            ads.ShowInterstitial();
        h.Step(3);
        // The texts are read only once the panel is up, as they are filled for the ad being shown.
        ASSERT_TRUE(Shown("Ad"));
        const auto text = [&](const char* path) { return root->Find(path)->GetComponent<engine::Text>()->GetText(); };
        EXPECT_EQ(text("Ad/Title"), c.title);
        EXPECT_EQ(text("Ad/Line"), c.line);
        EXPECT_EQ(text("Ad/Close/Caption"), c.close);
        // Alpha 1 makes the backdrop fully opaque.
        EXPECT_EQ(root->Find("Ad")->GetComponent<engine::Image>()->color.a, 1) << "nothing shows through";
        h.Tap({640, 240});
        h.Step();
        EXPECT_FALSE(Shown("Ad"));
    }
}

TEST_F(DesktopOverlayTest, APurchaseWaitsForTheAnswerAndBuyOrCancelEndsIt) {
    auto& store = *services.PurchasesAs<LocalPurchases>();
    store.SetProduct({"cash_50", 50, "$0.99", "50 cash"});
    store.Initialise({"cash_50"}, [](const ServiceResult&) {});
    h.Step();
    // The buttons lie 130 units either side of the screen's middle at x = 640: 510 hits Buy and
    // 770 hits Cancel.
    for (auto [x, status] :
         {std::pair{510.0f, PurchaseStatus::Success}, std::pair{770.0f, PurchaseStatus::Cancelled}}) {
        std::optional<PurchaseResult> got;
        store.Buy("cash_50", [&](const PurchaseResult& r) { got = r; });
        h.Step(2);
        EXPECT_TRUE(Shown("Purchase"));
        // The callback must stay silent while the question is open.
        EXPECT_FALSE(got);
        h.Tap({x, 260});
        h.Step();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, status);
        EXPECT_FALSE(Shown("Purchase"));
    }
}

TEST_F(DesktopOverlayTest, TheBannerStripShowsAtItsEdgeWhileTheBannerIsUpAndTakesNoTaps) {
    auto& ads = *services.AdsAs<LocalAds>();
    ads.Initialise();
    h.Step();
    EXPECT_FALSE(Shown("Banner"));
    // The second number is the strip's lower edge, measured from the bottom of the screen. The
    // strip is 60 high, so at the top of a 720 screen it starts at 720 - 60 = 660.
    for (auto [position, bottom] : {std::pair{BannerPosition::Bottom, 0.0f}, std::pair{BannerPosition::Top, 660.0f}}) {
        ads.ShowBanner(position, BannerSize::Smart);
        h.Step();
        ASSERT_TRUE(Shown("Banner"));
        // Runs the layout explicitly before the rectangle is read, so the check sees the position
        // for this round.
        engine::InstallUi(h.engine).LayoutAll();
        const engine::Rect r = engine::RectTransform::Of(*root->Find("Banner"))->ScreenRect();
        EXPECT_EQ(r, (engine::Rect{0, bottom, 1280, 60}));
        // The centre is (640, 30) at the bottom and (640, 690) at the top. Finding no widget there
        // means the strip does not swallow taps meant for the game.
        EXPECT_EQ(engine::InstallUi(h.engine).HitTest(r.Center()), nullptr);
        ads.HideBanner();
        h.Step();
        EXPECT_FALSE(Shown("Banner"));
    }
}

TEST_F(DesktopOverlayTest, TheQuestionNamesTheProductAsTheBuyerReadsItNeverByItsIdentifier) {
    auto& store = *services.PurchasesAs<LocalPurchases>();
    struct Case {
        const char* title;
        const char* question;
    };
    // With an empty title the question falls back to "this"; the identifier cash_150 must not
    // appear in either case.
    for (const Case c : {Case{"150 cash", "Buy 150 cash for $1.99?"}, Case{"", "Buy this for $1.99?"}}) {
        // The second round sets the same identifier again, replacing the title from the first.
        store.SetProduct({"cash_150", 150, "$1.99", c.title});
        store.Initialise({"cash_150"}, [](const ServiceResult&) {});
        h.Step();
        store.Buy("cash_150", [](const PurchaseResult&) {});
        h.Step(2);
        const auto* question = root->Find("Purchase/Box/Question")->GetComponent<engine::Text>();
        EXPECT_EQ(question->GetText(), c.question);
        // Closes the question so the next round can open its own; a purchase left pending would
        // block it.
        EXPECT_TRUE(store.CancelPendingPurchase());
        h.Step();
    }
}

}  // namespace
