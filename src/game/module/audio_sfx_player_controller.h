// The sound-effect player: a random clip at a random pitch on every play, placed where its former parent is.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/event/authored.h"

namespace game {

namespace sfx_texts {
inline constexpr std::string_view kNoClips = "AudioSFXPlayerController has no clips to play";
inline constexpr std::string_view kNoSource = "AudioSFXPlayerController has no audio source on its object";
}  // namespace sfx_texts

/// Owns the choice of clip and pitch for the audio source on its own object.
class AudioSFXPlayerController : public engine::Component {
public:
    AudioSFXPlayerController() = default;
    AudioSFXPlayerController(const AudioSFXPlayerController&) = delete;
    AudioSFXPlayerController& operator=(const AudioSFXPlayerController&) = delete;

    std::vector<std::string> arrClips;
    float fltMinPitch = 1;
    float fltMaxPitch = 1;
    bool isRemoveParent = true;                           ///< detach at play and follow the former parent's position
    engine::Handle<engine::SceneObject> transRefference;  ///< the object's parent at creation
    engine::Handle<engine::AudioSource> audio;            ///< the audio source on the same object

    /// Activates the player and plays one clip; with no clips nothing plays and a warning is logged.
    void PlaySFX();

    static void RegisterBindings(engine::BindingRegistry& registry);

protected:
    void Awake() override;
};

}  // namespace game
