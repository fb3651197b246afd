// The desktop's own drawing without a window: lays out text, looks up sprite pictures and paints a draw list into
// a picture, so checks and tools see a screen exactly as the window would show it.
#pragma once
#include <memory>
#include <string>

#include "backends/sdl/sdl_backend.h"
#include "engine/render/draw_list.h"

namespace engine::sdl {

/// The pixel size a text command is laid out at (the wrapped lines' widest width and their total height).
struct TextSize {
    int width = 0;
    int height = 0;
};

/// Owns a software renderer over a picture in memory and the same presenter the window uses, so a measured label
/// is laid out, and a painted frame drawn, by the very code that draws the window.
class OffscreenPresenter {
public:
    /// `dataDir` empty: the shipped data folder; `fontDir` empty: the desktop's default font folder.
    explicit OffscreenPresenter(int width = 1280, int height = 720, std::string dataDir = {}, std::string fontDir = {});
    ~OffscreenPresenter();
    OffscreenPresenter(const OffscreenPresenter&) = delete;
    OffscreenPresenter& operator=(const OffscreenPresenter&) = delete;

    /// True when the font and picture libraries started and the renderer exists.
    [[nodiscard]] bool Ok() const;
    /// The size of a Text command at its font size, wrap switch and width; {0, 0} for a command with no text.
    [[nodiscard]] TextSize Measure(const DrawCommand& text);
    /// Whether the sprite has a picture the desktop can load (a placeholder is drawn otherwise).
    [[nodiscard]] bool HasPicture(const std::string& sprite);
    /// The draw list painted over a black picture of this presenter's size.
    [[nodiscard]] Image Paint(const DrawList& list);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
