// RecordingAudioOutput: a sound output that plays nothing and remembers every voice, for tests and tools.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

/// Owns a record of every voice started through it, with its current volume, pitch and state.
class RecordingAudioOutput final : public AudioOutput {
public:
    struct Voice {
        int id = 0;
        std::string clip;
        float volume = 0;
        float pitch = 0;
        bool loop = false;
        bool playing = false;
    };

    RecordingAudioOutput() = default;
    RecordingAudioOutput(const RecordingAudioOutput&) = delete;
    RecordingAudioOutput& operator=(const RecordingAudioOutput&) = delete;

    int Play(const std::string& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;

    /// Every voice started, in order.
    [[nodiscard]] const std::vector<Voice>& Voices() const { return voices_; }
    [[nodiscard]] const Voice* Find(int voice) const;
    [[nodiscard]] int PlayingCount() const;
    /// The clip of a voice ran out (looping ones too, when a test wants it).
    void Finish(int voice) { Stop(voice); }

private:
    Voice* Lookup(int voice);
    std::vector<Voice> voices_;
};

/// Installs an output for the lifetime of the scope and puts the previous one back after it.
class ScopedAudioOutput {
public:
    explicit ScopedAudioOutput(AudioOutput& output) : previous_(&AudioOutput::Current()) {
        AudioOutput::Install(&output);
    }
    ~ScopedAudioOutput() { AudioOutput::Install(previous_); }
    ScopedAudioOutput(const ScopedAudioOutput&) = delete;
    ScopedAudioOutput& operator=(const ScopedAudioOutput&) = delete;

private:
    AudioOutput* previous_;
};

}  // namespace engine
