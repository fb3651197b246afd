// Draws a frame's draw list: rectangles, sprite pictures or their labelled placeholders, and laid-out text.
#include "backends/sdl/presenter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "backends/sdl/sdl_texts.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

// Walks a draw list in order and paints each command through an SDL renderer. Costly results, such
// as laid-out text, placeholder shapes, translucent fill blocks and pre-scaled pictures, are kept
// as textures stamped with the frame that last used them. Draw advances that frame count and now
// and then drops stale entries, while loaded pictures and fonts stay. On a software renderer,
// extra paths replace slow blends and scaled copies with prepared ones. Draw and Redraw set the
// output size first, because clipping and placement read it.
constexpr int kPlaceholderFontSize = 28;  ///< the largest label; smaller shapes get smaller type
constexpr float kCornerRadius = 0.18f;    ///< of the shorter side
constexpr float kOutlineWidth = 2;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The multiply wraps modulo 2^32, which is well defined for unsigned values. The same name
// therefore gives the same hash, and the same placeholder colour, in every run, which std::hash
// does not promise.
std::uint32_t Fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

Color PlaceholderColor(std::string_view sprite) {
    // A hue per name at fixed saturation and brightness: distinct, never too dark for its label.
    const std::uint32_t h = Fnv1a(sprite);
    // Hue is held in sixths of the colour circle, from 0 up to just under 6, so its whole part
    // picks the case in the switch. A remainder of 90 gives 1.5, sector 1.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    // Saturation and brightness come from higher hash bits than the hue's plain remainder: one of
    // 0.45, 0.55, 0.65, 0.75 here, and one of 0.75, 0.83, 0.91 below.
    const float s = 0.45f + static_cast<float>((h >> 9) % 4u) * 0.1f;
    const float v = 0.75f + static_cast<float>((h >> 13) % 3u) * 0.08f;
    // Standard HSV to RGB: c is the strongest channel's rise above the grey floor m, and x the
    // middle channel's. With hue 1.5, s 0.45 and v 0.75, c is 0.3375, x 0.169 and m 0.4125, giving
    // about (0.58, 0.75, 0.41).
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
    const float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

// Keeps the part after the last slash, cut to eight bytes: "ui/icons/sword_large" gives
// "sword_la". An empty name, or one ending in a slash, gives "?".
std::string PlaceholderLabel(std::string_view sprite) {
    const auto slash = sprite.find_last_of('/');
    std::string_view tail = slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
    if (tail.empty()) return "?";
    return std::string(tail.substr(0, 8));
}

// One stretch of a single run on a single line, either text or an icon; a non-empty sprite marks
// an icon, whose font stays null. x counts from the line's left edge before alignment, and run
// indexes the command's runs so the alignment pass can find the run's own align.
struct Presenter::Piece {
    std::string text;
    TTF_Font* font = nullptr;
    SDL_Color color{};
    std::string sprite;
    std::size_t run = 0;
    int x = 0;
    int width = 0;
    int line = 0;
};

Presenter::Presenter(SDL_Renderer* renderer, std::string dataDir, std::string fontDir)
    : renderer_(renderer), dataDir_(std::move(dataDir)), fontDir_(std::move(fontDir)) {
    SDL_RendererInfo info{};
    // If the query fails, the renderer counts as not software, which only switches off the special
    // paths; the ordinary drawing works on either kind.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Presenter::~Presenter() = default;

void Presenter::Draw(const DrawList& list, int width, int height) {
    width_ = width;
    height_ = height;
    // Advanced before drawing, so everything touched below is stamped with the new frame.
    // VariantFor compares stamps with the frame before this one, so this must happen exactly once
    // per frame.
    ++frame_;
    stats_ = {};
    DrawCommands(list);
    if (frame_ % 60 == 0) EvictUnused();
}

// Paints a list again within the same frame. The frame count stands still, so a repeat cannot pass
// for a second frame and trigger a bake in VariantFor, and the counters are put back so they
// describe only the last Draw.
void Presenter::Redraw(const DrawList& list, int width, int height) {
    width_ = width;
    height_ = height;
    const PresentStats kept = stats_;
    DrawCommands(list);
    stats_ = kept;
}

void Presenter::DrawCommands(const DrawList& list) {
    for (const DrawCommand& c : list.Commands()) {
        // Covers all kinds, text included. The drawing methods rely on it: they halve and round
        // these sizes without checking for zero or negative values themselves.
        if (c.rect.width <= 0 || c.rect.height <= 0) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Rect: DrawRect(c); break;
            case DrawCommand::Kind::Sprite: DrawSprite(c); break;
            case DrawCommand::Kind::Text: DrawText(c); break;
        }
    }
}

void Presenter::DrawRect(const DrawCommand& c) {
    ++stats_.rects;
    const SDL_Color col = ToSdl(c.color);
    if (col.a == 0) return;
    // A partial fill keeps the left edge and shortens the right: 200 wide at fill 0.25 draws 50.
    const float w = c.rect.width * std::clamp(c.fill, 0.0f, 1.0f);
    if (w <= 0) return;
    // An opaque fill overwrites what is under it; blending it would only cost time.
    SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    const float top = ToTop(c.rect.y, c.rect.height);
    if (c.outline) {
        // Capped at half of each side so opposite bars cannot cross: a shape 3 high gets bars of
        // 1.5. The side bars run only between the top and bottom ones, since overlapping corners
        // would be blended twice when the colour is translucent.
        const float t = std::min({kOutlineWidth, w / 2, c.rect.height / 2});
        const SDL_FRect bars[4] = {{c.rect.x, top, w, t},
                                   {c.rect.x, top + c.rect.height - t, w, t},
                                   {c.rect.x, top + t, t, c.rect.height - 2 * t},
                                   {c.rect.x + w - t, top + t, t, c.rect.height - 2 * t}};
        SDL_RenderFillRectsF(renderer_, bars, 4);
        return;
    }
    if (c.rotation == 0) {
        const SDL_FRect r{c.rect.x, top, w, c.rect.height};
        // FillTranslucent answers false only when it could not make its block; the renderer's own
        // fill then does the job.
        if (col.a == 255 || !software_ || !FillTranslucent(r, col)) SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    FillQuad(c, w, col);
}

// Draws a see-through rectangle by copying from a solid block of the same colour, with the opacity
// set on the texture. One block serves each colour at whatever opacity, so a fading panel builds
// nothing new. True means handled, which includes a rectangle wholly outside the output.
bool Presenter::FillTranslucent(const SDL_FRect& r, SDL_Color color) {
    // Whole pixels as the renderer's own fill takes them, cut to the output so the block never outgrows it.
    const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    // The far edge starts from the uncut left edge, so cutting does not shift it: x -10 with width
    // 50 covers pixels 0 to 40. A width under one pixel still counts as one.
    const int x1 = std::min(width_, static_cast<int>(r.x) + std::max(1, static_cast<int>(r.w)));
    const int y1 = std::min(height_, static_cast<int>(r.y) + std::max(1, static_cast<int>(r.h)));
    if (x1 <= x0 || y1 <= y0) return true;
    const int w = x1 - x0, h = y1 - y0;
    const std::uint32_t rgb =
        (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    FillEntry& fill = fills_[rgb];
    fill.lastUsed = frame_;
    // A new entry has size 0 and so always builds. Each side only grows: a 100x20 block asked for
    // 50x40 becomes 100x40, so wide and tall users of one colour don't keep replacing each other's
    // block.
    if (!fill.texture || fill.width < w || fill.height < h) {
        fill.width = std::max(fill.width, w);
        fill.height = std::max(fill.height, h);
        SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, fill.width, fill.height, 32, SDL_PIXELFORMAT_RGB888));
        if (block) SDL_FillRect(block.get(), nullptr, SDL_MapRGB(block->format, color.r, color.g, color.b));
        fill.texture.reset(block ? SDL_CreateTextureFromSurface(renderer_, block.get()) : nullptr);
        if (!fill.texture) {
            // The reference fill dies with this erase, so nothing may use it afterwards. Removing
            // the entry also lets the next call try again rather than find an empty one.
            fills_.erase(rgb);
            return false;
        }
    }
    SDL_SetTextureBlendMode(fill.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(fill.texture.get(), color.a);
    // Source and destination have the same size, so the copy is never scaled, however large the
    // shared block has grown.
    const SDL_Rect src{0, 0, w, h};
    const SDL_FRect dst{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, fill.texture.get(), &src, &dst);
    return true;
}

// Turns the corners itself and draws two triangles, because SDL's rectangle fill cannot rotate.
// Without a texture, SDL_RenderGeometry uses the renderer's draw blend mode, so DrawRect has to
// set that first.
void Presenter::FillQuad(const DrawCommand& c, float width, SDL_Color color) {
    // Built around the full rectangle's centre, so a partly filled shape turns about the same point as a full one.
    const float hw = c.rect.width / 2, hh = c.rect.height / 2;
    // For a shape 100 wide and half filled, x runs from -50 to 0 while the turning point stays at
    // 0.
    const float x0 = -hw, x1 = -hw + width, y0 = -hh, y1 = hh;
    const float rad = c.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec2 centre = c.rect.Center();
    auto place = [&](float x, float y) {
        SDL_Vertex v{};
        // The turn happens with y pointing up, so a positive angle is counter-clockwise; y is
        // flipped for the screen only afterwards. Copy and DrawText negate the angle to match,
        // since SDL's own runs clockwise.
        const float wx = centre.x + x * cs - y * sn;
        const float wy = centre.y + x * sn + y * cs;
        v.position = {wx, static_cast<float>(height_) - wy};
        v.color = color;
        return v;
    };
    const SDL_Vertex verts[4] = {place(x0, y0), place(x1, y0), place(x1, y1), place(x0, y1)};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, verts, 4, kIndices, 6);
}

// Reads a sprite from disk on first use and remembers the outcome under its name. A missing or
// broken picture is remembered too, as an entry without a texture, so it costs one file check and
// at most one log line.
Presenter::PictureEntry& Presenter::LoadPicture(const std::string& sprite) {
    if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second;
    PictureEntry entry;
    const std::string path = dataDir_ + "/sprites/" + sprite + ".png";
    std::error_code ec;
    // A missing file passes silently and ends as a placeholder; only a file that exists but cannot
    // be turned into a texture is logged. The error_code overload keeps a file system error from
    // throwing.
    if (!sprite.empty() && std::filesystem::is_regular_file(path, ec)) {
        // Read as 32-bit ARGB (a colour key becomes alpha), so one look at the alpha bytes says whether the
        // picture has a pixel that lets the background through.
        SurfacePtr loaded(IMG_Load(path.c_str()));
        SurfacePtr argb(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
        if (argb) {
            entry.opaque = true;
            for (int y = 0; y < argb->h && entry.opaque; ++y) {
                // Rows are found by pitch, not by width times four, because a surface may pad its
                // rows.
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
                for (int x = 0; x < argb->w; ++x)
                    if ((row[x] >> 24) != 0xFFu) {
                        entry.opaque = false;
                        break;
                    }
            }
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, argb.get()));
            entry.width = argb->w;
            entry.height = argb->h;
            // Only VariantFor reads these pixels, and only on a software renderer, so other
            // renderers don't hold a second copy in memory. The move comes last because the
            // texture and size are taken from argb above.
            if (software_) entry.pixels = std::move(argb);
        }
        if (!entry.texture) {
            Log::Error(texts::SpriteLoadFailed(path, IMG_GetError()));
            // Clears size, opacity flag and pixels as well, so a failed entry looks just like a
            // missing one.
            entry = {};
        }
    }
    return pictures_.emplace(sprite, std::move(entry)).first->second;
}

