// The desktop backend's fixed log texts, named so tests can compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace engine::sdl::texts {

// Each function puts a fixed lead-in before the path or reason it is given and returns a new
// string, so the views passed in need only last for the call.
inline std::string SdlInitFailed(std::string_view what) { return "SDL could not start: " + std::string(what); }
inline std::string WindowFailed(std::string_view what) {
    return "The window could not be opened: " + std::string(what);
}
inline std::string RendererFailed(std::string_view what) {
    return "No renderer could be created: " + std::string(what);
}
inline std::string FontMissing(std::string_view path) {
    return "Font not found, text is not drawn: " + std::string(path);
}
// The reason goes in brackets after the path: "a.png" and "bad data" give "Sprite picture could
// not be loaded: a.png (bad data)".
inline std::string SpriteLoadFailed(std::string_view path, std::string_view what) {
    return "Sprite picture could not be loaded: " + std::string(path) + " (" + std::string(what) + ")";
}
inline std::string ScreenshotFailed(std::string_view path, std::string_view what) {
    return "Screenshot could not be written to " + std::string(path) + ": " + std::string(what);
}
// A bare reason without a lead-in, worded to fit after a colon as the `what` of ScreenshotFailed.
inline constexpr std::string_view kNoFrame = "no frame has been presented";
inline std::string AudioUnavailable(std::string_view what) {
    return "No sound device, sounds are silent: " + std::string(what);
}
inline std::string ClipLoadFailed(std::string_view path, std::string_view what) {
    return "Sound clip could not be loaded: " + std::string(path) + " (" + std::string(what) + ")";
}

}  // namespace engine::sdl::texts
