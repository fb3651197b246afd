// The desktop sound output: named clips from data/audio (or a generated tone) mixed on voices by SDL's audio thread.
#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_output.h"

namespace engine::sdl {

/// Owns the audio device, the loaded clips and the voices; the device's callback thread only mixes.
class SdlAudioOutput final : public AudioOutput {
public:
    /// `dataDir` empty: the backend's default data folder. Without `openDevice` nothing is heard and only
    /// MixInto advances the voices (tests, offline rendering).
    explicit SdlAudioOutput(std::string dataDir = {}, bool openDevice = true);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    int Play(const std::string& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;

    /// Whether a device was opened; without one every call is accepted and nothing is heard.
    [[nodiscard]] bool HasDevice() const;
    /// Mixes the playing voices into interleaved stereo frames, as the device callback does (tests, offline use).
    void MixInto(std::span<float> stereo);
    /// Length in seconds of a clip as it would play at pitch 1.
    [[nodiscard]] float ClipSeconds(const std::string& clip);

    static constexpr int kMaxVoices = 32;
    static constexpr int kSampleRate = 44100;
    static constexpr float kToneSeconds = 0.18f;  ///< length of the generated stand-in tone

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// Whether SDL reads the WAV file at `path` and converts it to the output's format, as a voice would play it.
[[nodiscard]] bool DecodesSound(const std::string& path);

}  // namespace engine::sdl
