// The desktop backend: window, renderer, pointer from mouse and touch, the paced loop and screenshots.
#include "backends/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <thread>

#include "backends/sdl/presenter.h"
#include "backends/sdl/sdl_library.h"
#include "backends/sdl/sdl_texts.h"
#include "engine/assets/assets.h"
#include "engine/log.h"

namespace engine::sdl {

// Runs an engine in an SDL window, from input to picture. The constructor opens window, renderer
// and presenter and hooks two engine phases; if that fails the renderer stays null, and the frame
// and readback calls return early through Ok(). RunFrame gathers events into the pointer state,
// then steps the engine, where the Input hook hands over at most one press or release and the
// Present hook draws the engine's draw list. ReadPixels draws that same list once more into a
// texture for screenshots. The free functions move pictures between files, PNG bytes and tightly
// packed RGBA pixels.
std::string DefaultDataDir() {
    // The authored pictures and sounds, not the player's data folder (that one holds settings and logs); one root
    // with the JSON definitions and the item folder, so the two can never be mixed.
    return AssetDatabase::DefaultRoot().string();
}

// Returns an empty image when the file cannot be read or converted. RGBA32 means the bytes lie as
// R, G, B, A in memory on any byte order.
Image LoadPicture(const std::string& path) {
    Image image;
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) return image;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    // Copies row by row because SDL may pad its rows: `pitch` can exceed width * 4, while the
    // image has no gaps.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[static_cast<std::size_t>(y * image.width)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(image.width) * 4);
    return image;
}

namespace {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

/// A press or release waiting for its own frame.
struct Edge {
    bool down;
    Vec2 position;
};

constexpr std::size_t kMaxPendingEdges = 8;  ///< more unseen clicks than this are dropped, not queued forever
// SDL reports a pinch as a change in normalised distance, so spreading the fingers by 0.05 counts
// as one wheel unit.
constexpr float kPinchToWheel = 20.0f;

}  // namespace

struct SdlBackend::Impl {
    // `options` must stay declared before `library`: members are initialised in that order, and
    // the library reads `options.headless` after the move.
    Impl(Engine& e, BackendOptions o)
        : engine(e), options(std::move(o)), library(SDL_INIT_VIDEO | SDL_INIT_EVENTS, options.headless) {}

    Engine& engine;
    BackendOptions options;
    SdlLibrary library;
    std::unique_ptr<SDL_Window, WindowDeleter> window;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
    int shownW = 0, shownH = 0;  ///< the size of the last presented frame; 0: none yet
    std::unique_ptr<Presenter> presenter;
    bool accelerated = false;
    bool vsyncApplied = false;
    int inputHook = 0, presentHook = 0;

    // The pointer as events leave it; the Input hook hands it to the frame one edge at a time.
    std::deque<Edge> edges;
    Vec2 position{};
    Vec2 lastPosition{};
    bool held = false;  ///< as the frames have seen it
    float wheel = 0;
    bool mouseDown = false;
    bool fingerDown = false;
    SDL_FingerID finger = 0;

    std::chrono::steady_clock::time_point lastFrame{};
    bool firstFrame = true;

    void Open();
    void UpdateScreen();
    void ApplyPointer();
    void HandleEvent(const SDL_Event& ev);
    [[nodiscard]] Vec2 FromWindow(float x, float y) const;
    // The position follows even when the queue is full and the edge itself is dropped.
    void PushEdge(bool down, Vec2 at) {
        position = at;
        if (edges.size() < kMaxPendingEdges) edges.push_back({down, at});
    }
};

// Builds window, renderer and presenter in the order they depend on each other. Each failure is
// logged and returns with `renderer` null, which is what Ok() tests.
void SdlBackend::Impl::Open() {
    if (!library.Ok()) {
        Log::Error(texts::SdlInitFailed(library.Error()));
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags));
    if (!window) {
        Log::Error(texts::WindowFailed(SDL_GetError()));
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = options.headless || (driver && std::strcmp(driver, "offscreen") == 0);
    const bool vsync = engine.Frame().vSyncCount > 0;
    // Offscreen, the window surface would otherwise be backed by a GPU context nobody sees.
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Offscreen there is no display to sync to and a GPU context only costs start-up time.
    if (!offscreen) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                              (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u)));
        accelerated = renderer != nullptr;
        vsyncApplied = accelerated && vsync;
    }
    // Reached offscreen, and also when no accelerated renderer could be made; `accelerated` is
    // then false and vertical sync is not used.
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        Log::Error(texts::RendererFailed(SDL_GetError()));
        window.reset();
        return;
    }
    presenter = std::make_unique<Presenter>(
        renderer.get(), options.dataDir.empty() ? DefaultDataDir() : options.dataDir, options.fontDir);
    // Sets the real size before the first frame; on a high-DPI display it can differ from the
    // requested window size.
    UpdateScreen();
}

