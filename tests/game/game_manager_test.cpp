// The program manager: one kept instance, premium cash in the stored settings, the click, scenes and the music fade.
#include "game/game_manager.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_output.h"
#include "engine/settings/stored_settings.h"
#include "engine/texts.h"
#include "game/const_data.h"
#include "game/save/save_texts.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

using game::GameManager;

/// Installs a store for one test and puts a fresh in-memory one back afterwards.
class StoreScope {
public:
    explicit StoreScope(std::unique_ptr<engine::StoredSettings> store) {
        engine::StoredSettings::SetCurrent(std::move(store));
    }
    ~StoreScope() { engine::StoredSettings::SetCurrent(nullptr); }
    StoreScope(const StoreScope&) = delete;
    StoreScope& operator=(const StoreScope&) = delete;
};

/// The title scene's program object as a builder makes it: manager, music, and a click player as a child.
void BuildProgram(engine::Engine& e) {
    auto* root = e.CreateObject("GameManager");
    auto* manager = root->AddComponent<GameManager>();
    manager->audioBGM = root->AddComponent<engine::AudioSource>();
    auto* click = e.CreateObject("Click", root);
    click->AddComponent<engine::AudioSource>();
    auto* sfx = click->AddComponent<game::AudioSFXPlayerController>();
    sfx->arrClips = {"click"};
    manager->sfxClick = sfx;
}

class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        h.engine.RegisterScene(0, "Title", [](engine::Engine& e) { BuildProgram(e); });
        h.engine.RegisterScene(1, "Farm", [](engine::Engine& e) { e.CreateObject("Farm"); });
        h.engine.RegisterScene(2, "Tutorial", [](engine::Engine& e) { e.CreateObject("TutorialRoot"); });
    }
    ~GameManagerTest() override { GameManager::instance.Reset(); }

    StoreScope store{std::make_unique<engine::MemorySettings>()};
    engine::RecordingAudioOutput audio;
    engine::ScopedAudioOutput installed{audio};
    testing_support::Harness h;
};

TEST_F(GameManagerTest, PremiumCashSurvivesARestartOfTheProgram) {
    testing_support::TempFolder folder;
    {
        StoreScope file(std::make_unique<engine::FileSettings>(folder.Path()));
        testing_support::Harness first;
        first.engine.RegisterScene(0, "Title", [](engine::Engine& e) { BuildProgram(e); });
        ASSERT_TRUE(first.engine.LoadSceneNow(0));
        EXPECT_EQ(GameManager::instance->intCash(), 0);
        GameManager::instance->UpdateCash(40);
        GameManager::instance->UpdateCash(-15);
        EXPECT_EQ(GameManager::instance->intCash(), 25);
    }
    GameManager::instance.Reset();
    StoreScope reopened(std::make_unique<engine::FileSettings>(folder.Path()));
    testing_support::Harness second;
    second.engine.RegisterScene(0, "Title", [](engine::Engine& e) { BuildProgram(e); });
    ASSERT_TRUE(second.engine.LoadSceneNow(0));
    EXPECT_EQ(GameManager::instance->intCash(), 25);
    EXPECT_TRUE(second.log.Problems().empty());
}

// A stray value in the settings file costs only itself: premium cash and the saved run are there at the next
// start, and a cash value of the wrong kind reads as none but is kept aside before the next change replaces it.
TEST_F(GameManagerTest, PremiumCashAndTheSavedRunSurviveABadValueBesideThem) {
    const std::string cash(game::ConstData::CASH), run(game::save_texts::kKeyData);
    const std::string saved = R"({"totalDays": 9})";
    struct Case {
        const char* what;
        std::string file;
        int cash;                        ///< premium cash the program starts with
        std::vector<std::string> lines;  ///< problems logged while the title loads
    };
    testing_support::TempFolder folder;
    const std::filesystem::path main = folder.Path() / "settings.json";
    const std::string text = engine::DumpJson(engine::Json(saved));
    const Case cases[] = {
        {"a flag",
         "{\"Cash\": 25, \"Data\": " + text + ", \"Tutorial\": true}",
         25,
         {engine::settings_texts::Dropped(main, "Tutorial")}},
        {"an unrelated object",
         "{\"Extra\": {}, \"Cash\": 25, \"Data\": " + text + "}",
         25,
         {engine::settings_texts::Dropped(main, "Extra")}},
        {"cash as a text",
         "{\"Cash\": \"500\", \"Data\": " + text + "}",
         0,
         {engine::settings_texts::WrongKind(cash, true)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.Path());
        folder.Write("settings.json", c.file);
        GameManager::instance.Reset();
        testing_support::Harness start;
        StoreScope file(std::make_unique<engine::FileSettings>(folder.Path()));
        start.engine.RegisterScene(0, "Title", [](engine::Engine& e) { BuildProgram(e); });
        ASSERT_TRUE(start.engine.LoadSceneNow(0));
        EXPECT_EQ(GameManager::instance->intCash(), c.cash);
        EXPECT_EQ(engine::StoredSettings::Current().GetString(run), saved);
        GameManager::instance->UpdateCash(5);
        EXPECT_EQ(start.log.Problems(), c.lines);
        EXPECT_EQ(testing_support::ReadText(folder.Path() / "settings.json.corrupt-1"), c.file);
        EXPECT_EQ(engine::FileSettings(folder.Path()).GetInt(cash), c.cash + 5);
    }
}

TEST_F(GameManagerTest, ASecondCopyDestroysItselfBeforeReadingCash) {
    engine::StoredSettings::Current().SetInt(game::ConstData::CASH, 7);
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    GameManager* first = GameManager::instance.Get();
    first->UpdateCash(5);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt(game::ConstData::CASH), 12);

    engine::StoredSettings::Current().SetInt(game::ConstData::CASH, 99);
    ASSERT_TRUE(h.engine.LoadSceneNow(0));  // the title again: the kept manager stays, its copy goes
    h.Step();
    EXPECT_EQ(GameManager::instance.Get(), first);
    EXPECT_EQ(h.engine.FindComponents<GameManager>(true).size(), 1u);
    EXPECT_EQ(first->intCash(), 12);

    first->UpdateCash(0);  // writes the key even with no change
    EXPECT_EQ(engine::StoredSettings::Current().GetInt(game::ConstData::CASH), 12);
}

