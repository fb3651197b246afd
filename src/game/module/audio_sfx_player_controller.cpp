// The sound-effect player's play step.
#include "game/module/audio_sfx_player_controller.h"

#include "engine/event/authored.h"
#include "engine/log.h"
#include "engine/random.h"

namespace game {

void AudioSFXPlayerController::Awake() {
    audio = GetComponent<engine::AudioSource>();
    transRefference = GetObject().Parent();
}

void AudioSFXPlayerController::PlaySFX() {
    engine::SceneObject& self = GetObject();
    self.SetActive(true);  // a first activation runs Awake here, which finds the source and the parent
    if (engine::SceneObject* former = transRefference.Get(); former && isRemoveParent) {
        // Detaching keeps the player kept when its former parent is, so a click survives the load it starts.
        if (self.Parent()) self.SetParent(nullptr);
        self.SetPosition(former->Position());
    }
    if (arrClips.empty()) {
        engine::Log::Warning(sfx_texts::kNoClips, this);
        return;
    }
    engine::AudioSource* source = audio.Get();
    if (!source) {
        engine::Log::Error(sfx_texts::kNoSource, this);
        return;
    }
    // Where there is nothing to choose nothing is drawn, so a fixed sound leaves the game's random sequence alone.
    const std::size_t index =
        arrClips.size() > 1 ? static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrClips.size()))) : 0;
    source->clip = arrClips[index];
    source->SetPitch(fltMinPitch == fltMaxPitch ? fltMinPitch : engine::Random::Range(fltMinPitch, fltMaxPitch));
    source->Play();
}

void AudioSFXPlayerController::RegisterBindings(engine::BindingRegistry& registry) {
    registry.Register("AudioSFXPlayerController", "PlaySFX", &AudioSFXPlayerController::PlaySFX);
}

}  // namespace game
