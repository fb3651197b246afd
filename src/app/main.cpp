// The composition root: reads the options, loads and checks the authored data, installs the stored settings,
// services and widgets, registers the game's scenes and hands the engine to the desktop loop.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/sdl/desktop.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/core/engine.h"
#include "engine/services/desktop_overlay.h"
#include "engine/services/services.h"
#include "engine/settings/data_folder.h"
#include "engine/settings/stored_settings.h"
#include "engine/ui/ui_system.h"
#include "game/content/game_content.h"
#include "game/scenes/game_scenes.h"
#include "kaddo_ui/kaddo_sample_scene.h"

namespace {
constexpr int kKaddoSampleIndex = 3;
constexpr const char* kKaddoSampleName = "KaddoSample";

/// Sends stderr nowhere while it lives. The picture decoder prints its own complaints there, and a picture it
/// refuses is reported in the content check's one line.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) ::close(nowhere);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

/// The content check's decoder: the plain check first, so a file cut short or a picture too large is refused
/// without waking the decoder, which would allocate a large one whole from its header.
bool PictureDecodes(const std::filesystem::path& picture) {
    if (!game::IsWellFormedPng(picture)) return false;
    const QuietStderr quiet;
    return !engine::sdl::LoadPicture(picture.string()).Empty();
}
}  // namespace

int main(int argc, char** argv) {
    const engine::sdl::ParsedArgs parsed = engine::sdl::ParseDesktopArgs(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "farm: %s\n%s", parsed.error.c_str(), engine::sdl::kUsage);
        return 2;
    }
    engine::sdl::ApplyEarlyOptions(*parsed.options);
    // Bad authored data ends the program here, before the player's folder is touched or a window opens.
    const std::string contentError = game::StartGameContent(PictureDecodes, [](const std::filesystem::path& sound) {
        return game::IsWellFormedWav(sound) && engine::sdl::DecodesSound(sound.string());
    });
    if (!contentError.empty()) {
        std::fprintf(stderr, "farm: %s\n", contentError.c_str());
        return 1;
    }
    const auto folder = engine::DataFolder();
    (void)engine::StoredSettings::SetCurrent(std::make_unique<engine::FileSettings>(folder));

    engine::Engine engine;
    int code = 0;
    {
        // The services end before their engine.
        engine::services::Services services(engine, folder);
        engine::InstallUi(engine);
        // In a window the player closes the local ad and answers the purchase question; scripted headless runs
        // keep the stand-ins answering at once.
        if (!parsed.options->headless) (void)engine::services::DesktopServiceOverlay::Install(engine);
        game::RegisterGameScenes(engine);
        // The item framework's own sample, opened with --scene KaddoSample.
        RegisterKaddoSampleScene(engine, kKaddoSampleIndex, kKaddoSampleName);
        code = engine::sdl::RunDesktop(engine, *parsed.options);
    }
    (void)engine::StoredSettings::SetCurrent(nullptr);
    return code;
}
