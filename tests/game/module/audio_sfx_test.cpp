// The sound-effect player: first play from inactive, following its former parent, pitch range, no clips.
#include <gtest/gtest.h>

#include "engine/audio/recording_audio_output.h"
#include "game/module/audio_sfx_player_controller.h"
#include "support/harness.h"

namespace {

using game::AudioSFXPlayerController;

// Plays sounds into a recording output that tests read back as voices. Member order matters:
// `installed` refers to `audio`, and the harness comes last so that its objects are destroyed
// while the output is still in place.
class SfxTest : public ::testing::Test {
protected:
    // Clips and the active flag are set inside the build callback, so a player can start out
    // switched off with its clips already in place.
    AudioSFXPlayerController* MakePlayer(engine::SceneObject* parent, bool startActive = true) {
        AudioSFXPlayerController* player = nullptr;
        h.Build([&](engine::Engine& e) {
            auto* o = e.CreateObject("Sfx", parent);
            o->AddComponent<engine::AudioSource>();
            player = o->AddComponent<AudioSFXPlayerController>();
            player->arrClips = {"a", "b", "c"};
            o->SetActive(startActive);
        });
        return player;
    }

    engine::RecordingAudioOutput audio;
    engine::ScopedAudioOutput installed{audio};
    testing_support::Harness h;
};

// Playing from inactive must make a sound and detach the player, which then stands as a root at
// the tile's position.
TEST_F(SfxTest, AnInactivePlayerPlaysOnItsFirstCall) {
    auto* tile = h.engine.CreateObject("Tile");
    tile->localPosition = {3, 4, 0};
    AudioSFXPlayerController* player = MakePlayer(tile, false);
    // The scripted index 2 selects the third clip, "c".
    engine::Random::ScriptInts({2});
    player->PlaySFX();
    ASSERT_EQ(audio.Voices().size(), 1u);
    EXPECT_EQ(audio.Voices()[0].clip, "c");
    EXPECT_FLOAT_EQ(audio.Voices()[0].pitch, 1.0f);
    EXPECT_EQ(player->GetObject().Parent(), nullptr);
    EXPECT_EQ(player->GetObject().Position(), (engine::Vec3{3, 4, 0}));
    EXPECT_TRUE(h.log.Problems().empty());
}

TEST_F(SfxTest, ADetachedPlayerFollowsItsFormerParentUntilItIsGone) {
    auto* tile = h.engine.CreateObject("Tile");
    AudioSFXPlayerController* player = MakePlayer(tile);
    player->fltMinPitch = 0.8f;
    player->fltMaxPitch = 1.2f;
    // Only the first pitch is scripted; the later plays are checked just for staying within 0.8
    // and 1.2.
    engine::Random::ScriptFloats({1.1f});
    player->PlaySFX();
    EXPECT_FLOAT_EQ(audio.Voices()[0].pitch, 1.1f);

    tile->localPosition = {10, -2, 0};
    // Switching the tile off must not stop the player from following it.
    tile->SetActive(false);
    player->PlaySFX();
    EXPECT_EQ(player->GetObject().Position(), (engine::Vec3{10, -2, 0}));

    h.engine.Destroy(tile);
    h.Step();
    // With the tile destroyed, the sound still plays, at the last place known.
    player->PlaySFX();
    EXPECT_EQ(player->GetObject().Position(), (engine::Vec3{10, -2, 0}));
    EXPECT_EQ(audio.Voices().size(), 3u);
    for (const auto& p : audio.Voices()) {
        EXPECT_GE(p.pitch, 0.8f);
        EXPECT_LE(p.pitch, 1.2f);
    }
}

// Once detached, the player no longer sits under the kept object, so it has to be kept in its own
// right.
TEST_F(SfxTest, DetachingFromAKeptParentKeepsThePlayerKept) {
    auto* program = h.engine.CreateObject("Program");
    h.engine.DontDestroyOnLoad(program);
    AudioSFXPlayerController* player = MakePlayer(program);
    player->PlaySFX();
    EXPECT_EQ(player->GetObject().Parent(), nullptr);
    EXPECT_TRUE(player->GetObject().IsKept());
}

// An empty clip list gives one warning and no voice, rather than an index into nothing.
TEST_F(SfxTest, NoClipsPlaysNothingAndWarns) {
    AudioSFXPlayerController* player = MakePlayer(nullptr);
    player->arrClips.clear();
    player->PlaySFX();
    EXPECT_TRUE(audio.Voices().empty());
    EXPECT_EQ(h.log.Problems(), std::vector<std::string>{std::string(game::sfx_texts::kNoClips)});
}

}  // namespace
