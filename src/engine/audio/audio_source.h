// AudioSource: a component that plays a named clip through the installed sound output.
#pragma once
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace engine {

class BindingRegistry;

/// Plays one clip at a time (plus overlapping one-shots) with its own volume, pitch, loop and mute; owns the
/// voices it started and stops them when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    std::string clip;  ///< the clip Play starts; a change takes effect at the next Play
    bool loop = false;
    /// Starts at the start call, never at the creation call, so a copy destroyed at creation stays silent.
    bool playOnAwake = false;

    /// Restarts the clip from its beginning; refused with a warning on an inactive object.
    void Play();
    void Stop();
    /// Plays a clip once over whatever plays, at this source's volume times `volumeScale`.
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] float GetVolume() const { return volume_; }
    /// Clamped to 0..1; applies to the clip already playing.
    void SetVolume(float volume);
    [[nodiscard]] float GetPitch() const { return pitch_; }
    void SetPitch(float pitch);
    [[nodiscard]] bool IsMuted() const { return mute_; }
    void SetMute(bool mute);

    static void RegisterBindings(BindingRegistry& registry);

protected:
    void Start() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool CanPlay() const;
    [[nodiscard]] float OutputVolume() const { return mute_ ? 0.0f : volume_; }
    void StopAll();

    float volume_ = 1;
    float pitch_ = 1;
    bool mute_ = false;
    int voice_ = 0;              ///< the clip started by Play; 0: none
    std::vector<int> oneShots_;  ///< one-shot voices that may still sound
    std::vector<float> oneShotScales_;
};

}  // namespace engine
