// The desktop sound output: clips from WAV files or a generated tone, voices mixed with volume and pitch.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "backends/sdl/sdl_audio.h"
#include "sdl_fixture.h"

namespace sdl_tests {
namespace {

using engine::sdl::SdlAudioOutput;

/// 16-bit mono PCM at `rate` holding a constant level.
void WriteWav(const std::filesystem::path& path, int rate, int samples, std::int16_t level) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary);
    // Writes the number's bytes as they lie in memory. WAV fields are little-endian, so this
    // relies on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples * 2);
    f.write("RIFF", 4);
    // The size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header, 36 in all, plus the samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM (1), one channel, the sample rate, the bytes per second,
    // the bytes per frame (2) and the bits per sample (16).
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(level));
}

float Peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

/// Frames mixed until the voice stops (or the limit).
int FramesUntilSilent(SdlAudioOutput& out, int voice, int limit = 200000) {
    std::vector<float> buf(2 * 256);
    int frames = 0;
    while (out.IsPlaying(voice) && frames < limit) {
        out.MixInto(buf);
        frames += 256;
    }
    return frames;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = ScratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch); }
    engine::LogCapture log;
    std::filesystem::path scratch;
};

TEST_F(AudioTest, ClipWithoutFileIsAShortToneThatEnds) {
    // With no device open, the voices advance only when the test calls MixInto, which makes the
    // frame counts repeatable.
    SdlAudioOutput out(scratch.string(), /*openDevice=*/false);
    EXPECT_FLOAT_EQ(out.ClipSeconds("harvest"), SdlAudioOutput::kToneSeconds);
    const int v = out.Play("harvest", 1, 1, false);
    ASSERT_NE(v, 0);
    EXPECT_TRUE(out.IsPlaying(v));
    std::vector<float> buf(2 * 1024);
    out.MixInto(buf);
    EXPECT_GT(Peak(buf), 0.05f);
    EXPECT_EQ(buf[0], buf[1]);  // the same on both sides
    FramesUntilSilent(out, v);
    EXPECT_FALSE(out.IsPlaying(v));
    out.MixInto(buf);
    EXPECT_EQ(Peak(buf), 0);
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(AudioTest, WavFileIsPlayedAtItsOwnLengthAndLevel) {
    // 2205 samples at 22050 per second last 0.1 s, and 16384 of 32768 gives the level 0.5 expected
    // below.
    WriteWav(scratch / "audio" / "coin.wav", 22050, 2205, 16384);  // 0.1 s at half scale
    SdlAudioOutput out(scratch.string(), false);
    EXPECT_NEAR(out.ClipSeconds("coin"), 0.1f, 0.005f);
    const int v = out.Play("coin", 1, 1, false);
    std::vector<float> buf(2 * 512);
    out.MixInto(buf);
    // Samples are interleaved left and right, so index 600 is the left side of frame 300, away
    // from the clip's start.
    EXPECT_NEAR(buf[2 * 300], 0.5f, 0.02f);
    EXPECT_TRUE(log.Problems().empty());
    (void)v;
}

TEST_F(AudioTest, VolumeScalesAndVoicesAddUp) {
    WriteWav(scratch / "audio" / "hum.wav", SdlAudioOutput::kSampleRate, 4410, 8192);  // 0.25 level
    SdlAudioOutput out(scratch.string(), false);
    // Both voices loop so that the clip's end cannot fall into the measurements. Two voices at
    // 0.25 add up to 0.5.
    const int a = out.Play("hum", 1, 1, true);
    const int b = out.Play("hum", 1, 1, true);
    std::vector<float> buf(2 * 64);
    out.MixInto(buf);
    EXPECT_NEAR(buf[20], 0.5f, 0.01f);
    out.SetVolume(b, 0);
    out.SetVolume(a, 0.5f);
    // Only the first voice is heard now, 0.25 at half volume, which makes 0.125. The buffer still
    // held 0.5, so the check also shows that MixInto overwrites instead of adding.
    out.MixInto(buf);
    EXPECT_NEAR(buf[20], 0.125f, 0.01f);
    out.Stop(a);
    out.Stop(b);
    EXPECT_FALSE(out.IsPlaying(a));
    out.MixInto(buf);
    EXPECT_EQ(Peak(buf), 0);
}

TEST_F(AudioTest, PitchTwoEndsInHalfTheTimeAndLoopsNeverEnd) {
    SdlAudioOutput out(scratch.string(), false);
    const int normal = FramesUntilSilent(out, out.Play("step", 1, 1, false));
    const int fast = FramesUntilSilent(out, out.Play("step", 1, 2, false));
    // Each count is rounded up to a block, hence the tolerance of one block.
    EXPECT_NEAR(fast, normal / 2, 256);
    const int loop = out.Play("step", 1, 1, true);
    // A loop would otherwise run to the default limit; four times the normal length is enough to
    // show it outlives the clip.
    FramesUntilSilent(out, loop, 4 * normal);
    EXPECT_TRUE(out.IsPlaying(loop));
    out.SetPitch(loop, 0.5f);
    EXPECT_TRUE(out.IsPlaying(loop));
}

// The shipped sounds, mixed as the device would: each one plays from its own file, to its end, and the music's loop
// has no seam.
TEST_F(AudioTest, EveryShippedSoundPlaysFromItsFileAndTheMusicLoopsWithoutASeam) {
    const std::filesystem::path data = std::filesystem::path(FARM_SOURCE_DIR) / "data";
    SdlAudioOutput out(data.string(), false);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "audio")) {
        const std::string clip = entry.path().stem().string();
        SCOPED_TRACE(clip);
        ++files;
        EXPECT_TRUE(engine::sdl::DecodesSound(entry.path().string()));
        // 16-bit mono: the file's length, not the stand-in tone's.
        const float seconds = static_cast<float>(std::filesystem::file_size(entry.path()) - 44) / 2 / 22050;
        // The file size less a 44-byte header, at two bytes a sample and 22050 samples a second:
        // 44144 bytes would be 1 s.
        EXPECT_NEAR(out.ClipSeconds(clip), seconds, 0.01f);
        if (clip == "Music") continue;
        const int v = out.Play(clip, 1, 1, false);
        std::vector<float> buf(2 * 256);
        float peak = 0;
        int frames = 0;
        // The cap of ten seconds of frames turns a voice that never ends into a failed length
        // check instead of a hang.
        for (; out.IsPlaying(v) && frames < 10 * SdlAudioOutput::kSampleRate; frames += 256) {
            out.MixInto(buf);
            peak = std::max(peak, Peak(buf));
        }
        EXPECT_GT(peak, 0.3f);
        EXPECT_NEAR(frames, seconds * SdlAudioOutput::kSampleRate, 256);
    }
    // Guards against a loop over too few files, which would pass without testing much.
    EXPECT_GE(files, 14);

    const float length = out.ClipSeconds("Music");
    ASSERT_GT(length, 8.0f);
    const int v = out.Play("Music", 1, 1, true);
    const auto loopFrames = static_cast<std::size_t>(length * SdlAudioOutput::kSampleRate);
    // The extra 4096 frames carry the mix past the loop point, so the first frame of the second
    // pass is in the buffer.
    std::vector<float> mixed(2 * (loopFrames + 4096));
    out.MixInto(mixed);
    EXPECT_TRUE(out.IsPlaying(v));
    // The step from one sample to the next where the loop starts over is no bigger than the tune's own steps.
    float largestStep = 0;
    for (std::size_t i = 1; i < loopFrames; ++i)
        largestStep = std::max(largestStep, std::fabs(mixed[2 * i] - mixed[2 * i - 2]));
    // Compares the last frame of the first pass with the first frame of the second, on the left
    // channel like the steps above.
    const float seam = std::fabs(mixed[2 * loopFrames] - mixed[2 * loopFrames - 2]);
    EXPECT_LE(seam, largestStep);
    EXPECT_GT(Peak(mixed), 0.2f);
    EXPECT_LT(Peak(mixed), 0.9f) << "the music leaves room for the effects over it";
    EXPECT_TRUE(log.Problems().empty()) << ::testing::PrintToString(log.Problems());
}

TEST_F(AudioTest, UnknownVoicesAreIgnored) {
    SdlAudioOutput out(scratch.string(), false);
    // No clip was played, so 42 belongs to no voice; the calls must neither fail nor bring one
    // into being.
    out.Stop(42);
    out.SetVolume(42, 1);
    out.SetPitch(42, 1);
    EXPECT_FALSE(out.IsPlaying(42));
    EXPECT_FALSE(out.IsPlaying(0));
}

TEST_F(AudioTest, TheDeviceThreadPlaysAToneToItsEnd) {
    // Here the device is opened by default, and its thread does the mixing, so the test only
    // polls. The deadline of three seconds keeps a stalled device from hanging the run.
    SdlAudioOutput out(scratch.string());
    if (!out.HasDevice()) GTEST_SKIP() << "no audio device, not even the dummy one";
    const int v = out.Play("door", 1, 1, false);
    EXPECT_TRUE(out.IsPlaying(v));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (out.IsPlaying(v) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(out.IsPlaying(v));
}

}  // namespace
}  // namespace sdl_tests