void SdlBackend::Impl::UpdateScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised: keep the last size rather than hand the game a zero screen
    engine.Screen().width = w;
    engine.Screen().height = h;
}

// Turns window units, y down, into screen pixels, y up. With an 800x600 window on a 1600x1200
// output, (100, 50) becomes (200, 1100).
Vec2 SdlBackend::Impl::FromWindow(float x, float y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    // A window size of zero falls back to a scale of 1 instead of dividing by it.
    const float sx = ww > 0 ? static_cast<float>(engine.Screen().width) / static_cast<float>(ww) : 1;
    const float sy = wh > 0 ? static_cast<float>(engine.Screen().height) / static_cast<float>(wh) : 1;
    return {x * sx, static_cast<float>(engine.Screen().height) - y * sy};
}

void SdlBackend::Impl::HandleEvent(const SDL_Event& ev) {
    const auto screenW = static_cast<float>(engine.Screen().width);
    const auto screenH = static_cast<float>(engine.Screen().height);
    switch (ev.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) engine.RequestQuit();
            break;
        // Touch also arrives as synthesised mouse events; those are skipped so one touch is one pointer.
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID)
                position = FromWindow(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse and finger exclude each other: whichever pressed first owns the pointer until
            // it is released.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && !fingerDown) {
                mouseDown = true;
                PushEdge(true, FromWindow(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // Needs `mouseDown`, so the release of a press that was ignored during a touch makes
            // no edge.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                PushEdge(false, FromWindow(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)));
            }
            break;
        case SDL_MOUSEWHEEL:
            // With a flipped ("natural") direction SDL reports the opposite sign; negating it
            // gives the same meaning on either setting. Amounts add up until a frame takes them.
            if (ev.wheel.which != SDL_TOUCH_MOUSEID)
                wheel += ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.preciseY : ev.wheel.preciseY;
            break;
        case SDL_FINGERDOWN:
            if (!fingerDown && !mouseDown) {
                fingerDown = true;
                finger = ev.tfinger.fingerId;
                // Touch coordinates run from 0 to 1 with y down: (0.25, 0.25) on a 1600x1200
                // screen becomes (400, 900).
                PushEdge(true, {ev.tfinger.x * screenW, (1 - ev.tfinger.y) * screenH});
            }
            break;
        case SDL_FINGERMOTION:
            // Other fingers are told apart by id and do not move the pointer.
            if (fingerDown && ev.tfinger.fingerId == finger)
                position = {ev.tfinger.x * screenW, (1 - ev.tfinger.y) * screenH};
            break;
        case SDL_FINGERUP:
            if (fingerDown && ev.tfinger.fingerId == finger) {
                fingerDown = false;
                PushEdge(false, {ev.tfinger.x * screenW, (1 - ev.tfinger.y) * screenH});
            }
            break;
        case SDL_MULTIGESTURE: wheel += ev.mgesture.dDist * kPinchToWheel; break;
        default: break;
    }
}

