// A minimal audio source over the engine's sound output, used until the engine's own audio source is merged.
#pragma once
#include <string>

#include "engine/core/scene_object.h"

namespace game {

/// Owns one voice of the sound output: the clip it plays and that voice's volume and pitch.
class SoundSource : public engine::Component {
public:
    SoundSource() = default;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    std::string clip;          ///< name of the clip the next Play starts
    bool loop = false;
    bool playOnAwake = false;  ///< starts in the start call, so a copy destroyed in its creation call stays silent

    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] float Volume() const { return volume_; }
    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    [[nodiscard]] int PlayCount() const { return playCount_; }  ///< plays started, for read-outs and tests

protected:
    void Start() override;
    void OnDisable() override;

private:
    float volume_ = 1;
    float pitch_ = 1;
    int voice_ = 0;
    int playCount_ = 0;
};

}  // namespace game
