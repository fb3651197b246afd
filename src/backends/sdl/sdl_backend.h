// The desktop backend: a real window and renderer, mouse and touch as one pointer, the paced main loop,
// presenting the draw list and screenshots. No SDL type appears here; the rest of the program never sees SDL.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace engine::sdl {

struct BackendOptions {
    std::string title = "Farm";
    int width = 1280;
    int height = 720;
    bool headless = false;  ///< offscreen window, software renderer, fixed 1/60 s frames and no pacing
    std::string dataDir;    ///< empty: FARM_DATA_DIR, else the source tree's data/
    std::string fontDir = "/usr/share/fonts/truetype/dejavu";
};

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Pixel&) const = default;
};

/// An RGBA picture read back from the renderer or from a PNG file; rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    /// The pixel at column x and row y counted from the bottom (the engine's screen convention).
    [[nodiscard]] Pixel At(int x, int yUp) const {
        return pixels[static_cast<std::size_t>((height - 1 - yUp) * width + x)];
    }
    [[nodiscard]] bool Empty() const { return pixels.empty(); }
};

/// What the last presented frame drew, for tests and the benchmark.
struct PresentStats {
    int rects = 0;
    int pictures = 0;           ///< sprites drawn from a picture file
    int placeholders = 0;       ///< sprites drawn as a labelled placeholder
    int placeholderMisses = 0;  ///< placeholders baked into a new texture (a new name, size or colour)
    int variantsBaked = 0;      ///< pictures baked at a drawn size and tint (software renderer only)
    int texts = 0;
    int textCacheMisses = 0;
};

/// Owns the SDL window, the renderer, the picture, placeholder, font and text caches,
/// and the engine hooks that feed input in and present the draw list out.
class SdlBackend {
public:
    explicit SdlBackend(Engine& engine, BackendOptions options = {});
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// True when the window and renderer exist; a backend that failed to start logs why and steps nothing.
    [[nodiscard]] bool Ok() const;
    /// Reads pending SDL events into the next frame's pointer; a window close requests quit.
    void PumpEvents();
    /// One frame: events, keeping the screen size current, the engine step (real time clamped, or 1/60 s
    /// headless), and the frame-rate cap.
    void RunFrame();
    /// Runs frames until quit is requested or `maxFrames` frames ran (-1: no limit); returns the frames run.
    int Run(long long maxFrames = -1);
    /// Draws the engine's current draw list and shows it (the Present hook calls this each frame).
    void Present();
    /// Writes the last presented frame as a PNG (drawn again into a texture, which only this costs).
    bool SaveScreenshot(const std::string& path);
    /// The last presented frame as PNG bytes; empty (with the reason logged) when there is none.
    [[nodiscard]] std::vector<std::uint8_t> ScreenshotPng();
    /// The last presented frame's pixels: its draw list drawn again into a texture of the window's size, since
    /// frames go straight to the window and a shown window's pixels cannot be read back reliably.
    [[nodiscard]] Image ReadPixels();
    [[nodiscard]] const PresentStats& LastStats() const;
    /// Whether data/sprites/<name>.png exists and loaded (a placeholder is drawn otherwise).
    [[nodiscard]] bool HasPicture(const std::string& sprite);
    [[nodiscard]] Engine& GetEngine() { return engine_; }

    /// The frame time in headless mode.
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
    /// Longest frame time handed to the engine, so a stall (dragging the window, a breakpoint) is not a leap.
    static constexpr float kMaxFrameTime = 0.1f;

    struct Impl;

private:
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

/// The placeholder colour of a sprite without a picture: fixed per name, so the same sprite always looks the same.
[[nodiscard]] Color PlaceholderColor(std::string_view sprite);
/// The short label written on a placeholder: the last path part of the name, at most eight characters.
[[nodiscard]] std::string PlaceholderLabel(std::string_view sprite);
/// Reads a PNG (or any picture SDL_image knows); empty when it cannot be read.
[[nodiscard]] Image LoadPicture(const std::string& path);
/// A picture encoded as PNG bytes; empty (with the reason logged) when it cannot be encoded.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const Image& image);
/// Writes a picture as a PNG, making its folder if needed.
bool SavePicture(const Image& image, const std::string& path);
/// The authored data folder the backend reads sprites and sounds from ($FARM_ASSET_DIR, else the shipped data/).
[[nodiscard]] std::string DefaultDataDir();

}  // namespace engine::sdl
