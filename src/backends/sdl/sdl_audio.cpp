// Clip loading, tone generation and voice mixing for the desktop sound output.
#include "backends/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/sdl_library.h"
#include "backends/sdl/sdl_texts.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

/// Mono samples at the output rate.
using Clip = std::vector<float>;

// One sounding of a clip. The shared pointer keeps the samples alive while they are mixed, and
// `finished` is just a mark: the entry stays in the vector until a later Play erases it.
struct Voice {
    int id = 0;
    std::shared_ptr<const Clip> clip;
    double position = 0;  ///< in samples, fractional while pitched
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool finished = false;
};

Clip Tone(const std::string& name) {
    // A name always sounds the same: a short plucked note whose pitch comes from the name.
    std::uint32_t h = 2166136261u;
    // Unsigned arithmetic wraps in a defined way, so a name hashes to the same tone on every run
    // and platform; std::hash promises no such thing.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Picks one of 24 semitones from 330 Hz upwards: a remainder of 12 gives 660 Hz, the top one,
    // 23, about 1246 Hz.
    const float freq = 330.0f * std::pow(2.0f, static_cast<float>(h % 24u) / 12.0f);
    const int n = static_cast<int>(SdlAudioOutput::kToneSeconds * SdlAudioOutput::kSampleRate);
    Clip clip(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / SdlAudioOutput::kSampleRate;
        // Rises from zero over the first 5 ms, since starting at full level would be heard as a
        // click.
        const float attack = std::min(1.0f, t / 0.005f);
        const float decay = std::exp(-t * 18.0f);
        clip[static_cast<std::size_t>(i)] = 0.3f * attack * decay * std::sin(2 * std::numbers::pi_v<float> * freq * t);
    }
    return clip;
}

}  // namespace

// State shared by the calling thread and SDL's audio callback. Anything that reads or changes
// `voices` takes a Lock first; clips are loaded before the lock is taken.
struct SdlAudioOutput::Impl {
    explicit Impl(std::string dir) : library(SDL_INIT_AUDIO), dataDir(std::move(dir)) {}

    SdlLibrary library;
    std::string dataDir;
    SDL_AudioDeviceID device = 0;
    std::unordered_map<std::string, std::shared_ptr<const Clip>> clips;  ///< main thread only
    std::vector<Voice> voices;  ///< shared with the callback: touched only with the device locked
    // Ids count upwards instead of being reused, so an old id does not reach the voice that took
    // its place.
    int nextId = 1;

    std::shared_ptr<const Clip> Load(const std::string& name);
    void Mix(float* out, int frames);
    // Treats a finished voice as gone although it may still be in the vector. The pointer holds
    // only while the lock does, because Play erases and appends.
    Voice* Find(int id) {
        for (Voice& v : voices)
            if (v.id == id && !v.finished) return &v;
        return nullptr;
    }

    /// Holds the callback off while the voices change.
    struct Lock {
        explicit Lock(SDL_AudioDeviceID d) : device(d) {
            // Device 0 means none was opened: no callback runs then, so there is nothing to hold
            // off.
            if (device) SDL_LockAudioDevice(device);
        }
        ~Lock() {
            if (device) SDL_UnlockAudioDevice(device);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        SDL_AudioDeviceID device;
    };
};

namespace {

/// The file's samples as mono floats at the output rate; null when SDL cannot read or convert it (SDL_GetError
/// says why).
std::shared_ptr<Clip> DecodeWav(const std::string& path) {
    std::shared_ptr<Clip> clip;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return clip;
    SDL_AudioCVT cvt{};
    // SDL returns 0 when the format already fits and 1 when a conversion is needed; only a
    // negative result is an error.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, SdlAudioOutput::kSampleRate) >=
        0) {
        // SDL converts in place, so the buffer must hold the largest intermediate size, not just
        // the input: 16-bit mono at the output rate already doubles when it becomes float.
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::copy(buffer, buffer + length, work.begin());
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            // `len_cvt` counts bytes: 176400 of them make 44100 samples, one second.
            clip = std::make_shared<Clip>(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
            std::memcpy(clip->data(), work.data(), clip->size() * sizeof(float));
        }
    }
    SDL_FreeWAV(buffer);
    return clip;
}

}  // namespace

// Remembers the result under the name whichever way it was made, so a missing or unreadable file
// is tried, and its error logged, once per output.
std::shared_ptr<const Clip> SdlAudioOutput::Impl::Load(const std::string& name) {
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    std::shared_ptr<Clip> clip;
    const std::string path = dataDir + "/audio/" + name + ".wav";
    std::error_code ec;
    // The error_code overload keeps a file system error from throwing; it counts as no file and
    // leads to the tone.
    if (std::filesystem::is_regular_file(path, ec)) {
        clip = DecodeWav(path);
        if (!clip) Log::Error(texts::ClipLoadFailed(path, SDL_GetError()));
    }
    // The shipped clips all have files (the content check sees to it); the tone is for names of a test's own.
    if (!clip) clip = std::make_shared<Clip>(Tone(name));
    return clips.emplace(name, clip).first->second;
}