SDL_Texture* Presenter::Picture(const std::string& sprite) { return LoadPicture(sprite).texture.get(); }

void Presenter::Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, const DrawCommand& c, bool blend) {
    // SDL's flip values are separate bits, so both flips can be joined in one number.
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    if (c.rotation == 0 && flip == 0) {
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (ClipToOutput(src, dst)) SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    // A turned copy leaves uncovered corners in its bounding box, which only blending keeps clear.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The pivot is relative to dst's corner but taken from the full rectangle, so a partly filled
    // picture turns about the same point as a full one.
    const SDL_FPoint pivot{c.rect.width / 2, c.rect.height / 2};
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -c.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
}

// Trims both rectangles in place so they keep matching each other. False means nothing is visible
// and the copy must be skipped; src and dst may by then be half changed.
bool Presenter::ClipToOutput(SDL_Rect& src, SDL_FRect& dst) const {
    // The software renderer scales a copy that crosses the output's edge into a scratch surface of its whole
    // size first (a camera-sized background every frame); handing it only the visible part avoids that. The
    // part keeps whole source pixels, so the picture samples exactly as before.
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return false;
    const bool inside = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= static_cast<float>(width_) &&
                        dst.y + dst.h <= static_cast<float>(height_);
    // Sizes are compared as whole pixels. An unscaled copy is left alone even across the edge, as
    // the scratch surface is a matter of scaled copies only.
    const bool scaled = static_cast<int>(dst.w) != src.w || static_cast<int>(dst.h) != src.h;
    if (inside || !scaled) return true;
    // Cuts one axis, rounding outward to whole source pixels. With 100 source pixels drawn 400
    // wide from -50 on a 200 wide output, perPixel is 0.25 and the visible source runs from 12 to
    // 63. The result starts at -2 and is 204 wide, so it overhangs both edges slightly instead of
    // shifting the picture.
    auto axis = [](int& s, int& sLen, float& d, float& dLen, float limit) {
        const float v0 = std::max(d, 0.0f), v1 = std::min(d + dLen, limit);
        if (v1 <= v0) return false;
        const double perPixel = static_cast<double>(sLen) / dLen;  // source pixels per output pixel
        const int s0 = s + static_cast<int>(std::floor((v0 - d) * perPixel));
        const int s1 = std::min(s + sLen, s + static_cast<int>(std::ceil((v1 - d) * perPixel)));
        if (s1 <= s0) return false;
        d += static_cast<float>((s0 - s) / perPixel);
        dLen = static_cast<float>((s1 - s0) / perPixel);
        s = s0;
        sLen = s1 - s0;
        return true;
    };
    return axis(src.x, src.w, dst.x, dst.w, static_cast<float>(width_)) &&
           axis(src.y, src.h, dst.y, dst.h, static_cast<float>(height_));
}

void Presenter::DrawSprite(const DrawCommand& c) {
    if (c.sprite.empty()) {  // an image without a sprite is a plain tinted rectangle
        DrawCommand plain = c;
        // DrawRect would otherwise honour a set outline flag and draw a frame where a filled area
        // is meant.
        plain.outline = false;
        DrawRect(plain);
        return;
    }
    PictureEntry& picture = LoadPicture(c.sprite);
    if (!picture.texture) {
        DrawPlaceholder(c);
        return;
    }
    ++stats_.pictures;
    const SDL_Color col = ToSdl(c.color);
    const float fill = std::clamp(c.fill, 0.0f, 1.0f);
    if (col.a == 0 || fill <= 0) return;
    // Fill cuts the source and the destination alike, so the picture is uncovered from the left
    // and not squeezed: 200 pixels at fill 0.25 shows the first 50. At least one source column is
    // kept.
    const SDL_Rect part{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.width) * fill))),
                        picture.height};
    const SDL_FRect dst{c.rect.x, ToTop(c.rect.y, c.rect.height), c.rect.width * fill, c.rect.height};
    // An opaque picture at full alpha hides whatever lies below, so it can be copied without
    // blending.
    const bool blend = !picture.opaque || col.a != 255;
    // Variants are baked upright and unflipped, so turned or mirrored copies go through the
    // picture's own texture.
    if (c.rotation == 0 && !c.flipX && !c.flipY) {
        if (const Variant* v = VariantFor(picture, part.w, dst, col)) {
            SDL_Texture* vt = v->texture.get();
            // The tint is in the variant's pixels; an opaque picture's fade is still applied here.
            SDL_SetTextureAlphaMod(vt, picture.opaque ? col.a : 255);
            // Placed on whole pixels as the renderer places the scaled copy it stands for.
            const SDL_FRect at{std::trunc(dst.x), std::trunc(dst.y), static_cast<float>(v->width),
                               static_cast<float>(v->height)};
            Copy(vt, {0, 0, v->width, v->height}, at, c, blend);
            return;
        }
    }
    SDL_Texture* tex = picture.texture.get();
    // The texture is shared by every command that shows this sprite, so tint and alpha are set
    // before each copy; otherwise the previous user's would carry over.
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    Copy(tex, part, dst, c, blend);
}

