// What a frame draws: a flat list of commands in screen pixels (origin bottom-left, y up), back to front.
// World systems and widgets fill it during the layout-and-draw phase; a backend presents it afterwards.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// One styled piece of a text label after its rich-text tags are read.
struct TextRun {
    std::string text;  ///< plain text; "\n" breaks lines
    Color color{0, 0, 0, 1};
    bool bold = false;
    std::string sprite;           ///< non-empty: an inline sprite of that name instead of text
    std::optional<HAlign> align;  ///< inside an align tag: the lines this run is on take this alignment
};

struct DrawCommand {
    enum class Kind { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    Rect rect{};  ///< screen pixels
    Color color{1, 1, 1, 1};
    std::string sprite;  ///< sprite name (Sprite); the backend draws a labelled placeholder when it has no picture
    std::string label;   ///< short placeholder label for sprites without a picture
    float fill = 1;      ///< horizontal fill amount 0..1 (filled images)
    float rotation = 0;  ///< degrees, counter-clockwise
    std::vector<TextRun> runs;  ///< Text
    float fontSize = 24;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    bool outline = false;  ///< Rect: draw only the border
    bool flipX = false;    ///< Sprite: mirrored left to right
    bool flipY = false;    ///< Sprite: mirrored top to bottom
};

/// The frame's draw commands; cleared at the start of each layout-and-draw phase.
class DrawList {
public:
    void Clear() { commands_.clear(); }
    void Add(DrawCommand c) { commands_.push_back(std::move(c)); }
    void FillRect(Rect r, Color c) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Rect;
        d.rect = r;
        d.color = c;
        commands_.push_back(std::move(d));
    }
    [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return commands_; }
    [[nodiscard]] std::size_t Size() const { return commands_.size(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
