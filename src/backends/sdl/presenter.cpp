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

constexpr int kPlaceholderFontSize = 28;  ///< the largest label; smaller shapes get smaller type
constexpr int kCornerSegments = 4;
constexpr float kOutlineWidth = 2;

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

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
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.45f + static_cast<float>((h >> 9) % 4u) * 0.1f;
    const float v = 0.75f + static_cast<float>((h >> 13) % 3u) * 0.08f;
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

std::string PlaceholderLabel(std::string_view sprite) {
    const auto slash = sprite.find_last_of('/');
    std::string_view tail = slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
    if (tail.empty()) return "?";
    return std::string(tail.substr(0, 8));
}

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
    : renderer_(renderer), dataDir_(std::move(dataDir)), fontDir_(std::move(fontDir)) {}

Presenter::~Presenter() = default;

void Presenter::Draw(const DrawList& list, int height) {
    height_ = height;
    ++frame_;
    stats_ = {};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.Commands()) {
        if (c.rect.width <= 0 || c.rect.height <= 0) continue;
        switch (c.kind) {
            case DrawCommand::Kind::Rect: DrawRect(c); break;
            case DrawCommand::Kind::Sprite: DrawSprite(c); break;
            case DrawCommand::Kind::Text: DrawText(c); break;
        }
    }
    if (frame_ % 60 == 0) EvictText();
}

void Presenter::DrawRect(const DrawCommand& c) {
    ++stats_.rects;
    const SDL_Color col = ToSdl(c.color);
    if (col.a == 0) return;
    const float w = c.rect.width * std::clamp(c.fill, 0.0f, 1.0f);
    if (w <= 0) return;
    SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    const float top = ToTop(c.rect.y, c.rect.height);
    if (c.outline) {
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
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    FillQuad(c, w, col, 0);
}

void Presenter::FillQuad(const DrawCommand& c, float width, SDL_Color color, float radius) {
    // Built around the full rectangle's centre, so a partly filled shape turns about the same point as a full one.
    const float hw = c.rect.width / 2, hh = c.rect.height / 2;
    const float x0 = -hw, x1 = -hw + width, y0 = -hh, y1 = hh;
    const float r = std::clamp(radius, 0.0f, std::min(width, c.rect.height) / 2);
    auto& outline = outlineScratch_;
    outline.clear();
    // Each corner is an arc about a centre inset by the radius (a sharp corner when the radius is 0).
    auto corner = [&](float ox, float oy, float startDeg) {
        for (int i = 0; i <= (r > 0 ? kCornerSegments : 0); ++i) {
            const float a = (startDeg + 90.0f * static_cast<float>(i) / kCornerSegments) * std::numbers::pi_v<float> / 180.0f;
            outline.emplace_back(ox + r * std::cos(a), oy + r * std::sin(a));
        }
    };
    corner(x1 - r, y0 + r, 270);  // counter-clockwise from the lower right, y up
    corner(x1 - r, y1 - r, 0);
    corner(x0 + r, y1 - r, 90);
    corner(x0 + r, y0 + r, 180);

    const float rad = c.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec2 centre = c.rect.Center();
    auto place = [&](float x, float y) {
        SDL_Vertex v{};
        const float wx = centre.x + x * cs - y * sn;
        const float wy = centre.y + x * sn + y * cs;
        v.position = {wx, static_cast<float>(height_) - wy};
        v.color = color;
        return v;
    };
    auto& verts = vertexScratch_;
    verts.clear();
    verts.push_back(place((x0 + x1) / 2, 0));
    for (auto [x, y] : outline) verts.push_back(place(x, y));
    auto& indices = indexScratch_;
    indices.clear();
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % n);
    }
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

SDL_Texture* Presenter::Picture(const std::string& sprite) {
    if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second.get();
    TexturePtr tex;
    const std::string path = dataDir_ + "/sprites/" + sprite + ".png";
    std::error_code ec;
    if (!sprite.empty() && std::filesystem::is_regular_file(path, ec)) {
        tex.reset(IMG_LoadTexture(renderer_, path.c_str()));
        if (!tex) Log::Error(texts::SpriteLoadFailed(path, IMG_GetError()));
        else SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    }
    return pictures_.emplace(sprite, std::move(tex)).first->second.get();
}