// Hands the gathered input to one frame. A quick click whose press and release both arrive between
// two frames is spread out: the first frame sees `down`, the next `up`, so neither is lost.
void SdlBackend::Impl::ApplyPointer() {
    PointerState& p = engine.Pointer();
    // `down` and `up` last a single frame, so they are cleared before the next edge is looked at.
    p.down = false;
    p.up = false;
    Vec2 at = position;
    if (!edges.empty()) {
        const Edge e = edges.front();
        edges.pop_front();
        // While more edges wait, this frame shows the pointer where its edge happened.
        if (!edges.empty()) at = e.position;
        // An edge that repeats the current state is used up without effect. On a press
        // `lastPosition` moves along, so the drag starts at zero rather than with the jump from
        // the earlier position.
        if (e.down && !held) {
            p.down = true;
            held = true;
            lastPosition = at;
        } else if (!e.down && held) {
            p.up = true;
            held = false;
        }
    }
    p.held = held;
    p.dragDelta = held ? at - lastPosition : Vec2{};
    lastPosition = at;
    p.position = at;
    p.wheel = wheel;
    // Emptied after the handover, or the next frame would scroll by the same amount again.
    wheel = 0;
    p.present = true;
}

SdlBackend::SdlBackend(Engine& engine, BackendOptions options)
    : engine_(engine), impl_(std::make_unique<Impl>(engine, std::move(options))) {
    impl_->Open();
    // Without a renderer no hooks are added and their ids stay 0, which the destructor takes as
    // nothing to remove.
    if (!Ok()) return;
    impl_->inputHook = engine_.AddPhaseHook(Phase::Input, [this] { impl_->ApplyPointer(); });
    impl_->presentHook = engine_.AddPhaseHook(Phase::Present, [this] { Present(); });
}

// The hooks capture `this`, so they go first. Then the presenter's textures are released before
// the renderer that made them, and the renderer before its window.
SdlBackend::~SdlBackend() {
    if (impl_->inputHook) engine_.RemovePhaseHook(impl_->inputHook);
    if (impl_->presentHook) engine_.RemovePhaseHook(impl_->presentHook);
    impl_->presenter.reset();
    impl_->renderer.reset();
    impl_->window.reset();
}

bool SdlBackend::Ok() const { return impl_->renderer != nullptr; }

void SdlBackend::PumpEvents() {
    if (!Ok()) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) impl_->HandleEvent(ev);
}

void SdlBackend::RunFrame() {
    if (!Ok()) return;
    Impl& m = *impl_;
    PumpEvents();
    // Comes after the events and before the step, so the frame is laid out for the size a resize
    // has just given.
    m.UpdateScreen();
    const bool vsyncWanted = engine_.Frame().vSyncCount > 0;
    // Asks SDL only when the wish differs from what is in force. If SDL refuses, `vsyncApplied`
    // stays as it was and the next frame asks again.
    if (m.accelerated && vsyncWanted != m.vsyncApplied &&
        SDL_RenderSetVSync(m.renderer.get(), vsyncWanted ? 1 : 0) == 0)
        m.vsyncApplied = vsyncWanted;

    const auto now = std::chrono::steady_clock::now();
    float dt = kHeadlessFrameTime;
    // The cap keeps a long stall, such as a dragged window, from reaching the game as one huge
    // step. The first frame has no predecessor to measure from and uses the fixed time.
    if (!m.options.headless && !m.firstFrame)
        dt = std::clamp(std::chrono::duration<float>(now - m.lastFrame).count(), 0.0f, kMaxFrameTime);
    m.firstFrame = false;
    m.lastFrame = now;
    engine_.Step(dt);
    // Headless frames run back to back with the fixed time step, so results do not depend on the
    // machine's speed through `dt`.
    if (m.options.headless) return;

    // Vertical sync paces the loop when the display does it; a software renderer cannot, so it gets the
    // common 60 frames a second instead of spinning. Without sync the requested rate caps it (-1: none).
    int cap = 0;
    if (vsyncWanted)
        cap = m.vsyncApplied ? 0 : 60;
    else if (engine_.Frame().targetFrameRate > 0)
        cap = engine_.Frame().targetFrameRate;
    // Counts from the start of the frame, so the work is included: at 60 a second, 5 ms of work
    // leaves about 11.7 ms of sleep. A frame that is already late does not wait.
    if (cap > 0) std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / cap));
}

