// The desktop program's options and main loop, kept apart from scene registration so the composition root
// only decides what scenes exist.
#pragma once
#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace engine::sdl {

struct DesktopOptions {
    std::string dataDir;      ///< --data-dir DIR
    bool headless = false;    ///< --headless: offscreen, fixed frame time, exits after the frames
    long long frames = -1;    ///< --frames N; -1: until the window closes (headless: kHeadlessDefaultFrames)
    std::string screenshot;   ///< --screenshot PATH: the last frame is written there as a PNG
};

inline constexpr long long kHeadlessDefaultFrames = 60;
inline constexpr const char* kUsage =
    "usage: farm [--data-dir DIR] [--headless] [--frames N] [--screenshot PATH]\n";

struct ParsedArgs {
    std::optional<DesktopOptions> options;  ///< empty when the arguments were refused
    std::string error;
};

[[nodiscard]] ParsedArgs ParseDesktopArgs(int argc, const char* const* argv);
/// What must be in place before anything else runs: the data folder is published as FARM_DATA_DIR.
void ApplyEarlyOptions(const DesktopOptions& options);
/// Opens the window (or the offscreen one), installs the sound output, loads `firstScene` unless a scene is
/// already active, and runs frames until the window closes or the frame count is reached. Returns the exit code.
int RunDesktop(Engine& engine, const DesktopOptions& options, int firstScene = 0);

}  // namespace engine::sdl
