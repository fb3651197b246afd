// AudioSource: voices on the installed output, volume and pitch carried to them live.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_texts.h"
#include "engine/event/authored.h"
#include "engine/log.h"

namespace engine {

// Turns the calls on one source into voices on the current output: one main voice from Play, and
// one-shots held as ids with their scales in two parallel lists. Play and PlayOneShot first pass
// the active check, while Stop, OnDisable and the destructor all end in StopAll. Volumes sent out
// start from OutputVolume(), so mute never overwrites the stored volume.
AudioSource::~AudioSource() {
    // The output may have been swapped by then; stopping ids it never gave out is harmless.
    StopAll();
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(texts::AudioSourceInactive(GetObject().GetName()), this);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    auto& out = AudioOutput::Current();
    // The old voice stops first, so calling Play again does not layer the main clip; one-shots
    // keep sounding.
    if (voice_) out.Stop(voice_);
    voice_ = clip.empty() ? 0 : out.Play(clip, OutputVolume(), pitch_, loop);
}

void AudioSource::Stop() { StopAll(); }

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!CanPlay() || oneShotClip.empty()) return;
    auto& out = AudioOutput::Current();
    // Forget the ones that have finished, so a source played all game does not collect ids.
    for (std::size_t i = oneShots_.size(); i-- > 0;) {
        if (!out.IsPlaying(oneShots_[i])) {
            // Walking backwards keeps the remaining indexes valid after an erase. Both lists lose
            // the same index, so each scale stays with its voice.
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
            oneShotScales_.erase(oneShotScales_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // A scale above 1 is kept and only the product is clamped: volume 0.25 with scale 2 sends 0.5,
    // and raising the volume to 0.8 later sends 1.
    float scale = std::max(volumeScale, 0.0f);
    if (int v = out.Play(oneShotClip, std::clamp(OutputVolume() * scale, 0.0f, 1.0f), pitch_, false)) {
        oneShots_.push_back(v);
        oneShotScales_.push_back(scale);
    }
}

bool AudioSource::IsPlaying() const { return voice_ && AudioOutput::Current().IsPlaying(voice_); }

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    auto& out = AudioOutput::Current();
    if (voice_) out.SetVolume(voice_, OutputVolume());
    for (std::size_t i = 0; i < oneShots_.size(); ++i)
        out.SetVolume(oneShots_[i], std::clamp(OutputVolume() * oneShotScales_[i], 0.0f, 1.0f));
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    auto& out = AudioOutput::Current();
    if (voice_) out.SetPitch(voice_, pitch_);
    for (int v : oneShots_) out.SetPitch(v, pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the volumes again: muted voices get 0, and unmuting brings back the stored volume.
    SetVolume(volume_);
}

void AudioSource::StopAll() {
    auto& out = AudioOutput::Current();
    if (voice_) out.Stop(voice_);
    voice_ = 0;
    for (int v : oneShots_) out.Stop(v);
    oneShots_.clear();
    oneShotScales_.clear();
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::RegisterBindings(BindingRegistry& r) {
    const std::string t = "AudioSource";
    r.Register(t, "Play", &AudioSource::Play);
    r.Register(t, "Stop", &AudioSource::Stop);
    r.RegisterFn<AudioSource>(t, "PlayOneShot", ArgKind::String,
                              [](AudioSource& s, const Argument& a) { s.PlayOneShot(std::get<std::string>(a)); });
    r.Register(t, "SetVolume", &AudioSource::SetVolume);
    r.Register(t, "SetPitch", &AudioSource::SetPitch);
    r.Register(t, "SetMute", &AudioSource::SetMute);
}

}  // namespace engine