// A negative `maxFrames` sets no limit and 0 runs nothing. Returns the number of frames run.
int SdlBackend::Run(long long maxFrames) {
    int frames = 0;
    while (Ok() && !engine_.QuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    return frames;
}

void SdlBackend::Present() {
    if (!Ok()) return;
    Impl& m = *impl_;
    SDL_Renderer* r = m.renderer.get();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    // With no output area nothing is drawn, and the size of the last shown frame is kept for
    // ReadPixels.
    if (w <= 0 || h <= 0) return;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    m.presenter->Draw(engine_.Draw(), w, h);
    SDL_RenderPresent(r);
    // Remembered so that ReadPixels can repeat the frame at the size it was shown, even if the
    // window has changed since.
    m.shownW = w;
    m.shownH = h;
}

// Returns an empty image before the first presented frame or when SDL fails. Drawing into a
// texture of its own avoids reading the window after SDL_RenderPresent, when its contents are no
// longer defined.
Image SdlBackend::ReadPixels() {
    Image image;
    if (!Ok() || impl_->shownW <= 0) return image;
    Impl& m = *impl_;
    SDL_Renderer* r = m.renderer.get();
    // The draw list stays as the last frame left it until the next frame lays out, so drawing it again gives
    // that frame's pixels.
    TexturePtr target(SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m.shownW, m.shownH));
    if (!target || SDL_SetRenderTarget(r, target.get()) != 0) return image;
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // Redraw instead of Draw, so taking a screenshot neither counts as a frame nor changes the
    // stats.
    m.presenter->Redraw(engine_.Draw(), m.shownW, m.shownH);
    image.width = m.shownW;
    image.height = m.shownH;
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    const int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
    // Back to the window before `target` is destroyed at the end of the function; the next frame
    // draws to whatever target is set.
    SDL_SetRenderTarget(r, nullptr);
    if (rc != 0) image = {};
    return image;
}

bool SavePicture(const Image& image, const std::string& path) {
    std::error_code ec;
    // A failure to create the folder is not reported here; saving then fails as well and logs the
    // error.
    if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
        std::filesystem::create_directories(parent, ec);
    // SDL only reads the pixels here, the const is kept in spirit.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error(texts::ScreenshotFailed(path, IMG_GetError()));
        return false;
    }
    return true;
}

// Encodes into memory and returns no bytes on failure. The surface borrows the image's pixels
// without copying them, so the image must outlive it.
std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    if (image.Empty()) {
        Log::Error(texts::ScreenshotFailed("PNG bytes", texts::kNoFrame));
        return bytes;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                          image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
    // A write-only stream that appends to the byte vector; SDL_image seeks only to ask the position.
    SDL_RWops* out = SDL_AllocRW();
    if (!surface || !out) {
        if (out) SDL_FreeRW(out);
        Log::Error(texts::ScreenshotFailed("PNG bytes", SDL_GetError()));
        return bytes;
    }
    out->hidden.unknown.data1 = &bytes;
    out->size = [](SDL_RWops* rw) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    out->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
        // Ignores the requested offset and reports the end of the bytes, which is the position
        // because writes only append.
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL expects the number of objects written, not bytes: size 1 and count 100 returns 100.
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        auto* into = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        into->insert(into->end(), from, from + size * count);
        return count;
    };
    out->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    // The last argument hands the stream over: SDL_image closes it, which frees it through
    // `close`, so it must not be freed again here.
    if (IMG_SavePNG_RW(surface.get(), out, 1) != 0) {
        Log::Error(texts::ScreenshotFailed("PNG bytes", IMG_GetError()));
        // Drops what was written before the error, so an empty result means failure and no half
        // picture gets out.
        bytes.clear();
    }
    return bytes;
}

std::vector<std::uint8_t> SdlBackend::ScreenshotPng() { return EncodePng(ReadPixels()); }

bool SdlBackend::SaveScreenshot(const std::string& path) {
    Image image = ReadPixels();
    if (image.Empty()) {
        Log::Error(texts::ScreenshotFailed(path, texts::kNoFrame));
        return false;
    }
    return SavePicture(image, path);
}

const PresentStats& SdlBackend::LastStats() const {
    // Returning a reference needs an object that outlives the call; this empty one serves when
    // there is no presenter.
    static const PresentStats none;
    return impl_->presenter ? impl_->presenter->Stats() : none;
}

// False as well when the backend did not open. The first question about a sprite may load its
// picture, which is then remembered.
bool SdlBackend::HasPicture(const std::string& sprite) {
    return impl_->presenter && impl_->presenter->Picture(sprite) != nullptr;
}

}  // namespace engine::sdl