// Goes through DecodeWav rather than Load, so the generated tone cannot hide a file that fails to
// decode. A file without samples counts as a failure too.
bool DecodesSound(const std::string& path) {
    auto clip = DecodeWav(path);
    return clip && !clip->empty();
}

// Adds every voice into interleaved stereo and moves its position on. The caller must hold the
// device lock; SDL already does so around its callback.
void SdlAudioOutput::Impl::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    for (Voice& v : voices) {
        // An empty clip has to stop here: the loop wrap below would divide by a length of zero.
        if (v.finished || !v.clip || v.clip->empty()) {
            v.finished = true;
            continue;
        }
        const Clip& c = *v.clip;
        const double length = static_cast<double>(c.size());
        // The floor keeps the position moving forwards: a pitch of zero or less plays at a
        // hundredth of the normal speed.
        const double step = std::max(0.01f, v.pitch);
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.loop) {
                    v.finished = true;
                    break;
                }
                // Keeps the fraction past the end, so the loop stays in time: with 100 samples,
                // position 100.5 becomes 0.5, not 0.
                v.position = std::fmod(v.position, length);
            }
            const auto at = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(at));
            // Blends towards the following sample: position 2.25 lies a quarter of the way from
            // sample 2 to 3. After the last sample a loop blends into its first, a single play
            // into silence.
            const float next = at + 1 < c.size() ? c[at + 1] : (v.loop ? c[0] : 0.0f);
            const float s = (c[at] + (next - c[at]) * frac) * v.volume;
            out[2 * i] += s;
            out[2 * i + 1] += s;
            v.position += step;
        }
    }
    // Limits the finished sum, not each voice: two voices at 0.8 add up to 1.6 and come out as 1.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

SdlAudioOutput::SdlAudioOutput(std::string dataDir, bool openDevice)
    : impl_(std::make_unique<Impl>(dataDir.empty() ? DefaultDataDir() : std::move(dataDir))) {
    // This return and the failures below leave `device` at 0, and the object still accepts calls
    // and can be mixed by hand.
    if (!openDevice) return;
    if (!impl_->library.Ok()) {
        Log::Warning(texts::AudioUnavailable(impl_->library.Error()));
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.userdata = impl_.get();
    want.callback = [](void* user, Uint8* stream, int len) {
        // `len` is in bytes and a stereo float frame takes 8, so 4096 bytes are 512 frames.
        static_cast<Impl*>(user)->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
    };
    SDL_AudioSpec have{};
    // With no changes allowed, SDL converts for the hardware itself and the callback gets exactly
    // the format in `want`.
    impl_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!impl_->device) {
        Log::Warning(texts::AudioUnavailable(SDL_GetError()));
        return;
    }
    // SDL opens a device paused; without this the callback would deliver no sound.
    SDL_PauseAudioDevice(impl_->device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Must come before `impl_` is freed, as the callback uses it; closing stops the callback.
    if (impl_->device) SDL_CloseAudioDevice(impl_->device);
}

bool SdlAudioOutput::HasDevice() const { return impl_->device != 0; }

int SdlAudioOutput::Play(const std::string& clip, float volume, float pitch, bool loop) {
    auto samples = impl_->Load(clip);  // outside the lock: reading a file must not stall the sound
    Impl::Lock lock(impl_->device);
    auto& voices = impl_->voices;
    // Clears ended voices first, so they do not count towards the limit and push out one still
    // playing.
    std::erase_if(voices, [](const Voice& v) { return v.finished; });
    if (static_cast<int>(voices.size()) >= kMaxVoices) voices.erase(voices.begin());  // the oldest gives way
    Voice v;
    v.id = impl_->nextId++;
    v.clip = std::move(samples);
    v.volume = std::max(0.0f, volume);
    v.pitch = pitch;
    v.loop = loop;
    voices.push_back(std::move(v));
    return voices.back().id;
}

// Marks the voice and leaves the erasing to Play. An id that is unknown or has ended is ignored,
// as in the setters below.
void SdlAudioOutput::Stop(int voice) {
    Impl::Lock lock(impl_->device);
    if (Voice* v = impl_->Find(voice)) v->finished = true;
}

void SdlAudioOutput::SetVolume(int voice, float volume) {
    Impl::Lock lock(impl_->device);
    if (Voice* v = impl_->Find(voice)) v->volume = std::max(0.0f, volume);
}

void SdlAudioOutput::SetPitch(int voice, float pitch) {
    Impl::Lock lock(impl_->device);
    if (Voice* v = impl_->Find(voice)) v->pitch = pitch;
}

bool SdlAudioOutput::IsPlaying(int voice) const {
    Impl::Lock lock(impl_->device);
    return impl_->Find(voice) != nullptr;
}

void SdlAudioOutput::MixInto(std::span<float> stereo) {
    Impl::Lock lock(impl_->device);
    // Two floats make a frame; with an odd length the last float is left untouched.
    impl_->Mix(stereo.data(), static_cast<int>(stereo.size() / 2));
}

// Loads and remembers the clip like Play does, so a name without a file reports the length of its
// tone.
float SdlAudioOutput::ClipSeconds(const std::string& clip) {
    return static_cast<float>(impl_->Load(clip)->size()) / kSampleRate;
}

}  // namespace engine::sdl