// Finds a copy of the picture already scaled and tinted for this exact use. Null means draw from
// the original texture, either because that is just as good or because no copy has been baked yet.
// The pointer aims into the picture's variant list and is to be used before that list changes.
const Presenter::Variant* Presenter::VariantFor(PictureEntry& picture, int partWidth, const SDL_FRect& dst,
                                                SDL_Color tint) {
    if (!software_ || !picture.pixels) return nullptr;
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    // Widened before multiplying, so a huge destination cannot overflow int and slip under the
    // limit.
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxVariantPixels) return nullptr;
    // The software renderer fades a picture without an alpha channel quickly and one with an alpha channel
    // slowly. So an opaque picture that fades gets a variant without alpha, whatever the fade's value (a fade in
    // progress bakes once); any other picture gets its alpha baked in.
    const bool fadedOpaque = picture.opaque && tint.a < 255;
    // An opaque picture at alpha 100 and at 180 both get 0 here and so share one variant, with
    // DrawSprite applying the real fade. A picture with see-through pixels keeps its alpha in the
    // key, and each value is a variant of its own.
    const std::uint8_t alpha = picture.opaque ? (fadedOpaque ? 0 : 255) : tint.a;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
    // An untinted opaque picture that fades is not plain even at its natural size, because its own
    // texture carries an alpha channel.
    const bool plain = white && (picture.opaque ? !fadedOpaque : tint.a == 255);
    if (plain && w == partWidth && h == picture.height) return nullptr;  // already a plain copy
    const std::uint32_t rgba = (static_cast<std::uint32_t>(tint.r) << 24) | (static_cast<std::uint32_t>(tint.g) << 16) |
                               (static_cast<std::uint32_t>(tint.b) << 8) | alpha;
    auto& variants = picture.variants;
    for (Variant& v : variants) {
        if (v.partWidth != partWidth || v.width != w || v.height != h || v.rgba != rgba) continue;
        // Baked once it was drawn alike on two frames running, so a fade or a scaling animation bakes nothing.
        if (!v.texture && v.lastUsed == frame_ - 1) {
            SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(
                0, w, h, 32, fadedOpaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888));
            SDL_Surface* from = picture.pixels.get();
            SDL_Rect src{0, 0, partWidth, picture.height};
            // Copies alpha as it is; blending into the new surface would mix the colours with its
            // empty pixels.
            SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(from, tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(from, picture.opaque ? 255 : alpha);
            const bool copied =
                out && (w == partWidth && h == picture.height ? SDL_BlitSurface(from, &src, out.get(), nullptr)
                                                              : SDL_BlitScaled(from, &src, out.get(), nullptr)) == 0;
            // The source surface serves later bakes too, so its tint and alpha are put back to
            // neutral whether or not the copy worked.
            SDL_SetSurfaceColorMod(from, 255, 255, 255);
            SDL_SetSurfaceAlphaMod(from, 255);
            if (copied) v.texture.reset(SDL_CreateTextureFromSurface(renderer_, out.get()));
            if (v.texture) ++stats_.variantsBaked;
        }
        // Stamped after the check above; done earlier, the previous-frame test could never hold.
        // If a bake failed, the entry stays a candidate and is tried again next frame.
        v.lastUsed = frame_;
        return v.texture ? &v : nullptr;
    }
    // Candidates that were not drawn last frame will not be baked; they go at once, not after the cache's wait.
    std::erase_if(variants, [&](const Variant& v) { return !v.texture && v.lastUsed < frame_ - 1; });
    variants.push_back(
        {.partWidth = partWidth, .width = w, .height = h, .rgba = rgba, .texture = nullptr, .lastUsed = frame_});
    return nullptr;
}

