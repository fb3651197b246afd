// The services registry: default stand-ins under the data folder, replacement, and which registry is current.
#include "engine/errors.h"
#include "engine/services/local_ads.h"
#include "engine/services/local_analytics.h"
#include "engine/services/local_purchases.h"
#include "engine/services/local_share.h"
#include "engine/services/service_texts.h"
#include "service_fixture.h"

namespace {

using namespace engine::services;
using services_test::ServicesTest;

// Checks which services the registry holds and which registry the static accessors reach. A new
// registry installs local versions that share its data folder, and it becomes current until
// destroyed. Installing a replacement changes what game code gets from calls such as
// Services::Ads, and drops the old service's pending work.
TEST_F(ServicesTest, StartsWithTheLocalStandInsWritingUnderTheDataFolder) {
    EXPECT_EQ(&Services::Current(), &services);
    EXPECT_EQ(services.DataFolder(), folder);
    EXPECT_NE(services.AdsAs<LocalAds>(), nullptr);
    EXPECT_NE(services.PurchasesAs<LocalPurchases>(), nullptr);
    ASSERT_NE(services.EventsAs<FileEventAnalytics>(), nullptr);
    ASSERT_NE(services.ProgressionAs<FileProgressionAnalytics>(), nullptr);
    ASSERT_NE(services.ShareAs<LocalShareSheet>(), nullptr);
    EXPECT_EQ(services.EventsAs<FileEventAnalytics>()->Path(), folder / texts::kEventsFile);
    EXPECT_EQ(services.ProgressionAs<FileProgressionAnalytics>()->Path(), folder / texts::kDesignFile);
    EXPECT_EQ(services.ShareAs<LocalShareSheet>()->Folder(), folder);
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing is written before the first event";
}

TEST_F(ServicesTest, AReplacedServiceIsWhatGameCodeFindsAndItsPredecessorsWorkIsDropped) {
    // The completion is still queued when the service is replaced; running it would hit FAIL.
    services.AdsAs<LocalAds>()->Initialise([](const ServiceResult&) { FAIL() << "the old stand-in is gone"; });
    auto& replacement = services.InstallAds(std::make_unique<LocalAds>(services.Completions()));
    EXPECT_EQ(&Services::Ads(), &replacement);
    h.Step();  // the old stand-in's queued completion must not run (ASan would catch a use after free)
    // Initialise was called on the predecessor, and that state does not carry over.
    EXPECT_FALSE(replacement.IsInitialised());
}

TEST_F(ServicesTest, ANullReplacementIsRefusedAndTheServiceStays) {
    AdsService* before = &Services::Ads();
    // The refusal must come before the old service is released, or game code would be left with
    // none.
    EXPECT_THROW(services.InstallAds(std::unique_ptr<LocalAds>()), engine::EngineError);
    EXPECT_EQ(&Services::Ads(), before);
}

TEST_F(ServicesTest, TheNewestRegistryIsCurrentUntilItGoes) {
    {
        // Its destructor hands the current role back to the outer registry at the end of this
        // scope.
        Services inner(h.engine, folder / "inner");
        EXPECT_EQ(&Services::Current(), &inner);
    }
    EXPECT_EQ(&Services::Current(), &services);
}

TEST(ServicesAbsent, ReachingServicesWithNoneInstalledThrows) {
    // A plain TEST has no fixture registry; this confirms that precondition before the throw is
    // checked.
    ASSERT_EQ(Services::CurrentOrNull(), nullptr);
    EXPECT_THROW((void)Services::Ads(), engine::NullReferenceError);
}

}  // namespace
