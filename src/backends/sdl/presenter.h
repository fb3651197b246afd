// Inside the desktop backend only: draws a draw list with an SDL renderer (pictures, placeholders, text).
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backends/sdl/sdl_backend.h"
#include "backends/sdl/offscreen_presenter.h"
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

/// Owns the sprite picture cache, the open fonts and the rendered-text cache of one renderer.
class Presenter {
public:
    Presenter(SDL_Renderer* renderer, std::string dataDir, std::string fontDir);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    /// Draws every command onto the current render target of height `height` pixels.
    void Draw(const DrawList& list, int height);
    [[nodiscard]] const PresentStats& Stats() const { return stats_; }
    /// The picture of a sprite, or null when it has none (loaded once, remembered either way).
    SDL_Texture* Picture(const std::string& sprite);
    /// The size a text command is drawn at (laid out as DrawText lays it out); {0, 0} when nothing is drawn.
    [[nodiscard]] TextSize MeasureText(const DrawCommand& c);

    /// Text textures not drawn for this many frames are released.
    static constexpr long long kTextCacheFrames = 600;

private:
    struct TextEntry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        long long lastUsed = 0;
    };
    struct Piece;

    void DrawRect(const DrawCommand& c);
    void DrawSprite(const DrawCommand& c);
    void DrawPlaceholder(const DrawCommand& c);
    void DrawText(const DrawCommand& c);
    void FillQuad(const DrawCommand& c, float width, SDL_Color color, float radius);
    TTF_Font* Font(bool bold, int size);
    /// The texture of a laid-out label; `alpha` returns the common alpha that was factored out of the runs.
    TextEntry* RenderText(const DrawCommand& c, float& alpha);
    SurfacePtr IconSurface(const std::string& sprite, int size);
    void EvictText();
    [[nodiscard]] float ToTop(float yUp, float h) const { return static_cast<float>(height_) - yUp - h; }

    SDL_Renderer* renderer_;
    std::string dataDir_;
    std::string fontDir_;
    int height_ = 0;
    long long frame_ = 0;
    PresentStats stats_;
    std::unordered_map<std::string, TexturePtr> pictures_;  ///< null entry: no picture for that name
    std::map<std::pair<bool, int>, FontPtr> fonts_;
    bool fontMissingLogged_ = false;
    std::unordered_map<std::string, TextEntry> texts_;
    // Reused by every filled shape, so a frame of placeholders does not allocate per shape.
    std::vector<std::pair<float, float>> outlineScratch_;
    std::vector<SDL_Vertex> vertexScratch_;
    std::vector<int> indexScratch_;
};

}  // namespace engine::sdl
