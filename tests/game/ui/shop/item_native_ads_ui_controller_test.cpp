// The shop's native ad slot: where it sits while loading and once loaded, what it shows, and who destroys each ad.
#include "game/ui/shop/item_native_ads_ui_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../services/fake_ads.h"
#include "engine/services/local_ads.h"
#include "engine/services/services.h"
#include "engine/ui/widgets.h"
#include "game/services/ads_manager.h"
#include "game/services/ads_texts.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using game::ItemNativeAdsUIController;
using game_test::FakeNativeAd;
namespace texts = game::ads_texts;

/// A shop list of three item slots with the ad slot at position 1, under a scene's ads manager.
class NativeAdSlotTest : public ::testing::Test {
protected:
    // The list ends up with four children in creation order, so the ad slot starts at sibling
    // index 1 and index 3 is the last place. The position checks in the tests rest on that order.
    // Clearing the log at the end drops anything set-up logged, because several tests compare the
    // whole list of messages or problems.
    NativeAdSlotTest() {
        // The services object takes ownership of the fake through the unique_ptr; the raw pointer
        // kept here is only for scripting answers and reading the recorded loads.
        ads = &services.InstallAds(std::make_unique<game_test::FakeAds>());
        auto* manager = h.engine.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
        manager->strNativeID = "native-unit";
        list = h.engine.CreateObject("List");
        h.engine.CreateObject("Item 0", list);
        auto* slotObject = h.engine.CreateObject("NativeAd", list);
        h.engine.CreateObject("Item 1", list);
        h.engine.CreateObject("Item 2", list);
        slot = slotObject->AddComponent<ItemNativeAdsUIController>();
        slot->imgIcon = h.engine.CreateObject("Icon", slotObject)->AddComponent<engine::Image>();
        slot->txtHeadline = h.engine.CreateObject("Headline", slotObject)->AddComponent<engine::Text>();
        slot->txtAds = h.engine.CreateObject("Call", slotObject)->AddComponent<engine::Text>();
        h.Step();
        h.log.Clear();
    }
    // Shared ownership lets a test still read destroyCalls after the slot has let go of the ad.
    // Only the headline varies, so it is what tells one ad from another.
    std::shared_ptr<FakeNativeAd> MakeAd(std::string headline = "Sunny Seeds") {
        return std::make_shared<FakeNativeAd>(
            engine::services::NativeAdContent{std::move(headline), "body", "ad_icon", "Install", "Local Ads"});
    }
    [[nodiscard]] bool Shown() const { return slot->GetObject().ActiveSelf(); }

    testing_support::TempFolder folder;
    testing_support::Harness h;
    // Built from the engine and the folder's path, so it has to be declared after both. Members
    // are destroyed in reverse order, which means the services go while the engine and folder
    // still exist.
    engine::services::Services services{h.engine, folder.Path()};
    game_test::FakeAds* ads = nullptr;
    engine::SceneObject* list = nullptr;
    ItemNativeAdsUIController* slot = nullptr;
};

TEST_F(NativeAdSlotTest, ALoadedAdTakesItsPlaceAndIsShownOnTheNextFrame) {
    // The argument is the place to take once an ad is there. Until then the slot waits at the end
    // of its four siblings, at index 3, and the delivery moves it to 2.
    slot->Initialize(2);
    ASSERT_EQ(ads->loads.size(), 1u);
    EXPECT_EQ(ads->loads[0].adUnitId, "native-unit");
    EXPECT_EQ(slot->GetObject().SiblingIndex(), 3) << "after the item slots while it loads";

    auto ad = MakeAd();
    // Delivery calls back at once, with no frame in between: the move and the log line are checked
    // before the next step, while the texts still have to wait for it.
    ads->loads[0].deliver(ad);
    EXPECT_EQ(slot->GetObject().SiblingIndex(), 2);
    EXPECT_EQ(h.log.Messages(engine::LogLevel::Info), (std::vector<std::string>{std::string(texts::kNativeAdLoaded)}));
    EXPECT_EQ(slot->txtHeadline->GetText(), "") << "filled by the per-frame step, not by the callback";

    h.Step();
    EXPECT_EQ(slot->imgIcon->sprite, "ad_icon");
    EXPECT_EQ(slot->txtHeadline->GetText(), "Sunny Seeds");
    EXPECT_EQ(slot->txtAds->GetText(), "Install");
    // One entry in each list means each view was handed to the ad exactly once, as the object that
    // carries the image or the text.
    EXPECT_EQ(ad->iconViews, (std::vector<engine::SceneObject*>{slot->imgIcon->GetSceneObject()}));
    EXPECT_EQ(ad->headlineViews, (std::vector<engine::SceneObject*>{slot->txtHeadline->GetSceneObject()}));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ad->destroyCalls, 0);
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(NativeAdSlotTest, AFailedLoadOrARefusedViewHidesTheSlotUntilTheNextRequest) {
    slot->Initialize(1);
    ads->loads[0].fail("No fill");
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Info, std::string(texts::kNativeAdFailedPrefix) + "No fill"));

    slot->Initialize(1);
    EXPECT_TRUE(Shown()) << "a new request shows the slot again";
    auto ad = MakeAd();
    // Makes the ad turn down the icon view, which is offered before the headline view.
    ad->iconAnswer = false;
    ads->loads[1].deliver(ad);
    h.Step();
    EXPECT_EQ(slot->txtHeadline->GetText(), "Sunny Seeds") << "the texts were filled before the refusal";
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(ad->headlineViews.empty()) << "the headline is not offered once the icon was refused";
}

