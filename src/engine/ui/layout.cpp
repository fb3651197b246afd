// Placement of children by row, column and grid, and the immediate rebuild.
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Computes where the children of rows, columns and grids go, and walks widget trees top down so
// that a rectangle is computed after its parent. Both Arrange methods gather the eligible children
// into one shared scratch vector, then pass each to Place, which writes anchors, size and
// position. LayoutSubtree and LayoutChildren call each other down the tree, and a group arranges
// its children before their own subtrees are laid out. ForceRebuild first refreshes the ancestors
// from the canvas down, then runs the same walk on the requested rectangle.
struct Placed {
    RectTransform* rt;
    float w, h;
};

/// The children a group places: active, not being destroyed, with a rectangle, not opted out.
void Collect(const RectTransform& self, std::vector<Placed>& out) {
    out.clear();
    const SceneObject& o = self.GetObject();
    Rect r = self.GetRect();
    for (int i = 0; i < o.ChildCount(); ++i) {
        SceneObject* c = o.Child(i);
        if (!c->ActiveSelf() || c->IsDestroyRequested()) continue;
        auto* rt = RectTransform::Of(*c);
        if (!rt || rt->ignoreLayout) continue;
        // Anchor span plus offset: anchors 0 to 1 in a group 200 wide with a sizeDelta of -20 give
        // 180. Place later collapses the anchors to one point and stores this size in sizeDelta,
        // so the next pass reads the same size back.
        float w = (rt->anchorMax.x - rt->anchorMin.x) * r.width + rt->sizeDelta.x;
        float h = (rt->anchorMax.y - rt->anchorMin.y) * r.height + rt->sizeDelta.y;
        out.push_back({rt, w, h});
    }
}