void Presenter::DrawPlaceholder(const DrawCommand& c) {
    ++stats_.placeholders;
    // The command's tint is mixed into the baked colour, but its alpha is left for drawing time,
    // so a fading placeholder keeps using one texture.
    const Color base = Multiply(PlaceholderColor(c.sprite), c.color);
    const SDL_Color col = ToSdl(base);
    const float fill = std::clamp(c.fill, 0.0f, 1.0f);
    if (col.a == 0 || fill <= 0) return;
    const int width = std::max(1, static_cast<int>(std::lround(c.rect.width * fill)));
    // Below 16x12 a label could not be read, and on a partly filled shape it would be cut, so both
    // stay bare.
    const bool labelled = fill >= 1 && c.rect.width >= 16 && c.rect.height >= 12;
    PlaceholderEntry* entry = Placeholder(c, width, col, labelled);
    if (!entry) return;
    SDL_Texture* tex = entry->texture.get();
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, col.a);
    const SDL_FRect dst{c.rect.x, ToTop(c.rect.y, c.rect.height), c.rect.width * fill, c.rect.height};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    // A fade, a turn or a flip affects the whole shape, so it goes out in one blended copy, as
    // does a shape too low to have rows between its corners.
    if (col.a < 255 || c.rotation != 0 || flip != 0 || entry->solidBottom <= entry->solidTop) {
        Copy(tex, {0, 0, entry->width, entry->height}, dst, c, true);  // the rounded corners are see-through
        return;
    }
    // Only the bands with the rounded corners need blending; the rows between them are copied as they are.
    const float x = std::floor(dst.x), y = std::floor(dst.y);
    auto band = [&](int from, int to, bool blend) {
        if (to <= from) return;
        Copy(tex, {0, from, entry->width, to - from},
             {x, y + static_cast<float>(from), static_cast<float>(entry->width), static_cast<float>(to - from)}, c,
             blend);
    };
    // At 200x60 the corner is 60 * 0.18 = 10.8, rounded up to 11, so rows 0-11 and 49-60 are
    // blended and 11-49 copied.
    band(0, entry->solidTop, true);
    band(entry->solidTop, entry->solidBottom, false);
    band(entry->solidBottom, entry->height, true);
}

