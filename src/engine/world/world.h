// World objects: sprites, box colliders, the orthographic camera, and the per-engine world system that
// draws the sprites and particle effects and tells objects under the pointer about presses, hovering and releases.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/tintable.h"

namespace engine {

class ParticleEffect;

/// A component that hears of the pointer on its object's collider, whatever widget covers it.
class WorldPointerHandler {
public:
    virtual ~WorldPointerHandler() = default;
    virtual void OnMouseDown() {}   ///< a press began on the object
    virtual void OnMouseEnter() {}  ///< the pointer came onto the object
    virtual void OnMouseOver() {}   ///< every frame the pointer is on the object, the entering one included
    virtual void OnMouseExit() {}   ///< the pointer left the object
    virtual void OnMouseUp() {}     ///< the release of a press that began on the object, wherever it is
};

/// Something drawn in the world pass over every sprite and particle effect (a label on a tile): overlays are drawn
/// last, in the order they were registered, whatever order their components were made in.
class WorldOverlay {
public:
    virtual ~WorldOverlay() = default;
    virtual void AppendWorldDraw(DrawList& list) const = 0;
};

/// A sprite in the world, centred on its object, drawn through the main camera by ascending sorting order.
class SpriteRenderer final : public Component, public Tintable, public Fadable {
public:
    std::string sprite;  ///< may be empty: nothing is drawn
    std::string label;   ///< short placeholder label for sprites without a picture
    Color color = Color::White();
    int sortingOrder = 0;
    Vec2 size{1, 1};  ///< world units before the object's scale
    bool flipX = false;
    bool flipY = false;

    [[nodiscard]] Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    [[nodiscard]] float GetAlpha() const override { return color.a; }
    void SetAlpha(float a) override { color.a = a; }
    [[nodiscard]] long long Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    long long sequence_ = 0;
};

/// An axis-aligned box the pointer can hit; enabled with the component.
class BoxCollider2D final : public Component {
public:
    Vec2 size{1, 1};    ///< world units before the object's scale
    Vec2 offset{0, 0};  ///< from the object's position, before its scale

    /// The box in world units (x, y) through the object's position and scale.
    [[nodiscard]] Rect WorldBounds() const;
    [[nodiscard]] bool OverlapPoint(Vec2 world) const { return WorldBounds().Contains(world); }
    [[nodiscard]] long long Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    long long sequence_ = 0;
};

/// An orthographic camera looking along +z over the whole screen; its object's position is the view's centre.
class Camera final : public Component {
public:
    float orthographicSize = 5;  ///< half the view's height in world units
    bool isMain = true;          ///< candidate for Main()

    /// Screen pixels (origin bottom-left) with z the distance from the camera.
    [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The inverse: the screen point's z is the distance in front of the camera.
    [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
    [[nodiscard]] float PixelsPerUnit() const;
    /// Half the view's width and height in world units.
    [[nodiscard]] Vec2 HalfExtents() const;

    /// The current engine's first enabled main camera, or none.
    [[nodiscard]] static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Owns the registries of sprites, particle effects, colliders and cameras of one engine, the object under the pointer and
/// the object where the current press began. Lives beside the widget system.
class WorldSystem final : public Component {
public:
    [[nodiscard]] static WorldSystem* Find(Engine& engine);

    void Register(SpriteRenderer& s);
    void Unregister(SpriteRenderer& s);
    void Register(BoxCollider2D& c);
    void Unregister(BoxCollider2D& c);
    void Register(Camera& c);
    void Unregister(Camera& c);
    void Register(ParticleEffect& p);
    void Unregister(ParticleEffect& p);
    void Register(WorldOverlay& o);
    void Unregister(WorldOverlay& o);
    [[nodiscard]] long long NextSequence() { return ++sequence_; }

    [[nodiscard]] Camera* MainCamera() const;
    /// The topmost enabled collider at a world point: highest sorting order of a sprite on its object,
    /// then nearest the camera (lowest z), then the latest enabled.
    [[nodiscard]] BoxCollider2D* ColliderAt(Vec2 world) const;
    /// The camera ray through a screen point against the colliders; none without a main camera.
    [[nodiscard]] BoxCollider2D* Raycast(Vec2 screen) const;

    /// Sprites through the main camera, by sorting order, then farther first, then enabling order; then the
    /// particles of every effect, in enabling order, over all sprites; then the overlays, in registration order.
    void Draw(DrawList& list);
    /// Press, enter, over, leave and release on world objects, as the frame's world-pointer step does them.
    void DispatchPointer();
    [[nodiscard]] SceneObject* Hovered() const { return hovered_.Get(); }
    [[nodiscard]] SceneObject* Pressed() const { return pressed_.Get(); }

private:
    std::vector<SpriteRenderer*> sprites_;
    std::vector<BoxCollider2D*> colliders_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleEffect*> effects_;
    std::vector<WorldOverlay*> overlays_;
    std::vector<std::pair<SpriteRenderer*, float>> order_;  ///< scratch: sprite and its depth
    Handle<SceneObject> hovered_;
    Handle<SceneObject> pressed_;
    long long sequence_ = 0;
};

}  // namespace engine
