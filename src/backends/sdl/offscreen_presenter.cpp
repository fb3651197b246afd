// A windowless presenter over a software renderer: measuring laid-out text, looking up pictures, painting frames.
#include "backends/sdl/offscreen_presenter.h"

#include <SDL.h>

#include "backends/sdl/presenter.h"
#include "backends/sdl/sdl_library.h"

namespace engine::sdl {

struct OffscreenPresenter::Impl {
    // Events only: the smallest start that holds the font and picture libraries open, with no video driver.
    Impl(int w, int h, std::string dataDir, std::string fontDir) : library(SDL_INIT_EVENTS) {
        if (!library.Ok()) return;
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (renderer)
            presenter =
                std::make_unique<Presenter>(renderer.get(), dataDir.empty() ? DefaultDataDir() : std::move(dataDir),
                                            fontDir.empty() ? BackendOptions{}.fontDir : std::move(fontDir));
    }
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    SdlLibrary library;
    SurfacePtr surface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    std::unique_ptr<Presenter> presenter;  ///< last, so it lets go of its textures before the renderer goes
};

OffscreenPresenter::OffscreenPresenter(int width, int height, std::string dataDir, std::string fontDir)
    : impl_(std::make_unique<Impl>(width, height, std::move(dataDir), std::move(fontDir))) {}

OffscreenPresenter::~OffscreenPresenter() = default;

bool OffscreenPresenter::Ok() const { return impl_->presenter != nullptr; }

TextSize OffscreenPresenter::Measure(const DrawCommand& text) {
    if (!impl_->presenter) return {};
    return impl_->presenter->MeasureText(text);
}

bool OffscreenPresenter::HasPicture(const std::string& sprite) {
    return impl_->presenter && impl_->presenter->Picture(sprite) != nullptr;
}

Image OffscreenPresenter::Paint(const DrawList& list) {
    Image image;
    if (!impl_->presenter) return image;
    SDL_Renderer* r = impl_->renderer.get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    impl_->presenter->Draw(list, impl_->surface->w, impl_->surface->h);
    SDL_RenderFlush(r);
    image.width = impl_->surface->w;
    image.height = impl_->surface->h;
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4) != 0) image = {};
    return image;
}

}  // namespace engine::sdl
