// Walks every drawn widget of every canvas as the widget system draws them (active objects, enabled graphics,
// group fades multiplied in), lays each label out with the desktop's own code and compares the ink with its box,
// its backdrop (the nearest drawn image above it) and its neighbours on that backdrop.
#include "game_desktop/screen_check.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace desktop_check {
namespace {

using engine::Rect;

// Walks up the parents and puts each name in front, so the path reads from the root down, as in
// Canvas/Panel/Label.
std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.GetName();
    for (const engine::SceneObject* p = o.Parent(); p; p = p->Parent()) path = p->GetName() + "/" + path;
    return path;
}

std::string Box(const Rect& r) {
    std::ostringstream out;
    out << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
    return out.str();
}

// The slack applies to each edge on its own: against an outer box spanning 0 to 100, an inner
// right edge at 101 still passes and one at 101.5 fails.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// w and h are the extents the two share, negative when they lie apart. Both must exceed the slack,
// so spans 0 to 50 and 49 to 80 share 1 pixel and only touch, while a start at 48 shares 2 and
// counts if the heights do too.
bool Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack;
}

/// One drawn widget: its graphic, its screen rectangle and the drawn image it sits on (-1: none).
struct Drawn {
    // Exactly one of image and text is set for an entry; later passes branch on that.
    const engine::SceneObject* object;
    const engine::Image* image = nullptr;
    const engine::Text* text = nullptr;
    Rect screen{};
    float scale = 1;
    float alpha = 1;
    // An index into Walk::drawn rather than a pointer, because the vector may reallocate while it
    // grows.
    int backdrop = -1;
    // Stays zero-sized for a label that is skipped or has nothing visible, which keeps it out of
    // the neighbour pass.
    Rect ink{};  ///< texts: where the laid-out lines land inside the box
    std::string shown;
};

// Collects the widgets depth first, parents before children, so a backdrop's index is always lower
// than that of whatever sits on it.
class Walk {
public:
    std::vector<Drawn> drawn;

    // alpha and backdrop are passed by value: what an object changes reaches its own children,
    // never its siblings. The object's own active state is not tested here, so the caller must do
    // that for the root.
    void Visit(const engine::SceneObject& o, float alpha, int backdrop) {
        const engine::RectTransform* rt = engine::RectTransform::Of(o);
        if (auto* g = o.GetComponent<engine::GroupFade>(); g && g->IsEnabled())
            alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        // An invisible object is not recorded, but its children are still visited, since a nested
        // fade that ignores its parents can bring them back.
        if (rt && alpha > 0) {
            const Rect screen = rt->ScreenRect();
            const float h = rt->GetRect().height;
            // Screen pixels per layout unit: a rectangle 50 units high that covers 75 pixels gives
            // 1.5. A flat one gets 1 to avoid dividing by zero.
            const float scale = h > 0 ? screen.height / h : 1;
            if (auto* image = o.GetComponent<engine::Image>(); image && image->IsEnabled() && image->color.a > 0) {
                drawn.push_back({&o, image, nullptr, screen, scale, alpha, backdrop, {}, {}});
                // Set after the push, so the image itself keeps the backdrop it was given and only
                // its children sit on it.
                backdrop = static_cast<int>(drawn.size()) - 1;
            } else if (auto* text = o.GetComponent<engine::Text>(); text && text->IsEnabled() && text->color.a > 0) {
                drawn.push_back({&o, nullptr, text, screen, scale, alpha, backdrop, {}, {}});
            }
        }
        for (int i = 0; i < o.ChildCount(); ++i)
            if (const engine::SceneObject* c = o.Child(i); c->ActiveSelf() && !c->IsDestroyRequested())
                Visit(*c, alpha, backdrop);
    }
};

}  // namespace

