// The rich-text reader: a single pass over the text with small stacks of colours and alignments.
#include "engine/ui/rich_text.h"

#include <cstdint>

namespace engine {
namespace {

// Turns tagged label text into a list of styled runs in one pass, without building a tree.
// ParseRichText keeps colour and alignment stacks and a bold counter, and writes out the pending
// text each time a recognised tag is met, before that tag changes the style. The small helpers
// read tag values and report failure through their result, which makes the parser leave the tag in
// the text. Numbered sprites are looked up in the shared list from TextSpriteSet.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view Unquote(std::string_view v) {
    // Both ends must carry the same quote, and the size check keeps a lone quote character from
    // matching itself.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::optional<HAlign> ParseAlign(std::string_view v) {
    v = Unquote(v);
    if (EqualsIgnoreCase(v, "left")) return HAlign::Left;
    if (EqualsIgnoreCase(v, "center")) return HAlign::Center;
    if (EqualsIgnoreCase(v, "right")) return HAlign::Right;
    return std::nullopt;
}

bool ParseIndex(std::string_view v, std::size_t& out) {
    if (v.empty()) return false;
    std::size_t n = 0;
    for (char c : v) {
        // The bound is tested before multiplying, so n never exceeds 1000009 and cannot overflow,
        // however many digits follow. `out` is written only on success.
        if (c < '0' || c > '9' || n > 100000) return false;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    out = n;
    return true;
}

}  // namespace

// One mutable list for the whole program, empty until something fills it. Changing it affects
// later parses only, since runs hold copies of the names.
std::vector<std::string>& TextSpriteSet() {
    static std::vector<std::string> set;
    return set;
}

std::optional<Color> ParseTagColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // Allowing only 6 or 8 digits also makes the pairwise read of hex[i + 1] below stay in
        // range.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1 and keeps that value when only six digits are given.
        float parts[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
            parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named kNames[] = {
        {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& n : kNames)
        if (EqualsIgnoreCase(value, n.name)) return n.color;
    return std::nullopt;
}

// `i` scans ahead while `textStart` marks the first byte not yet written out. For "a<b>c</b>" the
// opening tag flushes "a" as a plain run, and the closing tag flushes "c" as a bold one.
void ParseRichText(std::string_view text, Color base, std::vector<TextRun>& out) {
    out.clear();
    // Small fixed stacks: labels nest a handful of tags at most; deeper nesting keeps the innermost slots.
    constexpr int kDepth = 16;
    Color colors[kDepth];
    std::optional<HAlign> aligns[kDepth];
    int colorDepth = 0, alignDepth = 0, boldDepth = 0;

    // Snapshots the style in force: the top of each stack, or the base colour and no alignment
    // when a stack is empty.
    auto current = [&]() {
        TextRun r;
        r.color = colorDepth > 0 ? colors[colorDepth - 1] : base;
        r.bold = boldDepth > 0;
        if (alignDepth > 0) r.align = aligns[alignDepth - 1];
        return r;
    };
    // Lets neighbouring text share a run when tags changed nothing, so "a<b></b>b" yields the
    // single run "ab". Sprite runs are never merged.
    auto sameStyle = [](const TextRun& a, const TextRun& b) {
        return a.sprite.empty() && b.sprite.empty() && a.color == b.color && a.bold == b.bold && a.align == b.align;
    };
    auto appendText = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextRun r = current();
        if (!out.empty() && sameStyle(out.back(), r)) {
            out.back().text.append(piece);
            return;
        }
        r.text.assign(piece);
        out.push_back(std::move(r));
    };
    auto appendSprite = [&](std::string name) {
        TextRun r = current();
        r.sprite = std::move(name);
        out.push_back(std::move(r));
    };

    std::size_t i = 0;
    std::size_t textStart = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = text.find('>', i + 1);
        // Without another '>' no later tag can be complete, so scanning stops and the final
        // appendText writes the remainder.
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        // Flush the text before the tag with the style in force before it.
        auto flush = [&] { appendText(text.substr(textStart, i - textStart)); };
        std::string_view name = tag, value;
        if (auto eq = tag.find('='); eq != std::string_view::npos) {
            name = tag.substr(0, eq);
            value = tag.substr(eq + 1);
        }
        if (tag == "b") {
            flush();
            ++boldDepth;
        } else if (tag == "/b") {
            // A closer with nothing to close is left unhandled, which keeps it as visible text and
            // the counter from going below zero.
            if (boldDepth == 0)
                handled = false;
            else {
                flush();
                --boldDepth;
            }
        } else if (name == "color" && !value.empty()) {
            auto c = ParseTagColor(value);
            if (!c)
                handled = false;
            else {
                flush();
                // Lets tagged text fade along with its label: a tag alpha of 0.5 on a base alpha
                // of 0.5 gives 0.25.
                c->a *= base.a;
                if (colorDepth < kDepth) ++colorDepth;
                colors[colorDepth - 1] = *c;
            }
        } else if (tag == "/color") {
            if (colorDepth == 0)
                handled = false;
            else {
                flush();
                --colorDepth;
            }
        } else if (name == "align" && !value.empty()) {
            auto a = ParseAlign(value);
            if (!a)
                handled = false;
            else {
                flush();
                if (alignDepth < kDepth) ++alignDepth;
                aligns[alignDepth - 1] = a;
            }
        } else if (tag == "/align") {
            if (alignDepth == 0)
                handled = false;
            else {
                flush();
                --alignDepth;
            }
        } else if (name == "sprite" && !value.empty()) {
            std::size_t index = 0;
            // The value is not unquoted here, so only bare digits are accepted.
            if (ParseIndex(value, index)) {
                flush();
                auto& set = TextSpriteSet();
                // An index past the end of the set uses its own digits as the sprite name: with
                // three sprites, "<sprite=7>" produces a sprite named "7".
                appendSprite(index < set.size() ? set[index] : std::string(value));
            } else {
                handled = false;
            }
        } else if (tag.starts_with("sprite ")) {
            // The form with name= arrives here because the split at '=' made `name` equal to
            // "sprite name", which the branches above do not match.
            std::string_view rest = tag.substr(7);
            while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
            // The size check demands at least one character after "name=".
            if (rest.starts_with("name=") && rest.size() > 5) {
                flush();
                appendSprite(std::string(Unquote(rest.substr(5))));
            } else {
                handled = false;
            }
        } else {
            handled = false;
        }
        if (handled) {
            i = close + 1;
            // The next text begins after the tag, which is how a recognised tag disappears from
            // the output.
            textStart = i;
        } else {
            // Moves past the '<' alone, not the whole candidate. In "<<b>x" the first try reads
            // "<b" and fails, the second reads "b" and succeeds, and the stray '<' is flushed as
            // text.
            ++i;  // stays part of the text; a later '<' may still open a tag
        }
    }
    // When the text ends in a tag this piece is empty, and appendText drops it.
    appendText(text.substr(textStart));
}

}  // namespace engine
