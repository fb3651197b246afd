// Audio sources over a recording output: what reaches the output, live volume and pitch, and when it stops.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_texts.h"
#include "engine/audio/recording_audio_output.h"
#include "support/harness.h"

namespace {

using engine::AudioSource;
using engine::RecordingAudioOutput;

class AudioSourceTest : public ::testing::Test {
protected:
    // Makes a new object with one source on it at each call, so a test can hold several. The
    // object's name, Speaker, appears in the expected log lines.
    AudioSource* Source(const std::string& clip = "bgm") {
        auto* s = h.engine.CreateObject("Speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
    // The output outlives the engine, whose sources stop their voices as they go.
    RecordingAudioOutput out;
    // Puts the recording output in place for as long as the fixture lives. It must come after out,
    // which it refers to, and before the harness, so that it is still in place while the engine is
    // torn down.
    engine::ScopedAudioOutput scope{out};
    testing_support::Harness h;
};

// Checks first what a voice is given when it starts, then that later setter calls reach the voice
// already playing.
TEST_F(AudioSourceTest, PlaysTheClipWithItsSettingsAndFollowsChangesLive) {
    auto* s = Source();
    s->loop = true;
    s->SetVolume(0.5f);
    s->SetPitch(1.25f);
    s->Play();
    ASSERT_EQ(out.Voices().size(), 1u);
    const auto& v = out.Voices()[0];
    EXPECT_EQ(v.clip, "bgm");
    EXPECT_EQ(v.volume, 0.5f);
    EXPECT_EQ(v.pitch, 1.25f);
    EXPECT_TRUE(v.loop);
    EXPECT_TRUE(s->IsPlaying());

    s->SetVolume(0.2f);  // a music fade writes every frame
    EXPECT_EQ(out.Voices()[0].volume, 0.2f);
    s->SetPitch(0.8f);
    EXPECT_EQ(out.Voices()[0].pitch, 0.8f);
    s->SetMute(true);
    // Muting silences the voice but keeps the source's own volume, so unmuting can return to 0.2.
    EXPECT_EQ(out.Voices()[0].volume, 0.0f);
    EXPECT_EQ(s->GetVolume(), 0.2f);
    s->SetMute(false);
    EXPECT_EQ(out.Voices()[0].volume, 0.2f);
    // Values above the range are brought down to 1, not refused.
    s->SetVolume(3);
    EXPECT_EQ(s->GetVolume(), 1.0f);

    s->Play();  // a replay restarts: the old voice stops
    // The output keeps stopped voices in its list, so a replay shows as a second entry while only
    // one is playing.
    ASSERT_EQ(out.Voices().size(), 2u);
    EXPECT_FALSE(out.Voices()[0].playing);
    EXPECT_EQ(out.PlayingCount(), 1);
    // Ends the replay from the output's side, with no Stop call; the source must notice that its
    // voice is done.
    out.Finish(2);
    EXPECT_FALSE(s->IsPlaying());
}

// One-shots get voices of their own beside the main clip, and Stop ends those too.
TEST_F(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    auto* s = Source();
    s->SetVolume(0.8f);
    s->SetPitch(1.1f);
    s->Play();
    s->PlayOneShot("click", 0.5f);
    s->PlayOneShot("click");
    ASSERT_EQ(out.Voices().size(), 3u);
    EXPECT_EQ(out.PlayingCount(), 3);
    // The one-shot's scale multiplies the source's volume: 0.5 times 0.8 gives 0.4. Pitch is
    // passed on unscaled.
    EXPECT_FLOAT_EQ(out.Voices()[1].volume, 0.4f);
    EXPECT_EQ(out.Voices()[1].pitch, 1.1f);
    EXPECT_FALSE(out.Voices()[1].loop);
    s->Stop();
    EXPECT_EQ(out.PlayingCount(), 0);
    EXPECT_FALSE(s->IsPlaying());
}

// A source on an inactive object starts nothing and logs one line per refused call. Becoming
// inactive ends the main clip and one-shots alike.
TEST_F(AudioSourceTest, InactiveSourceRefusesAndDeactivationStops) {
    auto* s = Source();
    s->GetObject().SetActive(false);
    s->Play();
    s->PlayOneShot("click");
    EXPECT_TRUE(out.Voices().empty());
    EXPECT_EQ(h.log.Problems(), (std::vector<std::string>{engine::texts::AudioSourceInactive("Speaker"),
                                                          engine::texts::AudioSourceInactive("Speaker")}));

    // Activation alone does not replay the refused sounds; the count of two below comes from the
    // two new calls.
    s->GetObject().SetActive(true);
    s->Play();
    s->PlayOneShot("click");
    EXPECT_EQ(out.PlayingCount(), 2);
    s->GetObject().SetActive(false);
    EXPECT_EQ(out.PlayingCount(), 0);

    auto* other = Source("sfx");
    other->Play();
    h.engine.Destroy(&other->GetObject());
    // Destruction is carried out during the step, so the voice is checked after it.
    h.Step();
    EXPECT_EQ(out.PlayingCount(), 0);
}

// Playing already at creation would let a duplicate that is removed at once be heard, or doubled
// with the first.
TEST_F(AudioSourceTest, PlayOnAwakeWaitsForTheStartCall) {
    AudioSource* kept = nullptr;
    h.Build([&](engine::Engine& e) {
        kept = Source("music");
        kept->playOnAwake = true;
        auto* duplicate = Source("music");
        duplicate->playOnAwake = true;
        // Destroyed before its first frame, so it never gets its start call; the single voice
        // after the step belongs to kept.
        e.Destroy(&duplicate->GetObject());  // as a second program manager removes itself when created
    });
    EXPECT_TRUE(out.Voices().empty());
    h.Step();
    ASSERT_EQ(out.Voices().size(), 1u);
    EXPECT_TRUE(kept->IsPlaying());
}

// Having no clip is a quiet no-op: no voice and no log line, unlike playing on an inactive object.
TEST_F(AudioSourceTest, EmptyClipPlaysNothing) {
    auto* s = Source("");
    s->Play();
    s->PlayOneShot("");
    EXPECT_TRUE(out.Voices().empty());
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(h.log.Problems().empty());
}

}  // namespace