// Each request adds one entry to the loads, so loads[0], loads[1] and loads[2] belong to the three
// calls of Initialize in order, whichever order they are answered in.
TEST_F(NativeAdSlotTest, EveryAdIsDestroyedExactlyOnceWhenReplacedSupersededOrLeftBehind) {
    slot->Initialize(1);
    auto first = MakeAd("first");
    ads->loads[0].deliver(first);
    h.Step();

    // A new request destroys the held ad; its own first load is then superseded by a third request.
    slot->Initialize(1);
    // Destruction happens inside the request itself, without waiting for a frame or for the new ad
    // to arrive.
    EXPECT_EQ(first->destroyCalls, 1);
    EXPECT_EQ(slot->nativeAd, nullptr);
    slot->Initialize(1);
    auto superseded = MakeAd("superseded");
    // This answer belongs to the second request, but a third is already out. The slot has to
    // destroy the late ad on delivery, since it will never hold it and nothing else would.
    ads->loads[1].deliver(superseded);
    EXPECT_EQ(superseded->destroyCalls, 1);
    auto kept = MakeAd("kept");
    ads->loads[2].deliver(kept);
    h.Step();
    EXPECT_EQ(slot->txtHeadline->GetText(), "kept");
    EXPECT_EQ(slot->nativeAd, kept);

    // The slot goes with the shop: its ad goes with it, once.
    h.engine.Destroy(&slot->GetObject());
    h.Step();
    EXPECT_EQ(kept->destroyCalls, 1);
    EXPECT_EQ(first->destroyCalls, 1);
    EXPECT_EQ(superseded->destroyCalls, 1);
}

// The ad is destroyed by the test between its delivery and the next frame, so that frame must drop
// the pointer and fill nothing. The second request and the slot's own end are the two moments at
// which a held ad would be destroyed again; the count staying at 1 shows neither did so.
TEST_F(NativeAdSlotTest, AnAdDestroyedElsewhereIsForgottenNotDestroyedAgain) {
    slot->Initialize(1);
    auto ad = MakeAd();
    ads->loads[0].deliver(ad);
    ad->Destroy();
    h.Step();
    EXPECT_EQ(slot->nativeAd, nullptr);
    EXPECT_EQ(slot->txtHeadline->GetText(), "");
    slot->Initialize(1);
    h.engine.Destroy(&slot->GetObject());
    h.Step();
    EXPECT_EQ(ad->destroyCalls, 1);
}

TEST_F(NativeAdSlotTest, WithoutAnAdsManagerTheSlotHides) {
    // The slot finds the manager through the static instance, so the manager has to be gone before
    // the request is made. No load may then go out.
    h.engine.Destroy(&game::AdsManager::instance()->GetObject());
    h.Step();
    slot->Initialize(1);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(ads->loads.empty());
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{std::string(texts::kNoAdsManager)}));
}

}  // namespace

namespace {

// With the local stand-in the answers come through the completion queue on the frames after the request.
TEST(NativeAdSlotStandInTest, TheLocalStandInsAdArrivesThroughTheQueueAndAFailureHidesTheSlot) {
    testing_support::TempFolder folder;
    testing_support::Harness h;
    engine::services::Services services{h.engine, folder.Path()};
    // No ads service was installed here, so this also checks that the local one is the default.
    auto* local = services.AdsAs<engine::services::LocalAds>();
    ASSERT_NE(local, nullptr);
    h.engine.CreateObject("AdsManager")->AddComponent<game::AdsManager>();
    auto* list = h.engine.CreateObject("List");
    // Unlike in the fixture, the slot is created first, at index 0 of two. Loading moves it to 1
    // and the loaded ad brings it back to 0. The slot's txtAds stays unset, and the ad is shown
    // all the same.
    auto* slotObject = h.engine.CreateObject("NativeAd", list);
    h.engine.CreateObject("Item 0", list);
    auto* slot = slotObject->AddComponent<ItemNativeAdsUIController>();
    slot->txtHeadline = h.engine.CreateObject("Headline", slotObject)->AddComponent<engine::Text>();
    slot->imgIcon = h.engine.CreateObject("Icon", slotObject)->AddComponent<engine::Image>();
    h.Step();

    slot->Initialize(0);
    EXPECT_EQ(slotObject->SiblingIndex(), 1);
    // A single step is enough for both the queued answer and the filled headline, so the queue is
    // served before the slot's per-frame work in the same frame.
    h.Step();
    EXPECT_EQ(slotObject->SiblingIndex(), 0);
    EXPECT_EQ(slot->txtHeadline->GetText(), "Sunny Seeds");
    EXPECT_TRUE(slotObject->ActiveSelf());

    // Pushed ahead of the request that is meant to fail; the first request ran with nothing
    // scripted and got an ad.
    local->nativeScript.Push(engine::services::NativeLoadOutcome::Fail("No fill"));
    slot->Initialize(0);
    h.Step();
    EXPECT_FALSE(slotObject->ActiveSelf());
    EXPECT_EQ(local->NativeAdsDestroyed(), 1) << "the first ad went with the second request";
}

}  // namespace
