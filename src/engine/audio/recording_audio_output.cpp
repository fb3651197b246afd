// RecordingAudioOutput: voice ids count up from 1; unknown ids are ignored like a real mixer ignores them.
#include "engine/audio/recording_audio_output.h"

#include <algorithm>

namespace engine {

// Keeps one record per Play in a list that only grows, so an id is its position plus one and
// lookups index directly. Stop and the setters edit the record in place; a stopped voice stays
// listed with playing false.
int RecordingAudioOutput::Play(const std::string& clip, float volume, float pitch, bool loop) {
    int id = static_cast<int>(voices_.size()) + 1;
    voices_.push_back(Voice{id, clip, volume, pitch, loop, true});
    return id;
}

// With three voices, id 3 reads index 2, while 0 and 4 give nullptr. The pointer holds until the
// next Play, which may move the records.
RecordingAudioOutput::Voice* RecordingAudioOutput::Lookup(int voice) {
    if (voice < 1 || voice > static_cast<int>(voices_.size())) return nullptr;
    return &voices_[static_cast<std::size_t>(voice - 1)];
}

const RecordingAudioOutput::Voice* RecordingAudioOutput::Find(int voice) const {
    if (voice < 1 || voice > static_cast<int>(voices_.size())) return nullptr;
    return &voices_[static_cast<std::size_t>(voice - 1)];
}

void RecordingAudioOutput::Stop(int voice) {
    if (auto* v = Lookup(voice)) v->playing = false;
}
void RecordingAudioOutput::SetVolume(int voice, float volume) {
    if (auto* v = Lookup(voice)) v->volume = volume;
}
void RecordingAudioOutput::SetPitch(int voice, float pitch) {
    if (auto* v = Lookup(voice)) v->pitch = pitch;
}
bool RecordingAudioOutput::IsPlaying(int voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}
int RecordingAudioOutput::PlayingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

}  // namespace engine
