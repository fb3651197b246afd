// Layout groups that place their children by sibling order, and the immediate rebuild of one rectangle.
#pragma once
#include "engine/ui/rect_transform.h"

namespace engine {

/// Where a group puts its content when the content is smaller than the group.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places the active children of its object, in sibling order, inside its rectangle less the padding.
/// A placed child is anchored at the group's upper-left corner, keeping its current size unless the
/// group controls it.
class LayoutGroup : public UiBehaviour {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    [[nodiscard]] Kind UiKind() const override { return Kind::Layout; }
    /// Places the children of `self` (this group's own rectangle, laid out already).
    virtual void Arrange(RectTransform& self) const = 0;
};

/// A row (horizontal) or a column (vertical) of children with a gap between them.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;   ///< children get the width: the inner width (column) or an equal share (row)
    bool controlChildHeight = false;  ///< children get the height: the inner height (row) or an equal share (column)

    void Arrange(RectTransform& self) const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

/// Cells of one size filled row by row from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& self) const override;
};

/// Lays out one rectangle and everything below it at once, instead of at the frame's layout pass.
class LayoutRebuilder {
public:
    static void ForceRebuild(RectTransform& rect);
};

/// Lays out the subtree under `rect`, whose own rectangle is already computed; the layout pass and
/// ForceRebuild share it.
void LayoutSubtree(RectTransform& rect);

}  // namespace engine
