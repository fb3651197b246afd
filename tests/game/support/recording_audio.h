// A sound output that records every play, for tests of the sound player and the music fade.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace game_testing {

/// Owns the record of plays while installed as the engine's sound output.
class RecordingAudio final : public engine::AudioOutput {
public:
    struct PlayRecord {
        std::string clip;
        float volume;
        float pitch;
    };
    RecordingAudio() { engine::AudioOutput::Install(this); }
    ~RecordingAudio() override { engine::AudioOutput::Install(nullptr); }
    RecordingAudio(const RecordingAudio&) = delete;
    RecordingAudio& operator=(const RecordingAudio&) = delete;

    int Play(const std::string& clip, float volume, float pitch, bool) override {
        plays.push_back({clip, volume, pitch});
        return static_cast<int>(plays.size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetPitch(int, float) override {}
    [[nodiscard]] bool IsPlaying(int voice) const override { return voice != 0; }

    std::vector<PlayRecord> plays;
};

}  // namespace game_testing
