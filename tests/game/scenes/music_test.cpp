// The program's music: started by the title, kept through every scene, faded and bent by the day's powers; and
// the clips the built scenes play are exactly those the content check asks files for.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_output.h"
#include "engine/services/services.h"
#include "engine/settings/stored_settings.h"
#include "game/content/game_content.h"
#include "game/game_manager.h"
#include "game/module/audio_sfx_player_controller.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "game/scenes/farm_scene.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/title_scene.h"
#include "game/sound_clips.h"
#include "game/support/day_start_taps.h"
#include "game/ui/menu/main_menu_controller.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace {

namespace clips = game::sound_clips;

class MusicTest : public ::testing::Test {
protected:
    MusicTest() {
        engine::StoredSettings::SetCurrent(std::make_unique<engine::MemorySettings>());
        engine::StoredSettings::Current().SetInt("Tutorial", 1);
        game::RegisterGameScenes(h.engine);
    }
    ~MusicTest() override { engine::StoredSettings::SetCurrent(nullptr); }

    /// Taps the title's Play button: with no saved run it starts a new one on the farm at once.
    void TapPlay() {
        auto* menu = h.engine.FindComponent<game::MainMenuController>();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(testing_support::TapButton(h, menu->GetObject(), "Play"));
    }
    /// The title's first frame, then its Play button to a new run on the farm.
    void TitleThenFarm() {
        ASSERT_TRUE(h.engine.LoadSceneNow(game::kTitleSceneIndex));
        h.Step();
        TapPlay();
        h.Step(3);
        ASSERT_EQ(h.engine.ActiveSceneName(), game::kFarmSceneName);
    }
    /// Every voice of the music started so far.
    std::vector<const engine::RecordingAudioOutput::Voice*> MusicVoices() const {
        std::vector<const engine::RecordingAudioOutput::Voice*> out;
        for (const auto& v : audio.Voices())
            if (v.clip == clips::kMusic) out.push_back(&v);
        return out;
    }
    game::PowerController* Power(const std::string& id) {
        for (auto* p : h.engine.FindComponents<game::PowerController>(true))
            if (p->strID == id) return p;
        return nullptr;
    }

    engine::RecordingAudioOutput audio;
    engine::ScopedAudioOutput installed{audio};
    testing_support::Harness h;
    testing_support::TempFolder folder;
    engine::services::Services services{h.engine, folder.Path()};  ///< the store and the ads need it; ends first
};

TEST_F(MusicTest, TheTitleStartsOneLoopThatPlaysOnThroughTheFarmAndBackToTheTitle) {
    ASSERT_TRUE(h.engine.LoadSceneNow(game::kTitleSceneIndex));
    h.Step();
    game::GameManager* manager = game::GameManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    engine::Handle<engine::AudioSource> music = manager->audioBGM;
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_EQ(MusicVoices().size(), 1u);
    const int voice = MusicVoices().front()->id;
    EXPECT_TRUE(MusicVoices().front()->loop);

    TapPlay();
    h.Step(3);
    ASSERT_EQ(h.engine.ActiveSceneName(), game::kFarmSceneName);
    ASSERT_TRUE(music) << "the music source went with the title";
    EXPECT_EQ(game::GameManager::instance->audioBGM.Get(), music.Get());
    EXPECT_TRUE(audio.IsPlaying(voice)) << "the load stopped the music";

    // The title's new copy removes itself before its start call: its music never sounds.
    game::GameManager::instance->ChangeScene(game::kTitleSceneIndex);
    h.Step(2);
    ASSERT_EQ(h.engine.ActiveSceneName(), game::kTitleSceneName);
    TapPlay();
    h.Step(3);
    ASSERT_EQ(h.engine.ActiveSceneName(), game::kFarmSceneName);
    ASSERT_EQ(MusicVoices().size(), 1u);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_EQ(game::GameManager::instance->audioBGM.Get(), music.Get());
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(MusicTest, RainFadesTheMusicAndHeatwaveBendsItUntilTheyEnd) {
    TitleThenFarm();
    ASSERT_EQ(MusicVoices().size(), 1u);
    const int voice = MusicVoices().front()->id;
    struct Case {
        const char* power;
        float volume, pitch;  ///< what the music plays at while the power lasts
    };
    for (const Case c : {Case{"Rain", 0.6f, 1.0f}, Case{"Heatwave", 1.0f, 1.1f}}) {
        SCOPED_TRACE(c.power);
        game::PowerController* power = Power(c.power);
        ASSERT_NE(power, nullptr);
        power->OnActivate();
        h.AdvanceSeconds(1.0f);  // longer than a fade
        const auto* playing = audio.Find(voice);
        EXPECT_FLOAT_EQ(playing->volume, c.volume);
        EXPECT_FLOAT_EQ(playing->pitch, c.pitch);
        power->OnDeactivate();
        h.AdvanceSeconds(1.0f);
        EXPECT_FLOAT_EQ(playing->volume, 1.0f);
        EXPECT_FLOAT_EQ(playing->pitch, 1.0f);
        EXPECT_TRUE(playing->playing);
    }
    EXPECT_TRUE(h.log.Problems().empty()) << ::testing::PrintToString(h.log.Problems());
}

TEST_F(MusicTest, TheBuiltScenesPlayExactlyTheClipsTheContentCheckAsksFilesFor) {
    TitleThenFarm();
    h.Step(10);  // the pools fill one copy a frame
    std::set<std::string> played;
    for (auto* player : h.engine.FindComponents<game::AudioSFXPlayerController>(true))
        played.insert(player->arrClips.begin(), player->arrClips.end());
    for (auto* source : h.engine.FindComponents<engine::AudioSource>(true))
        if (!source->clip.empty()) played.insert(source->clip);
    const auto asked = game::PlayedClips(game::CurrentGameContent().Catalog());
    EXPECT_EQ(played, std::set<std::string>(asked.begin(), asked.end()));
    for (const char* tool : {"Axe", "Pickaxe"}) EXPECT_TRUE(played.contains(tool)) << tool;
}

}  // namespace
