// Argument parsing and the desktop main loop.
#include "backends/sdl/desktop.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/services/services.h"

namespace engine::sdl {

namespace {
// Turns the command line into options and runs the engine on the SDL backend with them.
// ParseDesktopArgs fills the options, ApplyEarlyOptions has to be called before the data folder is
// looked up, and RunDesktop owns the backend and the sound output while the loop runs. This
// pointer lets CaptureScreenPng reach that backend from outside, so it must be null again before
// RunDesktop returns.
SdlBackend* running = nullptr;  ///< the backend RunDesktop owns, while it runs
}  // namespace

std::vector<std::uint8_t> CaptureScreenPng() {
    return running ? running->ScreenshotPng() : std::vector<std::uint8_t>{};
}

namespace {
/// The share sheet's screenshot on the desktop: the frame of whichever desktop loop runs at the time of the call.
class DesktopScreenCapture final : public services::ScreenCapture {
public:
    // Looks the backend up at each call, so a capture still installed after the loop ends gives
    // empty bytes instead of reaching a dead backend.
    [[nodiscard]] std::vector<std::uint8_t> CapturePng() override { return CaptureScreenPng(); }
};
}  // namespace

// Stops at the first bad argument. The options are set at the very end, so a refusal returns the
// error alone; an option given twice keeps its last value.
ParsedArgs ParseDesktopArgs(int argc, const char* const* argv) {
    ParsedArgs out;
    DesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                out.error = std::string(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            // An empty folder, scene or file name would silently fall back to the default one.
            if (into.empty()) {
                out.error = std::string(arg) + " needs a value that is not empty";
                return false;
            }
            return true;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return out;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return out;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return out;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return out;
            long long n = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            // from_chars stops at the first character it can't use, so the end is compared too:
            // 12abc is refused, as are 0 and a number too large for long long.
            if (ec != std::errc{} || end != text.data() + text.size() || n < 1) {
                out.error = "--frames needs a positive whole number, not '" + text + "'";
                return out;
            }
            o.frames = n;
        } else if (arg == "--size") {
            std::string text;
            if (!value(text)) return out;
            const std::size_t x = text.find('x');
            int w = 0, h = 0;
            // For 1600x900, mid points at the x, with the width read before it and the height
            // after it. Without an x, mid is the end of the text and the height counts as an
            // error, so nothing is read past the end.
            const char* mid = text.data() + (x == std::string::npos ? text.size() : x);
            const auto [wEnd, wErr] = std::from_chars(text.data(), mid, w);
            const auto [hEnd, hErr] = x == std::string::npos ? std::from_chars_result{mid, std::errc::invalid_argument}
                                                             : std::from_chars(mid + 1, text.data() + text.size(), h);
            if (wErr != std::errc{} || hErr != std::errc{} || wEnd != mid || hEnd != text.data() + text.size() ||
                w < 1 || h < 1) {
                out.error = "--size needs a width and a height in pixels such as 1600x900, not '" + text + "'";
                return out;
            }
            o.width = w;
            o.height = h;
        } else {
            out.error = "unknown argument '" + std::string(arg) + "'";
            return out;
        }
    }
    out.options = o;
    return out;
}

void ApplyEarlyOptions(const DesktopOptions& options) {
    // The 1 replaces a value already in the environment; without the option, that value stays.
    if (!options.dataDir.empty()) setenv("FARM_DATA_DIR", options.dataDir.c_str(), 1);
}

int RunDesktop(Engine& engine, const DesktopOptions& options, int firstScene) {
    BackendOptions backendOptions;
    backendOptions.headless = options.headless;
    backendOptions.width = options.width;
    backendOptions.height = options.height;
    SdlBackend backend(engine, backendOptions);
    if (!backend.Ok()) return 1;
    // Set once the backend is usable; each return below has to clear it, as the backend is a
    // local.
    running = &backend;
    if (auto* registry = services::Services::CurrentOrNull())
        (void)registry->InstallScreen(std::make_unique<DesktopScreenCapture>());

    // Headless runs stay silent: they exist for machines without a listener.
    std::unique_ptr<SdlAudioOutput> audio;
    if (!options.headless) {
        audio = std::make_unique<SdlAudioOutput>();
        // Installed as a bare pointer, so it is taken out again before audio is destroyed on
        // return.
        AudioOutput::Install(audio.get());
    }
    if (engine.ActiveSceneIndex() < 0) {
        const bool loaded =
            options.scene.empty() ? engine.LoadSceneNow(firstScene) : engine.LoadSceneNow(options.scene);
        if (!loaded && !options.scene.empty()) {
            AudioOutput::Install(nullptr);
            running = nullptr;
            return 1;
        }
    }

    // A frame count from the options wins in either mode; otherwise a headless run takes 60 frames
    // and a window gets -1, no limit.
    const long long frames = options.frames > 0 ? options.frames : options.headless ? kHeadlessDefaultFrames : -1;
    if (!engine.SceneBuildFailed()) backend.Run(frames);
    // Asked again because a scene loaded during the run can fail too.
    const bool failed = engine.SceneBuildFailed();
    const bool shotOk = failed || options.screenshot.empty() || backend.SaveScreenshot(options.screenshot);
    AudioOutput::Install(nullptr);
    running = nullptr;
    return failed || !shotOk ? 1 : 0;
}

}  // namespace engine::sdl