std::vector<std::string> ScreenFaults(engine::Engine& engine, engine::sdl::OffscreenPresenter& measurer) {
    std::vector<std::string> faults;
    std::set<std::string> missing;  // a missing picture is told once, however often it is drawn
    auto needPicture = [&](const std::string& sprite, const std::string& where) {
        // The order matters: insert runs only for a sprite that has no picture, and its result is
        // false from the second time on.
        if (sprite.empty() || measurer.HasPicture(sprite) || !missing.insert(sprite).second) return;
        faults.push_back(where + ": no picture for sprite \"" + sprite + "\"");
    };

    // Must run before the walk, which reads the screen rectangles the layout produces.
    engine::InstallUi(engine).LayoutAll();
    const Rect screenRect{0, 0, static_cast<float>(engine.Screen().width), static_cast<float>(engine.Screen().height)};
    Walk walk;
    for (const engine::SceneObject* root : engine.AllObjects()) {
        const auto* canvas = root->GetComponent<engine::Canvas>();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        if (root->Parent() && root->Parent()->GetComponentInParent<engine::Canvas>())
            continue;  // drawn with its outer canvas
        walk.Visit(*root, 1, -1);
    }

    // Fills in ink and shown for each label; the neighbour pass below needs both for all labels,
    // so the two loops cannot be merged.
    for (Drawn& d : walk.drawn) {
        if (d.screen.width <= 0 || d.screen.height <= 0) continue;
        if (d.image) {
            needPicture(d.image->sprite, PathOf(*d.object));
            continue;
        }
        engine::DrawList list;
        engine::GraphicPlacement at;
        at.screen = d.screen;
        at.scale = d.scale;
        at.alpha = d.alpha;
        d.text->Emit(list, at);
        if (list.Commands().empty()) continue;
        const engine::DrawCommand& c = list.Commands().front();
        bool visible = false;
        for (const auto& r : c.runs) {
            if (!r.sprite.empty()) needPicture(r.sprite, PathOf(*d.object) + " (inline)");
            d.shown += r.sprite.empty() ? r.text : "<" + r.sprite + ">";
            // An icon or any character other than a space or newline makes the label visible.
            visible = visible || !r.sprite.empty() || r.text.find_first_not_of(" \n") != std::string::npos;
        }
        if (!visible) continue;
        const engine::sdl::TextSize size = measurer.Measure(c);
        const auto w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        // The box's top edge less the text height. For a box at y 100, 40 high, with text 20 high,
        // this gives 120; Middle then lowers it to 110 and Bottom to 100.
        float x = c.rect.x, y = c.rect.y + c.rect.height - h;  // top-aligned, y up
        if (c.halign == engine::HAlign::Center)
            x += (c.rect.width - w) / 2;
        else if (c.halign == engine::HAlign::Right)
            x += c.rect.width - w;
        if (c.valign == engine::VAlign::Middle)
            y -= (c.rect.height - h) / 2;
        else if (c.valign == engine::VAlign::Bottom)
            y -= c.rect.height - h;
        d.ink = {x, y, w, h};
        const std::string who = PathOf(*d.object) + " \"" + d.shown + "\"";
        // Compares sizes, not positions, so text too large is reported whichever way it is
        // aligned.
        if (w > c.rect.width + kSlack || h > c.rect.height + kSlack) {
            std::ostringstream out;
            out << who << " at size " << c.fontSize << " needs " << size.width << "x" << size.height << ", its box is "
                << Box(c.rect);
            faults.push_back(out.str());
        }
        if (!Inside(d.ink, screenRect)) faults.push_back(who + " runs off the screen: " + Box(d.ink));
        if (d.backdrop >= 0 && !Inside(d.ink, walk.drawn[static_cast<std::size_t>(d.backdrop)].screen))
            faults.push_back(who + " spills out of " +
                             PathOf(*walk.drawn[static_cast<std::size_t>(d.backdrop)].object) + ": " + Box(d.ink) +
                             " on " + Box(walk.drawn[static_cast<std::size_t>(d.backdrop)].screen));
    }

    // Neighbours on one backdrop: a label over another label, or over a picture that is not under it.
    for (std::size_t i = 0; i < walk.drawn.size(); ++i) {
        const Drawn& t = walk.drawn[i];
        if (!t.text || t.ink.width <= 0) continue;
        for (std::size_t j = 0; j < walk.drawn.size(); ++j) {
            const Drawn& o = walk.drawn[j];
            // Only widgets with the same backdrop are compared. The image a label is written on is
            // that backdrop, not a neighbour, so it never counts as an overlap.
            if (i == j || o.backdrop != t.backdrop || o.screen.width <= 0) continue;
            // An image without a sprite is ignored as a neighbour, though it can still serve as a
            // backdrop.
            const bool picture = o.image && !o.image->sprite.empty();
            const bool label = o.text && o.ink.width > 0 && j > i;  // each pair once
            if (!picture && !label) continue;
            // Labels are compared by their ink, so boxes may overlap as long as the letters stay
            // apart; a picture counts with its whole rectangle.
            if (!Overlap(t.ink, label ? o.ink : o.screen)) continue;
            faults.push_back(PathOf(*t.object) + " \"" + t.shown + "\" overlaps " + PathOf(*o.object) +
                             (label ? " \"" + o.shown + "\"" : std::string()));
        }
    }

    // The world and anything else the frame drew.
    for (const engine::DrawCommand& c : engine.Draw().Commands())
        if (c.kind == engine::DrawCommand::Kind::Sprite && c.color.a > 0 && c.rect.width > 0 && c.rect.height > 0)
            needPicture(c.sprite, "drawn at " + Box(c.rect));
    // Since the set of missing pictures is shared, a sprite already reported for a widget, with
    // its path, is not repeated from the draw list.
    return faults;
}

}  // namespace desktop_check
