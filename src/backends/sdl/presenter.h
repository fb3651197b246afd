// Inside the desktop backend only: draws a draw list with an SDL renderer (pictures, placeholders, text).
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backends/sdl/offscreen_presenter.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/render/draw_list.h"

namespace engine::sdl {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

/// Owns the sprite picture cache, the baked placeholder cache, the open fonts and the rendered-text cache of one
/// renderer.
class Presenter {
public:
    Presenter(SDL_Renderer* renderer, std::string dataDir, std::string fontDir);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    /// Draws every command onto the current render target of `width` by `height` pixels, as one frame.
    void Draw(const DrawList& list, int width, int height);
    /// Draws the same commands again (for reading a frame back) without counting a frame or touching the stats.
    void Redraw(const DrawList& list, int width, int height);
    [[nodiscard]] const PresentStats& Stats() const { return stats_; }
    /// The picture of a sprite, or null when it has none (loaded once, remembered either way).
    SDL_Texture* Picture(const std::string& sprite);
    /// The size a text command is drawn at (laid out as DrawText lays it out); {0, 0} when nothing is drawn.
    [[nodiscard]] TextSize MeasureText(const DrawCommand& c);

    /// Text, placeholder, fill and variant textures not drawn for this many frames are released.
    static constexpr long long kTextCacheFrames = 600;
    /// The largest variant baked, in pixels (a background a little larger than the screen fits).
    static constexpr long long kMaxVariantPixels = 4'000'000;

private:
    struct TextEntry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    /// A picture made ready for one way of drawing it: scaled to the drawn size with the tint (and, when the
    /// picture has an alpha channel, the alpha) already applied, so the copy is a plain unscaled one.
    struct Variant {
        int partWidth = 0;  ///< source columns used (a partly filled sprite uses fewer)
        int width = 0;
        int height = 0;
        std::uint32_t rgba = 0;
        TexturePtr texture;  ///< null while it is only a candidate
        long long lastUsed = 0;
    };
    struct PictureEntry {
        TexturePtr texture;  ///< null: no picture for that name
        SurfacePtr pixels;   ///< kept for baking variants
        int width = 0;
        int height = 0;
        /// No pixel lets the background through: kept without an alpha channel, copied without blending unless
        /// it fades.
        bool opaque = false;
        std::vector<Variant> variants;
    };
    /// A placeholder baked once at one drawn size and colour; a fade only changes its alpha.
    struct PlaceholderEntry {
        std::string label;  ///< the command's own label; empty: the one made from the name
        int width = 0;      ///< the filled width in pixels
        int fullWidth = 0;
        int height = 0;
        std::uint32_t rgb = 0;
        int solidTop = 0;  ///< rows [solidTop, solidBottom) lie between the rounded corners: fully opaque
        int solidBottom = 0;
        TexturePtr texture;
        long long lastUsed = 0;
    };
    /// A block of one colour without an alpha channel, for translucent fills: a copy with a constant alpha is
    /// far cheaper than a blended fill in the software renderer.
    struct FillEntry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    struct Piece;

    void DrawCommands(const DrawList& list);
    PictureEntry& LoadPicture(const std::string& sprite);
    /// The ready-made variant for this copy, or null (first sight, a changing tint or size, a turned copy).
    const Variant* VariantFor(PictureEntry& picture, int partWidth, const SDL_FRect& dst, SDL_Color tint);
    void DrawRect(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c);
    void DrawPlaceholder(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void FillQuad(const DrawCommand& c, float width, SDL_Color color);
    /// A translucent axis-aligned fill; false when it must be drawn as an ordinary fill.
    bool FillTranslucent(const SDL_FRect& r, SDL_Color color);
    /// Copies the `src` part of a texture into `dst` (top-left origin), turned about the full rectangle's centre
    /// and flipped as the command says; `blend` false copies the pixels as they are.
    void Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, const DrawCommand& c, bool blend);
    /// Narrows a scaled copy to the part inside the output; false when none of it is.
    [[nodiscard]] bool ClipToOutput(SDL_Rect& src, SDL_FRect& dst) const;
    PlaceholderEntry* Placeholder(const DrawCommand& c, int width, SDL_Color base, bool labelled);
    SurfacePtr BakePlaceholder(const DrawCommand& c, int width, int fullWidth, int height, SDL_Color base,
                               bool labelled);
    TTF_Font* Font(bool bold, int size);
    /// The texture of a laid-out label; `alpha` returns the common alpha that was factored out of the runs.
    TextEntry* RenderText(const DrawCommand& c, float& alpha);
    SurfacePtr IconSurface(const std::string& sprite, int size);
    void EvictUnused();
    [[nodiscard]] float ToTop(float yUp, float h) const { return static_cast<float>(height_) - yUp - h; }

    SDL_Renderer* renderer_;
    /// The software renderer pays for every scaled, tinted, faded or blended pixel; there pictures are baked into
    /// variants and translucent fills become copies. A GPU does all of that for free.
    bool software_ = false;
    std::string dataDir_;
    std::string fontDir_;
    int width_ = 0;
    int height_ = 0;
    long long frame_ = 0;
    PresentStats stats_;
    std::unordered_map<std::string, PictureEntry> pictures_;
    std::unordered_map<std::string, std::vector<PlaceholderEntry>> placeholders_;  ///< by sprite name
    std::unordered_map<std::uint32_t, FillEntry> fills_;                           ///< by colour
    std::map<std::pair<bool, int>, FontPtr> fonts_;
    bool fontMissingLogged_ = false;
    std::unordered_map<std::string, TextEntry> texts_;
};

}  // namespace engine::sdl