// Relies on the enumerator order of ChildAlignment, three per row from the top. MiddleRight is 5,
// so 5 % 3 gives 1.0 across and 5 / 3 gives 0.5 down.
float AlignX(ChildAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float AlignY(ChildAlignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

/// Anchors a child at the group's upper-left corner with its upper-left corner at (left, top) of the
/// group's local rectangle.
void Place(const RectTransform& self, RectTransform& child, float left, float top, float w, float h) {
    Rect r = self.GetRect();
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = {w, h};
    child.ApplyParentRect(r);
    // With both anchors at (0, 1) the reference point is the group's upper-left corner, so this is
    // the offset from there to the child's pivot. For r.x = -100, left = -90, pivot 0.5 and w = 40
    // the x offset is 30.
    child.SetAnchoredPosition({left - r.x + child.pivot.x * w, top - (r.y + r.height) - (1 - child.pivot.y) * h});
}

// One vector reused by every group to keep its capacity. The next Collect overwrites it, so
// nothing called from a placing loop may arrange another group; nested groups run only after the
// loop has ended.
std::vector<Placed>& Scratch() {
    static std::vector<Placed> scratch;
    return scratch;
}

}  // namespace

void LinearLayoutGroup::Arrange(RectTransform& self) const {
    auto& kids = Scratch();
    Collect(self, kids);
    if (kids.empty()) return;
    Rect r = self.GetRect();
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    float n = static_cast<float>(kids.size());
    float mainInner = vertical_ ? innerH : innerW;
    // Three children in 320 units with a spacing of 10 get (320 - 20) / 3 = 100 each. The empty
    // check above keeps n at 1 or more.
    float share = (mainInner - spacing * (n - 1)) / n;
    float total = 0;
    for (auto& k : kids) {
        if (vertical_) {
            if (controlChildWidth) k.w = innerW;
            if (controlChildHeight) k.h = share;
            total += k.h;
        } else {
            if (controlChildHeight) k.h = innerH;
            if (controlChildWidth) k.w = share;
            total += k.w;
        }
    }
    total += spacing * (n - 1);
    float ax = AlignX(childAlignment), ay = AlignY(childAlignment);
    float left = r.x + padding.left, top = r.y + r.height - padding.top;
    // The space left over, scaled by the alignment: 300 inner units and 200 of content start at 50
    // when centred. Content that is too long makes this negative, so a centred row spills equally
    // over both ends.
    float cursor = (mainInner - total) * (vertical_ ? ay : ax);
    for (auto& k : kids) {
        if (vertical_) {
            // The y axis points up, so a column moves down by subtracting the cursor from the top.
            Place(self, *k.rt, left + (innerW - k.w) * ax, top - cursor, k.w, k.h);
            cursor += k.h + spacing;
        } else {
            Place(self, *k.rt, left + cursor, top - (innerH - k.h) * ay, k.w, k.h);
            cursor += k.w + spacing;
        }
    }
}

void GridLayoutGroup::Arrange(RectTransform& self) const {
    auto& kids = Scratch();
    Collect(self, kids);
    if (kids.empty()) return;
    Rect r = self.GetRect();
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    int n = static_cast<int>(kids.size());
    int cols = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up, so seven children in three rows need three columns. The row count is worked
        // out again below: four children in three rows give two columns and fill just two rows.
        cols = (n + rows - 1) / rows;
    } else if (cellSize.x + spacing.x > 0) {
        // A row of k cells has k - 1 gaps, so adding one spacing to the width makes this a plain
        // division: (320 + 10) / (100 + 10) = 3. The small constant keeps an exact fit from being
        // rounded down to one column fewer.
        cols = std::max(1, static_cast<int>(std::floor((innerW + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    // Without this cap, two children in a group with room for five would be aligned as if five
    // columns were filled.
    cols = std::min(cols, n);
    int rows = (n + cols - 1) / cols;
    float contentW = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    float contentH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    float left = r.x + padding.left + (innerW - contentW) * AlignX(childAlignment);
    float top = r.y + r.height - padding.top - (innerH - contentH) * AlignY(childAlignment);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Place(self, *kids[static_cast<std::size_t>(i)].rt, left + static_cast<float>(col) * (cellSize.x + spacing.x),
              top - static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

namespace {
void LayoutChildren(const SceneObject& o, const Rect& parentRect) {
    for (int i = 0; i < o.ChildCount(); ++i) {
        SceneObject* c = o.Child(i);
        if (!c->ActiveSelf() || c->IsDestroyRequested()) continue;
        if (auto* rt = RectTransform::Of(*c)) {
            rt->ApplyParentRect(parentRect);
            LayoutSubtree(*rt);
        } else {
            // An object without a rectangle is transparent to layout: its children are placed in
            // the nearest rectangle above it.
            LayoutChildren(*c, parentRect);
        }
    }
}
}  // namespace

void LayoutSubtree(RectTransform& rect) {
    const auto& links = rect.Links();
    // The group goes first because it rewrites its children's anchors and sizes, which
    // LayoutChildren then reads in ApplyParentRect.
    if (links.layout && links.layout->IsEnabled()) links.layout->Arrange(rect);
    LayoutChildren(rect.GetObject(), rect.GetRect());
}

void LayoutRebuilder::ForceRebuild(RectTransform& rect) {
    // The chain from the outermost rectangle down to this one, so the rectangle sees its parents' sizes now.
    std::vector<RectTransform*> chain;
    for (SceneObject* o = &rect.GetObject(); o; o = o->Parent())
        if (auto* rt = RectTransform::Of(*o)) {
            chain.push_back(rt);
            if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
                auto& screen = o->GetEngine().Screen();
                // Only a canvas with no canvas above it takes the screen size; a nested one keeps
                // the rectangle it has, and the climb stops there too.
                if (!o->Parent() || !o->Parent()->GetComponentInParent<Canvas>())
                    canvas->FitToScreen(static_cast<float>(screen.width), static_cast<float>(screen.height));
                break;
            }
        }
    // Runs from the outermost entry down to the parent of chain[0], which is `rect` itself, and
    // does nothing when the chain holds a single entry. ApplyParentRect is still needed after
    // Arrange, for a child that no group placed.
    for (std::size_t i = chain.size(); i-- > 1;) {
        RectTransform& parent = *chain[i];
        RectTransform& child = *chain[i - 1];
        const auto& links = parent.Links();
        if (links.layout && links.layout->IsEnabled()) links.layout->Arrange(parent);
        child.ApplyParentRect(parent.GetRect());
    }
    LayoutSubtree(rect);
}

}  // namespace engine
