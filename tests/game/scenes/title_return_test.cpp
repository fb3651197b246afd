// The farm's way back to the title, by the pointer from a program start: the question says what is lost, staying
// changes nothing, leaving shows the interstitial and keeps the save of the day's start, which Continue brings back.
#include <string>

#include <gtest/gtest.h>

#include "engine/services/local_ads.h"
#include "farm_scene_fixture.h"
#include "game/scenes/title_return_texts.h"
#include "game/support/title_return_taps.h"

namespace {

namespace texts = game::title_return_texts;

class TitleReturnTest : public farm_testing::FarmSceneTest {
protected:
    [[nodiscard]] static game::LevelManager& Level() { return *game::LevelManager::instance.Get(); }
    [[nodiscard]] int Interstitials() { return services.AdsAs<engine::services::LocalAds>()->InterstitialsShown(); }
    [[nodiscard]] static std::string InfoOf(engine::SceneObject& question) {
        for (auto* t : question.GetComponentsInChildren<engine::Text>(false))
            if (t->GetObject().GetName() == "Info") return t->GetText();
        return "(no info)";
    }
    [[nodiscard]] static std::string Stored() { return engine::StoredSettings::Current().GetString("Data", ""); }
};

TEST_F(TitleReturnTest, TheQuestionSaysWhatIsLostStayingChangesNothingAndLeavingKeepsTheDaysStart) {
    ASSERT_NO_FATAL_FAILURE(testing_support::StartFromTheTitle(h));
    const int adsAtStart = Interstitials();

    // On the first day nothing is kept yet, and the question says so; staying closes it and the farm goes on.
    engine::SceneObject* question = testing_support::AskToLeave(h);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(InfoOf(*question), texts::kNotKeptYet);
    const int coins = Level().intCurrency();
    ASSERT_TRUE(testing_support::TapButton(h, *question, "Stay"));
    h.Step(15);
    EXPECT_FALSE(question->ActiveInHierarchy());
    EXPECT_EQ(h.engine.ActiveSceneIndex(), game::kFarmSceneIndex);
    EXPECT_EQ(Level().intCurrency(), coins);
    EXPECT_EQ(Interstitials(), adsAtStart);
    EXPECT_FALSE(engine::StoredSettings::Current().Has("Data"));

    // The next morning keeps the run; what is earned after it is the day's work that leaving loses.
    ASSERT_NO_FATAL_FAILURE(testing_support::Sleep(h));
    const std::string kept = Stored();
    ASSERT_FALSE(kept.empty());
    const int coinsKept = Level().intCurrency();
    Level().UpdateCurrency(77);
    question = testing_support::AskToLeave(h);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(InfoOf(*question), texts::kKeptThisMorning);
    const int adsBefore = Interstitials();
    ASSERT_NO_FATAL_FAILURE(testing_support::AnswerLeave(h, *question));
    EXPECT_EQ(Interstitials(), adsBefore + 1);
    EXPECT_EQ(Stored(), kept);
    EXPECT_FALSE(game::GameManager::instance->isContinue());

    ASSERT_NO_FATAL_FAILURE(testing_support::ContinueFromTheTitle(h));
    EXPECT_EQ(Level().intTotalDay, 2);
    EXPECT_EQ(Level().intCurrency(), coinsKept);
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

// The lesson keeps nothing: from the title it would only start again, so its farm has no way there.
TEST_F(TitleReturnTest, TheTutorialOffersNoWayToTheTitle) {
    game::RegisterGameScenes(h.engine);
    h.Build([](engine::Engine& e) { e.CreateObject("GameManager")->AddComponent<game::GameManager>(); });
    const game::FarmScene tutorial = game::BuildTutorialScene(h.engine);
    h.Step(5);
    EXPECT_EQ(testing_support::ShownObject(h.engine, texts::kButtonObject), nullptr);
    EXPECT_NE(testing_support::ShownObject(h.engine, "ShopButton"), nullptr);
}

}  // namespace
