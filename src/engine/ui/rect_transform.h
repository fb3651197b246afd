// Anchored layout rectangles of screen widgets, the canvas at the root of a widget tree and its scaler.
#pragma once
#include <array>
#include <cstddef>

#include "engine/core/scene_object.h"

namespace engine {

class Graphic;
class GroupFade;
class LayoutGroup;
class Selectable;
class Canvas;
class RectTransform;

/// Base of the widget components a rectangle keeps track of (graphics, groups, layouts, controls, canvases).
class UiBehaviour : public Component {
public:
    enum class Kind { Graphic, Group, Layout, Selectable, Canvas, Other };
    [[nodiscard]] virtual Kind UiKind() const { return Kind::Other; }
    [[nodiscard]] RectTransform* GetRectTransform() const;
};

/// The anchored layout rectangle of one widget object. Anchors and pivot are fractions of the parent's
/// rectangle; the anchored position (pivot relative to the anchors' reference point) and the size offset
/// are in canvas units. The computed rectangle is local to the pivot, and the object's own transform
/// carries it to screen pixels, so TransformPoint on a point of the rectangle gives its screen position.
class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};   ///< size beyond the span of the anchors
    bool ignoreLayout = false;  ///< layout groups leave this child where it is

    /// The pivot's offset from the anchors' reference point. It is the object's local position seen from that
    /// point, so a tween moving the object moves it too, and a resized parent keeps it.
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The anchored position with the local depth.
    [[nodiscard]] Vec3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vec3 position);
    /// Sets both anchors to one point.
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    /// The rectangle from the last layout, local to the pivot (lower-left corner and size).
    [[nodiscard]] Rect GetRect() const { return rect_; }
    /// Corners through the object's transform: lower-left, upper-left, upper-right, lower-right.
    [[nodiscard]] std::array<Vec3, 4> GetWorldCorners() const;
    /// The screen-pixel bounds of the world corners.
    [[nodiscard]] Rect ScreenRect() const;

    /// Places this rectangle in the given parent rectangle (local to the parent's pivot) and writes the
    /// object's local position; the layout pass calls it top down.
    void ApplyParentRect(const Rect& parent);
    /// Sets the computed rectangle directly (canvases own their size).
    void SetComputedRect(Rect rect) { rect_ = rect; }
    [[nodiscard]] const Rect& ParentRect() const { return parentRect_; }

    /// The widget components on this object, looked up again whenever the object's components change.
    struct Linked {
        Graphic* graphic = nullptr;
        GroupFade* group = nullptr;
        LayoutGroup* layout = nullptr;
        Selectable* selectable = nullptr;
        Canvas* canvas = nullptr;
    };
    [[nodiscard]] const Linked& Links() const;

    /// The rectangle of an object, or none.
    [[nodiscard]] static RectTransform* Of(const SceneObject& object) { return object.GetComponent<RectTransform>(); }

private:
    Vec2 reference_{};  ///< the anchors' reference point in the parent at the last layout
    Rect rect_{-50, -50, 100, 100};
    Rect parentRect_{};
    mutable Linked links_;
    mutable std::array<Handle<Component>, 5> linkHandles_{};
    mutable std::size_t linkedCount_ = static_cast<std::size_t>(-1);
};

/// How a canvas's scaler picks the factor from canvas units to screen pixels.
class CanvasScaler final : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };
    Mode mode = Mode::ScaleWithScreenSize;
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;  ///< 0 follows the width, 1 the height, between them a blend in log space
    float scaleFactor = 1;         ///< ConstantPixelSize

    [[nodiscard]] float ComputeScale(float screenWidth, float screenHeight) const;
};

/// The root of a widget tree drawn over the world; canvases draw by ascending sort order.
class Canvas final : public UiBehaviour {
public:
    int sortOrder = 0;

    [[nodiscard]] Kind UiKind() const override { return Kind::Canvas; }
    /// Canvas units to screen pixels, from the scaler when there is one.
    [[nodiscard]] float ScaleFactor() const;
    /// Sizes the canvas to the screen and places its object at the screen's centre.
    void FitToScreen(float screenWidth, float screenHeight);
    [[nodiscard]] long long Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    long long sequence_ = 0;  ///< order of enabling, breaks sort-order ties
};

}  // namespace engine
