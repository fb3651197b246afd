// The local purchase stand-in: start-up, prices, scripted purchases and the desktop Buy/Cancel question.
#include <optional>

#include "engine/services/local_purchases.h"
#include "engine/services/service_texts.h"
#include "service_fixture.h"

namespace {

using namespace engine::services;
using services_test::ServicesTest;

// Runs the local store through start-up, purchase and the optional confirmation question. The
// constructor fills the catalogue, and Initialise then offers those catalogue products that were
// asked for. Buy reports through a callback on a later frame, including when it refuses. The
// outcome comes from a script or, with AskUser, from confirming or cancelling the pending
// purchase. Tests that need a working store call Ready first.
class PurchasesTest : public ServicesTest {
protected:
    PurchasesTest() : store(*services.PurchasesAs<LocalPurchases>()) {
        store.SetProduct({"cash_50", 50, "$0.99", "50 cash"});
        store.SetProduct({"cash_1650", 1650, "$19.99", "1650 cash"});
    }
    // The ASSERT leaves only this helper, not the calling test, though the test is still marked as
    // failed.
    void Ready() {
        store.Initialise({"cash_50", "cash_1650"}, [](const ServiceResult&) {});
        h.Step();
        ASSERT_TRUE(store.IsInitialised());
    }
    // The callback writes to a local of this function, so use it only for purchases that finish
    // within one frame. One that waits for the player would call back after the local is gone.
    std::optional<PurchaseResult> BuyAndDrain(const std::string& id, engine::Handle<engine::Object> target = {}) {
        std::optional<PurchaseResult> got;
        store.Buy(
            id, [&got](const PurchaseResult& r) { got = r; }, target);
        EXPECT_FALSE(got) << "never inside Buy";
        h.Step();
        return got;
    }
    LocalPurchases& store;
};

TEST_F(PurchasesTest, StartUpOffersThePricesOfTheRequestedProducts) {
    std::optional<ServiceResult> result;
    store.Initialise({"cash_50", "cash_1650"}, [&](const ServiceResult& r) { result = r; });
    EXPECT_EQ(store.LocalisedPrice("cash_50"), "") << "no price before the start completes";
    h.Step();
    EXPECT_EQ(result, ServiceResult::Ok());
    EXPECT_EQ(store.LocalisedPrice("cash_50"), "$0.99");
    EXPECT_EQ(store.LocalisedPrice("cash_1650"), "$19.99");
    // This identifier was neither in the catalogue nor requested; an unknown price reads as empty
    // text and is no error.
    EXPECT_EQ(store.LocalisedPrice("cash_830"), "");
    EXPECT_TRUE(Problems().empty());
}

TEST_F(PurchasesTest, AProductMissingFromTheCatalogueIsLoggedAndNotOffered) {
    // Asked for are 50 and 9999, while the catalogue holds 50 and 1650, so only cash_50 is
    // offered.
    store.Initialise({"cash_50", "cash_9999"}, [](const ServiceResult&) {});
    h.Step();
    EXPECT_EQ(Problems(), (std::vector<std::string>{texts::ProductNotInCatalogue("cash_9999")}));
    EXPECT_EQ(store.LocalisedPrice("cash_1650"), "") << "in the catalogue but not asked for";
    EXPECT_EQ(BuyAndDrain("cash_1650")->message, texts::UnknownProduct("cash_1650"));
}

TEST_F(PurchasesTest, AFailedStartLeavesNoPricesAndEveryPurchaseFails) {
    // Queued before Initialise, so this start meets the failure.
    store.initialiseScript.Push(ServiceResult::Fail("store unavailable"));
    std::optional<ServiceResult> result;
    store.Initialise({"cash_50"}, [&](const ServiceResult& r) { result = r; });
    h.Step();
    EXPECT_EQ(result, ServiceResult::Fail("store unavailable"));
    EXPECT_FALSE(store.IsInitialised());
    EXPECT_EQ(store.LocalisedPrice("cash_50"), "");
    // The refusal arrives through the callback like any other result, so callers need a single
    // path for failures.
    auto bought = BuyAndDrain("cash_50");
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->status, PurchaseStatus::Failed);
    EXPECT_EQ(bought->message, texts::kStoreNotInitialised);
}

