// The sound output port: audio sources play named clips through it; the desktop backend installs a real one.
#pragma once
#include <string>

namespace engine {

/// Plays clips by name on voices. The default output plays nothing and reports every voice as stopped.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts a clip; returns a voice id (0 when nothing plays).
    virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    [[nodiscard]] virtual bool IsPlaying(int voice) const = 0;

    [[nodiscard]] static AudioOutput& Current();
    /// Installs an output (not owned); nullptr restores the silent default.
    static void Install(AudioOutput* output);
};

}  // namespace engine