TEST_F(GameManagerTest, CashSaturatesAtTheIntRange) {
    engine::StoredSettings::Current().SetInt(game::ConstData::CASH, 2'147'483'000);
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    GameManager::instance->UpdateCash(1000);
    EXPECT_EQ(GameManager::instance->intCash(), 2'147'483'647);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt(game::ConstData::CASH), 2'147'483'647);
}

TEST_F(GameManagerTest, UnknownScenesAreRefusedAndLogged) {
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    GameManager::instance->ChangeScene(7);
    GameManager::instance->ChangeScene(std::string("Nowhere"));
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 0);
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{engine::texts::UnknownSceneIndex(7),
                                                          engine::texts::UnknownSceneName("Nowhere")}));
    GameManager::instance->ChangeScene(std::string("Tutorial"));
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneName(), "Tutorial");
    GameManager::instance->Restart();
    h.Step();
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 2);
    EXPECT_NE(h.engine.FindObject("TutorialRoot"), nullptr);
}

/// Asks for the farm from inside a routine and notes what it saw right after the request.
class SceneLeaver : public engine::Component {
public:
    bool ranOn = false;
    int sceneAfterRequest = -1;

protected:
    void Start() override { StartRoutine(Leave()); }

private:
    engine::Routine Leave() {
        co_await engine::NextFrame();
        GameManager::instance->ChangeScene(1);
        ranOn = true;
        sceneAfterRequest = GetObject().GetEngine().ActiveSceneIndex();
    }
};

TEST_F(GameManagerTest, ASceneChangeFromARoutineLetsTheCallerFinishFirst) {
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    auto* leaver = h.engine.CreateObject("Leaver")->AddComponent<SceneLeaver>();
    engine::Handle<SceneLeaver> handle(leaver);
    bool seen = false;
    int scene = -1;
    h.engine.AddPhaseHook(engine::Phase::EndOfFrame, [&] {
        if (auto* l = handle.Get(); l && l->ranOn) {
            seen = true;
            scene = l->sceneAfterRequest;
        }
    });
    h.Step(2);
    EXPECT_TRUE(seen);
    EXPECT_EQ(scene, 0);
    EXPECT_EQ(h.engine.ActiveSceneIndex(), 1);
    EXPECT_NE(GameManager::instance.Get(), nullptr);  // kept across the load
}

TEST_F(GameManagerTest, PlayClickSetsTheFlagAndClicksAlsoAfterALoad) {
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    GameManager::instance->PlayClick(true);
    EXPECT_TRUE(GameManager::instance->isContinue());
    GameManager::instance->ChangeScene(1);
    h.Step();
    // The click player left its kept parent when it played; it must still be here after the load.
    GameManager::instance->PlayClick(false);
    EXPECT_FALSE(GameManager::instance->isContinue());
    ASSERT_EQ(audio.Voices().size(), 2u);
    EXPECT_EQ(audio.Voices()[1].clip, "click");
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(GameManagerTest, VolumeFadeEndsOnTargetAndANewFadeStartsWhereTheOldStopped) {
    ASSERT_TRUE(h.engine.LoadSceneNow(0));
    GameManager* manager = GameManager::instance.Get();
    engine::AudioSource* music = manager->audioBGM.Get();
    manager->ChangeVolume(0.3f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 1.0f);  // the first step writes the start volume
    h.Step(6);                                  // 0.1 s of a 0.5 s fade
    const float reached = music->GetVolume();
    EXPECT_LT(reached, 1.0f);
    EXPECT_GT(reached, 0.3f);
    manager->ChangeVolume(0.8f);
    EXPECT_FLOAT_EQ(music->GetVolume(), reached);
    h.AdvanceSeconds(1.0f);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.8f);

    manager->fltVolumeTime = 0.001f;  // shorter than a frame: still ends on the target
    manager->ChangeVolume(0.1f);
    h.Step(2);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.1f);
    manager->ChangePitch(1.5f);
    EXPECT_FLOAT_EQ(music->GetPitch(), 1.5f);
}

}  // namespace
