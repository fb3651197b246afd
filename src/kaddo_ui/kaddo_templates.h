// The stored row templates of the framework's screens and the small widget builders the templates and the sample
// scene share.
#pragma once
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/ui/widgets.h"

namespace Torvane::Kaddo {

/// Stores the "ItemElement", "SimpleItemDisplay" and "BuilderElement" templates in `registry`.
void RegisterKaddoTemplates(engine::PrefabRegistry& registry);

/// Draws a row's highlight from its material: the image is visible while "_Active" is set.
class HighlightShader final : public engine::Component {
public:
    float shownAlpha = 0.45f;

protected:
    void Update() override;
};

/// Draws a build row's progress from its material: the image's fill follows "_Progress".
class ProgressShader final : public engine::Component {
protected:
    void Update() override;
};

namespace widgets {
/// A child with a layout rectangle: anchors, anchored position and size offset.
engine::SceneObject* MakeRect(engine::SceneObject* parent, std::string name, engine::Vec2 anchorMin,
                              engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
/// A child filling its parent.
engine::SceneObject* MakeFill(engine::SceneObject* parent, std::string name);
engine::Image* AddImage(engine::SceneObject* object, engine::Color color, bool takesHits = false);
engine::Text* AddText(engine::SceneObject* object, std::string text, float fontSize,
                      engine::HAlign align = engine::HAlign::Left);
/// A button with a plain background and a centred label.
engine::Button* MakeButton(engine::SceneObject* parent, std::string name, std::string label, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
}  // namespace widgets

}  // namespace Torvane::Kaddo