// Looks the shape up among those baked for this sprite and bakes it if none matches. A failed bake
// is stored too and answers null until eviction, so it is not repeated every frame. The pointer
// holds until the sprite's list changes.
Presenter::PlaceholderEntry* Presenter::Placeholder(const DrawCommand& c, int width, SDL_Color base, bool labelled) {
    const int fullWidth = std::max(1, static_cast<int>(std::lround(c.rect.width)));
    const int height = std::max(1, static_cast<int>(std::lround(c.rect.height)));
    // The flag sits in bit 24, just above the three colour bytes, so a labelled and a bare shape
    // of one colour never match each other.
    const std::uint32_t rgb = (static_cast<std::uint32_t>(base.r) << 16) | (static_cast<std::uint32_t>(base.g) << 8) |
                              base.b | (labelled ? 0x1000000u : 0u);
    auto& sizes = placeholders_[c.sprite];
    for (PlaceholderEntry& e : sizes) {
        if (e.width == width && e.fullWidth == fullWidth && e.height == height && e.rgb == rgb && e.label == c.label) {
            e.lastUsed = frame_;
            return e.texture ? &e : nullptr;
        }
    }
    ++stats_.placeholderMisses;
    PlaceholderEntry e;
    e.label = c.label;
    e.width = width;
    e.fullWidth = fullWidth;
    e.height = height;
    e.rgb = rgb;
    e.lastUsed = frame_;
    const int corner = static_cast<int>(std::ceil(static_cast<float>(std::min(fullWidth, height)) * kCornerRadius));
    // These limits keep 0 <= solidTop <= solidBottom <= height for tiny shapes: at height 1 the
    // corner is 1 and both end up 1, leaving no middle band.
    e.solidTop = std::min(corner, height);
    e.solidBottom = std::max(e.solidTop, height - corner);
    if (SurfacePtr baked = BakePlaceholder(c, width, fullWidth, height, base, labelled)) {
        e.texture.reset(SDL_CreateTextureFromSurface(renderer_, baked.get()));
        if (e.texture) SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
    }
    sizes.push_back(std::move(e));
    return sizes.back().texture ? &sizes.back() : nullptr;
}