void Presenter::DrawSprite(const DrawCommand& c) {
    if (c.sprite.empty()) {  // an image without a sprite is a plain tinted rectangle
        DrawCommand plain = c;
        plain.outline = false;
        DrawRect(plain);
        return;
    }
    SDL_Texture* tex = Picture(c.sprite);
    if (!tex) {
        DrawPlaceholder(c);
        return;
    }
    ++stats_.pictures;
    const SDL_Color col = ToSdl(c.color);
    const float fill = std::clamp(c.fill, 0.0f, 1.0f);
    if (col.a == 0 || fill <= 0) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill))), th};
    const SDL_FRect dst{c.rect.x, ToTop(c.rect.y, c.rect.height), c.rect.width * fill, c.rect.height};
    const SDL_FPoint pivot{c.rect.width / 2, c.rect.height / 2};
    const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, -c.rotation, &pivot, static_cast<SDL_RendererFlip>(flip));
}

void Presenter::DrawPlaceholder(const DrawCommand& c) {
    ++stats_.placeholders;
    const Color base = Multiply(PlaceholderColor(c.sprite), c.color);
    const SDL_Color col = ToSdl(base);
    const float fill = std::clamp(c.fill, 0.0f, 1.0f);
    if (col.a == 0 || fill <= 0) return;
    FillQuad(c, c.rect.width * fill, col, std::min(c.rect.width, c.rect.height) * 0.18f);
    if (fill < 1 || c.rect.width < 16 || c.rect.height < 12) return;

    const float luminance = 0.299f * base.r + 0.587f * base.g + 0.114f * base.b;
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    // Sized to the shape, so the label is usually copied unscaled (cheap and crisp); only long names shrink.
    label.fontSize = std::clamp(std::floor(c.rect.height * 0.38f), 8.0f, static_cast<float>(kPlaceholderFontSize));
    label.wrap = false;
    label.halign = HAlign::Center;
    const Color ink = luminance > 0.55f ? Color{0.1f, 0.1f, 0.1f, 1} : Color{1, 1, 1, 1};
    label.runs.push_back({c.label.empty() ? PlaceholderLabel(c.sprite) : c.label, ink, true, {}, {}});
    float alpha = 1;
    TextEntry* entry = RenderText(label, alpha);
    if (!entry) return;
    const float scale = std::min(c.rect.width * 0.9f / static_cast<float>(entry->width), 1.0f);
    const float w = static_cast<float>(entry->width) * scale, h = static_cast<float>(entry->height) * scale;
    const Vec2 centre = c.rect.Center();
    const SDL_FRect dst{std::round(centre.x - w / 2), std::round(static_cast<float>(height_) - centre.y - h / 2), w, h};
    SDL_SetTextureColorMod(entry->texture.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(entry->texture.get(), ToByte(alpha * c.color.a));
    if (c.rotation == 0) SDL_RenderCopyF(renderer_, entry->texture.get(), nullptr, &dst);
    else SDL_RenderCopyExF(renderer_, entry->texture.get(), nullptr, &dst, -c.rotation, nullptr, SDL_FLIP_NONE);
}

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
    const SDL_Color tint = ToSdl(c.color);
    const std::uint8_t a = ToByte(alpha * c.color.a);
    if (a == 0) return;
    const float w = static_cast<float>(entry->width), h = static_cast<float>(entry->height);
    float x = c.rect.x;
    if (c.halign == HAlign::Center) x += (c.rect.width - w) / 2;
    else if (c.halign == HAlign::Right) x += c.rect.width - w;
    float top = ToTop(c.rect.y, c.rect.height);
    if (c.valign == VAlign::Middle) top += (c.rect.height - h) / 2;
    else if (c.valign == VAlign::Bottom) top += c.rect.height - h;
    SDL_SetTextureColorMod(entry->texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(entry->texture.get(), a);
    const SDL_FRect dst{std::round(x), std::round(top), w, h};
    if (c.rotation == 0) {
        SDL_RenderCopyF(renderer_, entry->texture.get(), nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, entry->texture.get(), nullptr, &dst, -c.rotation, nullptr, SDL_FLIP_NONE);
    }
}

TTF_Font* Presenter::Font(bool bold, int size) {
    size = std::clamp(size, 4, 256);
    const auto key = std::make_pair(bold, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const std::string path = fontDir_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    FontPtr font(TTF_OpenFont(path.c_str(), size));
    if (!font && !fontMissingLogged_) {
        fontMissingLogged_ = true;
        Log::Error(texts::FontMissing(path));
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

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

Presenter::TextEntry* Presenter::RenderText(const DrawCommand& c, float& alpha) {
    const int size = static_cast<int>(std::lround(c.fontSize));
    const int wrapWidth = c.wrap ? static_cast<int>(std::floor(c.rect.width)) : 0;

    // A common alpha is taken out of the runs and applied when drawing, so a fading label keeps one texture.
    alpha = 0;
    bool anyText = false;
    for (const TextRun& r : c.runs) {
        if (!r.sprite.empty()) anyText = true;
        else if (!r.text.empty()) {
            anyText = true;
            alpha = std::max(alpha, r.color.a);
        }
    }
    if (!anyText) return nullptr;
    if (alpha <= 0) alpha = 1;

    std::string key = std::to_string(size) + '|' + std::to_string(static_cast<int>(c.halign)) + '|' +
                      std::to_string(wrapWidth);
    for (const TextRun& r : c.runs) {
        const SDL_Color col = ToSdl({r.color.r, r.color.g, r.color.b, r.color.a / alpha});
        key += '\x1f';
        key += r.sprite.empty() ? (r.bold ? 'b' : 'r') : 's';
        key.append(reinterpret_cast<const char*>(&col), sizeof col);
        key += r.sprite.empty() ? r.text : r.sprite;
    }
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    ++stats_.textCacheMisses;

    TTF_Font* regular = Font(false, size);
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
            const int w = iconSize + 2;
            if (wrapWidth > 0 && x > 0 && x + w > wrapWidth) newLine();
            Piece p;
            p.sprite = run.sprite;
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
            std::size_t wordEnd = end;
            while (end < s.size() && s[end] == ' ') ++end;
            const std::string word = s.substr(i, wordEnd - i);
            const std::string token = s.substr(i, end - i);
            i = end;
            if (wrapWidth > 0 && x > 0 && x + measure(font, word) > wrapWidth) newLine();
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            if (last && last->line == line && last->run == ri && last->sprite.empty()) {
                last->text += token;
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
        const bool lastOnLine = i + 1 == pieces.size() || pieces[i + 1].line != p.line;
        if (lastOnLine && p.sprite.empty()) {  // trailing spaces do not count for alignment
            while (!p.text.empty() && p.text.back() == ' ') p.text.pop_back();
            p.width = measure(p.font, p.text);
        }
        auto& lw = lineWidth[static_cast<std::size_t>(p.line)];
        lw = std::max(lw, p.x + p.width);
    }
    const int width = std::max(1, *std::max_element(lineWidth.begin(), lineWidth.end()));
    const int height = lines * lineHeight;

    TextEntry entry;
    entry.lastUsed = frame_;
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (canvas) {
        SDL_FillRect(canvas.get(), nullptr, 0);
        for (const Piece& p : pieces) {
            const int lw = lineWidth[static_cast<std::size_t>(p.line)];
            const int offset = c.halign == HAlign::Center ? (width - lw) / 2 : c.halign == HAlign::Right ? width - lw : 0;
            SurfacePtr part;
            int y = p.line * lineHeight;
            if (!p.sprite.empty()) {
                part = IconSurface(p.sprite, iconSize);
                y += (lineHeight - iconSize) / 2;
            } else if (!p.text.empty()) {
                part.reset(TTF_RenderUTF8_Blended(p.font, p.text.c_str(), p.color));
            }
            if (!part) continue;
            SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
            SDL_Rect dst{offset + p.x + (p.sprite.empty() ? 0 : 1), y, part->w, part->h};
            SDL_BlitSurface(part.get(), nullptr, canvas.get(), &dst);
        }
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.width = width;
        entry.height = height;
    }
    auto& stored = texts_[key] = std::move(entry);
    return stored.texture ? &stored : nullptr;
}

void Presenter::EvictText() {
    std::erase_if(texts_, [&](const auto& kv) { return kv.second.lastUsed < frame_ - kTextCacheFrames; });
}

}  // namespace engine::sdl
