// The minimal audio source: one voice at a time, volume and pitch passed on to the voice while it plays.
#include "game/module/sound_source.h"

#include "engine/audio/audio_output.h"

namespace game {

void SoundSource::Play() {
    auto& out = engine::AudioOutput::Current();
    if (voice_ != 0) out.Stop(voice_);
    voice_ = out.Play(clip, volume_, pitch_, loop);
    ++playCount_;
}

void SoundSource::Stop() {
    if (voice_ == 0) return;
    engine::AudioOutput::Current().Stop(voice_);
    voice_ = 0;
}

bool SoundSource::IsPlaying() const { return voice_ != 0 && engine::AudioOutput::Current().IsPlaying(voice_); }

void SoundSource::SetVolume(float volume) {
    volume_ = volume;
    if (voice_ != 0) engine::AudioOutput::Current().SetVolume(voice_, volume);
}

void SoundSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_ != 0) engine::AudioOutput::Current().SetPitch(voice_, pitch);
}

void SoundSource::Start() {
    if (playOnAwake) Play();
}

void SoundSource::OnDisable() { Stop(); }

}  // namespace game