SurfacePtr Presenter::BakePlaceholder(const DrawCommand& c, int width, int fullWidth, int height, SDL_Color base,
                                      bool labelled) {
    SurfacePtr shape(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shape) return shape;
    SDL_FillRect(shape.get(), nullptr, 0);
    // A rounded rectangle, the radius taken from the full shape so a partly filled one keeps its corners.
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // At most half the shorter side, which also keeps the clamps in the loops valid, as std::clamp
    // needs its lower bound not above the upper.
    const float r =
        std::clamp(static_cast<float>(std::min(fullWidth, height)) * kCornerRadius, 0.0f, std::min(w, h) / 2);
    const std::uint32_t ink = SDL_MapRGBA(shape->format, base.r, base.g, base.b, 255);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shape->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * shape->pitch);
        // Takes each pixel's centre and the nearest point of the rectangle inset by r. Along
        // straight edges the distance stays within r, so only corners are cut. With r 9, the first
        // pixel's centre (0.5, 0.5) is 8.5 from (9, 9) each way, and 144.5 exceeds 81, so it stays
        // clear.
        const float py = static_cast<float>(y) + 0.5f, cy = std::clamp(py, r, h - r);
        for (int x = 0; x < width; ++x) {
            const float px = static_cast<float>(x) + 0.5f, cx = std::clamp(px, r, w - r);
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r) row[x] = ink;
        }
    }
    if (!labelled) return shape;

    // The label: sized to the shape so it is usually unscaled (crisp); only long names shrink to fit.
    const int size =
        static_cast<int>(std::clamp(std::floor(h * 0.38f), 8.0f, static_cast<float>(kPlaceholderFontSize)));
    TTF_Font* font = Font(true, size);
    if (!font) return shape;
    // Weighs green most and blue least, as the eye does. Pure yellow comes to 0.886 and gets dark
    // ink; pure blue comes to 0.114 and gets white.
    const float luminance = (0.299f * base.r + 0.587f * base.g + 0.114f * base.b) / 255.0f;
    const SDL_Color labelInk = luminance > 0.55f ? SDL_Color{26, 26, 26, 255} : SDL_Color{255, 255, 255, 255};
    const std::string text = c.label.empty() ? PlaceholderLabel(c.sprite) : c.label;
    SurfacePtr label(TTF_RenderUTF8_Blended(font, text.c_str(), labelInk));
    if (!label) return shape;
    // Shrinks only: a label 300 wide in a shape 200 wide is scaled by 180 / 300 = 0.6, leaving a
    // margin, while a short one stays at 1.
    const float scale = std::min(w * 0.9f / static_cast<float>(label->w), 1.0f);
    const int lw = std::max(1, static_cast<int>(std::lround(static_cast<float>(label->w) * scale)));
    const int lh = std::max(1, static_cast<int>(std::lround(static_cast<float>(label->h) * scale)));
    SDL_Rect dst{(width - lw) / 2, (height - lh) / 2, lw, lh};
    SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
    if (lw == label->w && lh == label->h)
        SDL_BlitSurface(label.get(), nullptr, shape.get(), &dst);
    else
        SDL_BlitScaled(label.get(), nullptr, shape.get(), &dst);
    return shape;
}

// Runs the same layout as drawing and leaves the result in the cache, so drawing the same text
// next costs no second layout. A font that cannot be opened also measures as {0, 0}.
TextSize Presenter::MeasureText(const DrawCommand& c) {
    float alpha = 1;
    const TextEntry* entry = RenderText(c, alpha);
    return entry ? TextSize{entry->width, entry->height} : TextSize{};
}

