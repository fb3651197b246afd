// The desktop program's options and main loop, kept apart from scene registration so the composition root
// only decides what scenes exist.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine::sdl {

struct DesktopOptions {
    std::string dataDir;     ///< --data-dir DIR
    bool headless = false;   ///< --headless: offscreen, fixed frame time, exits after the frames
    long long frames = -1;   ///< --frames N; -1: until the window closes (headless: kHeadlessDefaultFrames)
    std::string screenshot;  ///< --screenshot PATH: the last frame is written there as a PNG
    std::string scene;       ///< --scene NAME: the scene opened first in place of the first scene's index
    int width = 1280;        ///< --size WxH: the window's size in pixels
    int height = 720;
};

inline constexpr long long kHeadlessDefaultFrames = 60;
inline constexpr const char* kUsage =
    "usage: farm [--data-dir DIR] [--headless] [--frames N] [--screenshot PATH] [--scene NAME] [--size WxH]\n";

struct ParsedArgs {
    std::optional<DesktopOptions> options;  ///< empty when the arguments were refused
    std::string error;
};

[[nodiscard]] ParsedArgs ParseDesktopArgs(int argc, const char* const* argv);
/// What must be in place before anything else runs: the data folder is published as FARM_DATA_DIR.
void ApplyEarlyOptions(const DesktopOptions& options);
/// Opens the window (or the offscreen one), installs the sound output, loads the named scene or else `firstScene`
/// unless a scene is already active (an unknown name is refused with a logged error and exit code 1), and runs frames until the window closes or the frame count is reached. Returns the exit code.
int RunDesktop(Engine& engine, const DesktopOptions& options, int firstScene = 0);
/// The running desktop's last drawn frame as PNG bytes; empty while no desktop runs.
[[nodiscard]] std::vector<std::uint8_t> CaptureScreenPng();

}  // namespace engine::sdl
