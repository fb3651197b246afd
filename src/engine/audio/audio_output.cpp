// The silent default sound output and the installed-output switch.
#include "engine/audio/audio_output.h"

namespace engine {
namespace {

// Routes every Current() call to one process-wide pointer that is never null. It starts at a
// silent output that answers each Play with voice 0, and Install(nullptr) puts that output back.
class SilentOutput final : public AudioOutput {
public:
    int Play(const std::string&, float, float, bool) override { return 0; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void SetPitch(int, float) override {}
    [[nodiscard]] bool IsPlaying(int) const override { return false; }
};

SilentOutput g_silent;
AudioOutput* g_output = &g_silent;

}  // namespace

AudioOutput& AudioOutput::Current() { return *g_output; }
void AudioOutput::Install(AudioOutput* output) { g_output = output ? output : &g_silent; }

}  // namespace engine