TEST_F(PurchasesTest, ScriptedPurchasesCompleteWithTheirStatusMessageAndRecord) {
    Ready();
    struct Case {
        PurchaseOutcome scripted;
        std::string message;
    };
    // An empty scripted message is replaced by the standard text for a failure or cancellation, a
    // given one such as "card declined" is kept, and success stays without a message.
    const Case cases[] = {
        {{PurchaseStatus::Success, ""}, ""},
        {{PurchaseStatus::Failed, ""}, std::string(texts::kPurchaseFailed)},
        {{PurchaseStatus::Failed, "card declined"}, "card declined"},
        {{PurchaseStatus::Cancelled, ""}, std::string(texts::kPurchaseCancelled)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        store.purchaseScript.Push(c.scripted);
        auto got = BuyAndDrain("cash_1650");
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, c.scripted.status);
        EXPECT_EQ(got->message, c.message);
        EXPECT_EQ(got->product, (ProductRecord{"cash_1650", 1650, "$19.99", "1650 cash"}));
    }
    // Four purchases were tried, but only the successful one counts.
    EXPECT_EQ(store.Purchases(), 1);
}

TEST_F(PurchasesTest, TheDesktopQuestionWaitsForBuyOrCancel) {
    Ready();
    store.SetConfirmation(PurchaseConfirmation::AskUser);
    for (bool buy : {true, false}) {
        SCOPED_TRACE(buy);
        std::optional<PurchaseResult> got;
        store.Buy("cash_50", [&](const PurchaseResult& r) { got = r; });
        // Two frames, one more than an ordinary purchase needs, show that it is really waiting for
        // an answer.
        h.Step(2);
        EXPECT_FALSE(got) << "the player has not answered";
        ASSERT_TRUE(store.PendingPurchase());
        EXPECT_EQ(store.PendingPurchase()->id, "cash_50");

        // A second purchase while the question is open is refused and the first one stays.
        auto second = BuyAndDrain("cash_1650");
        EXPECT_EQ(second->message, texts::kPurchaseInProgress);
        EXPECT_EQ(store.PendingPurchase()->id, "cash_50");

        // True means that there was a pending purchase to answer.
        EXPECT_TRUE(buy ? store.ConfirmPendingPurchase() : store.CancelPendingPurchase());
        // The pending purchase clears at once, but the callback still waits for the next drain. In
        // between, the store has no open question although the buyer has not yet heard.
        EXPECT_FALSE(store.PendingPurchase());
        EXPECT_FALSE(got);
        h.Step();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, buy ? PurchaseStatus::Success : PurchaseStatus::Cancelled);
        EXPECT_EQ(got->product.value, 50);
    }
    // With nothing pending, both answers return false and change nothing.
    EXPECT_FALSE(store.ConfirmPendingPurchase());
    EXPECT_FALSE(store.CancelPendingPurchase());
}

TEST_F(PurchasesTest, AScreenGoneBeforeCompletionHearsNothingButAnUntargetedCompletionStillArrives) {
    Ready();
    auto* screen = MakeTarget("StoreScreen");
    std::optional<PurchaseResult> toScreen, toManager;
    store.Buy(
        "cash_50", [&](const PurchaseResult& r) { toScreen = r; }, engine::Handle<engine::Object>(screen));
    // No question is held open here, so a second purchase in the same frame is accepted, not
    // refused as in progress.
    store.Buy("cash_50", [&](const PurchaseResult& r) { toManager = r; });
    // Destroys the screen and steps one frame; its handle reads empty when the drain reaches the
    // first callback.
    DestroyNow(screen);
    EXPECT_FALSE(toScreen);
    ASSERT_TRUE(toManager);
    EXPECT_EQ(toManager->status, PurchaseStatus::Success);
    EXPECT_EQ(store.Purchases(), 2) << "the store charged both, whoever listens";
}

}  // namespace