void Presenter::DrawText(const DrawCommand& c) {
    ++stats_.texts;
    float alpha = 1;
    TextEntry* entry = RenderText(c, alpha);
    if (!entry) return;
    // The runs carry the label's colours and fade already; the command's colour repeats them and is not applied
    // again (that would square them).
    const std::uint8_t a = ToByte(alpha);
    if (a == 0) return;
    const float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
    float x = c.rect.x;
    // Places the whole laid-out block in the rectangle; the lines inside it were aligned when it
    // was baked. A block wider than its box sticks out evenly on both sides when centred, and to
    // the left when right-aligned.
    if (c.halign == HAlign::Center)
        x += (c.rect.width - w) / 2;
    else if (c.halign == HAlign::Right)
        x += c.rect.width - w;
    float top = ToTop(c.rect.y, c.rect.height);
    if (c.valign == VAlign::Middle)
        top += (c.rect.height - h) / 2;
    else if (c.valign == VAlign::Bottom)
        top += c.rect.height - h;
    SDL_SetTextureColorMod(entry->texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(entry->texture.get(), a);
    // Rounded to whole pixels at the texture's own size, so the glyphs are not resampled and
    // blurred.
    const SDL_FRect dst{std::round(x), std::round(top), w, h};
    if (c.rotation == 0) {
        SDL_RenderCopyF(renderer_, entry->texture.get(), nullptr, &dst);
    } else {
        // A null pivot turns the text about the middle of its own block, not of the command's
        // rectangle.
        SDL_RenderCopyExF(renderer_, entry->texture.get(), nullptr, &dst, -c.rotation, nullptr, SDL_FLIP_NONE);
    }
}

TTF_Font* Presenter::Font(bool bold, int size) {
    // Clamped before the key is made, so sizes beyond the limits share one open font.
    size = std::clamp(size, 4, 256);
    const auto key = std::make_pair(bold, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const std::string path = fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    FontPtr font(TTF_OpenFont(path.c_str(), size));
    // A font that fails to open is cached as null and not tried again at that size and weight. The
    // flag keeps the other sizes from filling the log with the same trouble.
    if (!font && !fontMissingLogged_) {
        fontMissingLogged_ = true;
        Log::Error(texts::FontMissing(path));
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

// Makes a square icon to be baked into a text's texture, stretching the picture to fit. It reads
// the file directly instead of using LoadPicture, and the cached text keeps the result. With no
// usable picture it fills a square in the sprite's placeholder colour, leaving a clear one-pixel
// border.
SurfacePtr Presenter::IconSurface(const std::string& sprite, int size) {
    SurfacePtr icon(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!icon) return icon;
    SDL_FillRect(icon.get(), nullptr, 0);
    const std::string path = dataDir_ + "/sprites/" + sprite + ".png";
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        SurfacePtr loaded(IMG_Load(path.c_str()));
        if (loaded) {
            SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            if (converted) {
                SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
                SDL_BlitScaled(converted.get(), nullptr, icon.get(), nullptr);
                return icon;
            }
        }
    }
    const SDL_Color c = ToSdl(PlaceholderColor(sprite));
    const SDL_Rect inner{1, 1, size - 2, size - 2};
    SDL_FillRect(icon.get(), &inner, SDL_MapRGBA(icon->format, c.r, c.g, c.b, 255));
    return icon;
}

// Returns the laid-out text as a cached texture, building it on a miss, and hands back through
// alpha the common fade to apply when drawing. Null means nothing to draw: no text or icon, no
// regular font, or a texture that could not be made. The steps are key, split into pieces, measure
// lines, align, then paint.
Presenter::TextEntry* Presenter::RenderText(const DrawCommand& c, float& alpha) {
    const int size = static_cast<int>(std::lround(c.fontSize));
    // Zero stands for no wrapping throughout this method.
    const int wrapWidth = c.wrap ? static_cast<int>(std::floor(c.rect.width)) : 0;

    // A common alpha is taken out of the runs and applied when drawing, so a fading label keeps one texture.
    alpha = 0;
    bool anyText = false;
    for (const TextRun& r : c.runs) {
        if (!r.sprite.empty())
            anyText = true;
        else if (!r.text.empty()) {
            anyText = true;
            // The strongest text run sets the common fade: runs at 0.5 and 0.25 give 0.5 and are
            // baked at 1 and 0.5. If both halve, the baked colours, and so the key, stay the same.
            alpha = std::max(alpha, r.color.a);
        }
    }
    if (!anyText) return nullptr;
    // Avoids dividing by zero below, and lets a text made only of icons show at full strength.
    if (alpha <= 0) alpha = 1;

    // The control character separates runs, and a letter marks each as bold, regular or sprite, so
    // a word and a sprite of the same name get different keys. Colours go in as raw bytes, which
    // std::string holds even when one is zero.
    std::string key =
        std::to_string(size) + '|' + std::to_string(static_cast<int>(c.halign)) + '|' + std::to_string(wrapWidth);
    for (const TextRun& r : c.runs) {
        const SDL_Color col = ToSdl({r.color.r, r.color.g, r.color.b, r.color.a / alpha});
        key += '\x1f';
        key += r.sprite.empty() ? (r.bold ? 'b' : 'r') : 's';
        key += r.align ? static_cast<char>('0' + static_cast<int>(*r.align)) : '-';
        key.append(reinterpret_cast<const char*>(&col), sizeof col);
        key += r.sprite.empty() ? r.text : r.sprite;
    }
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    ++stats_.textCacheMisses;

    TTF_Font* regular = Font(false, size);
    // Needed even for all-bold text, since it sets the line height and stands in for a missing
    // bold font. This exit stores nothing in the text cache.
    if (!regular) return nullptr;
    const int lineHeight = TTF_FontLineSkip(regular);
    const int iconSize = std::max(4, TTF_FontHeight(regular) * 9 / 10);

    std::vector<Piece> pieces;
    int line = 0, x = 0;
    auto measure = [](TTF_Font* f, const std::string& s) {
        int w = 0, h = 0;
        if (!s.empty()) TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    auto newLine = [&] {
        ++line;
        x = 0;
    };
    for (std::size_t ri = 0; ri < c.runs.size(); ++ri) {
        const TextRun& run = c.runs[ri];
        if (!run.sprite.empty()) {
            // Two extra pixels leave one clear on each side; the paint loop shifts the icon right
            // by one to centre it.
            const int w = iconSize + 2;
            // The x > 0 test keeps an icon wider than the wrap width from leaving an empty line
            // before it; the words below use the same guard.
            if (wrapWidth > 0 && x > 0 && x + w > wrapWidth) newLine();
            Piece p;
            p.sprite = run.sprite;
            p.run = ri;
            p.x = x;
            p.width = w;
            p.line = line;
            pieces.push_back(std::move(p));
            x += w;
            continue;
        }
        TTF_Font* font = run.bold ? Font(true, size) : regular;
        if (!font) font = regular;
        const SDL_Color col = ToSdl({run.color.r, run.color.g, run.color.b, run.color.a / alpha});
        std::size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            if (s[i] == '\n') {
                newLine();
                ++i;
                continue;
            }
            // A word with the spaces after it; wrapping looks at the word alone.
            std::size_t end = i;
            while (end < s.size() && s[end] != ' ' && s[end] != '\n') ++end;
            // In "one  two" the word is "one" and the token "one  ". Each pass takes at least one
            // character, a leading space included, so the loop always ends.
            std::size_t wordEnd = end;
            while (end < s.size() && s[end] == ' ') ++end;
            const std::string word = s.substr(i, wordEnd - i);
            const std::string token = s.substr(i, end - i);
            i = end;
            // With wrap width 100 and x at 70, a word 30 wide still fits even if a space follows
            // it. A word longer than the whole line is not split and runs past the width.
            if (wrapWidth > 0 && x > 0 && x + measure(font, word) > wrapWidth) newLine();
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            if (last && last->line == line && last->run == ri && last->sprite.empty()) {
                last->text += token;
                // The joined text is measured afresh rather than summed, because kerning can make
                // it differ from the widths of its parts.
                last->width = measure(font, last->text);
                x = last->x + last->width;
            } else {
                Piece p;
                p.text = token;
                p.font = font;
                p.color = col;
                p.run = ri;
                p.x = x;
                p.width = measure(font, token);
                p.line = line;
                x += p.width;
                pieces.push_back(std::move(p));
            }
        }
    }

    const int lines = line + 1;
    std::vector<int> lineWidth(static_cast<std::size_t>(lines), 0);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        // Pieces were added in line order, so a look at the next one is enough to find the end of
        // a line.
        const bool lastOnLine = i + 1 == pieces.size() || pieces[i + 1].line != p.line;
        if (lastOnLine && p.sprite.empty()) {  // trailing spaces do not count for alignment
            while (!p.text.empty() && p.text.back() == ' ') p.text.pop_back();
            p.width = measure(p.font, p.text);
        }
        auto& lw = lineWidth[static_cast<std::size_t>(p.line)];
        lw = std::max(lw, p.x + p.width);
    }
    // A line inside an align tag takes that alignment within the label's box, so such a text is laid out as wide
    // as the box; every other line keeps the label's own alignment.
    std::vector<std::optional<HAlign>> lineAlign(static_cast<std::size_t>(lines));
    bool ownAlign = false;
    for (const Piece& p : pieces) {
        auto& align = lineAlign[static_cast<std::size_t>(p.line)];
        // The first piece on a line whose run has an align decides for the whole line; later ones
        // are ignored.
        if (!align && c.runs[p.run].align) {
            align = c.runs[p.run].align;
            ownAlign = true;
        }
    }
    // Text made only of line breaks has no pieces and a width of 0; one pixel keeps the surface
    // valid while the height still counts its lines.
    int width = std::max(1, *std::max_element(lineWidth.begin(), lineWidth.end()));
    if (ownAlign) width = std::max(width, wrapWidth > 0 ? wrapWidth : static_cast<int>(std::floor(c.rect.width)));
    const int height = lines * lineHeight;

    TextEntry entry;
    entry.lastUsed = frame_;
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (canvas) {
        SDL_FillRect(canvas.get(), nullptr, 0);
        for (const Piece& p : pieces) {
            const int lw = lineWidth[static_cast<std::size_t>(p.line)];
            const HAlign align = lineAlign[static_cast<std::size_t>(p.line)].value_or(c.halign);
            // In a box 300 wide, a right-aligned line of 80 starts at 220 and a centred one at
            // 110.
            const int offset = align == HAlign::Center ? (width - lw) / 2 : align == HAlign::Right ? width - lw : 0;
            SurfacePtr part;
            int y = p.line * lineHeight;
            if (!p.sprite.empty()) {
                part = IconSurface(p.sprite, iconSize);
                y += (lineHeight - iconSize) / 2;
            } else if (!p.text.empty()) {
                part.reset(TTF_RenderUTF8_Blended(p.font, p.text.c_str(), p.color));
            }
            if (!part) continue;
            // Glyph edges keep their own colour and alpha this way. Blending them onto the cleared
            // canvas would darken them toward black, and drawing the texture would then fade them
            // a second time.
            SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
            SDL_Rect dst{offset + p.x + (p.sprite.empty() ? 0 : 1), y, part->w, part->h};
            SDL_BlitSurface(part.get(), nullptr, canvas.get(), &dst);
        }
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.width = width;
        entry.height = height;
    }
    // Stored even without a texture, so a failed build is not repeated each frame but waits for
    // eviction.
    auto& stored = texts_[key] = std::move(entry);
    return stored.texture ? &stored : nullptr;
}

void Presenter::EvictUnused() {
    // An entry used exactly kTextCacheFrames ago is still kept. As Draw calls this only every 60
    // frames, one may outlive the limit by almost that long.
    const long long before = frame_ - kTextCacheFrames;
    std::erase_if(texts_, [&](const auto& kv) { return kv.second.lastUsed < before; });
    // A shape that was scaled by an animation leaves one texture per size it passed through; they go here too.
    for (auto it = placeholders_.begin(); it != placeholders_.end();) {
        std::erase_if(it->second, [&](const PlaceholderEntry& e) { return e.lastUsed < before; });
        // Erasing returns the next position, so the loop steps forward only when it keeps the
        // sprite.
        it = it->second.empty() ? placeholders_.erase(it) : std::next(it);
    }
    std::erase_if(fills_, [&](const auto& kv) { return kv.second.lastUsed < before; });
    // Only the scaled variants go; the picture, its pixels and its failure mark stay, so no file
    // is read again.
    for (auto& [name, picture] : pictures_)
        std::erase_if(picture.variants, [&](const Variant& v) { return v.lastUsed < before; });
}

}  // namespace engine::sdl
