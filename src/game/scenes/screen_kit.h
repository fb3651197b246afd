// Small helpers the scene builders share to lay out screen widgets on a 1280x720 canvas.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"

namespace game::kit {

inline constexpr engine::Color kPanel{0.96f, 0.91f, 0.78f, 1};  // opaque: nothing behind a panel shows through
inline constexpr engine::Color kPanelDark{0.33f, 0.24f, 0.16f, 0.92f};
inline constexpr engine::Color kButton{0.93f, 0.72f, 0.33f, 1};
inline constexpr engine::Color kButtonGreen{0.45f, 0.72f, 0.36f, 1};
inline constexpr engine::Color kButtonRed{0.85f, 0.38f, 0.3f, 1};
inline constexpr engine::Color kInk{0.2f, 0.13f, 0.07f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kRed{0.9f, 0.15f, 0.1f, 1};
/// A side longer than any screen the canvas scaler lays out, for sheets that must cover all of it.
inline constexpr float kGuardSize = 8000;

/// A widget rectangle; anchors both at `anchor` unless a stretch is given.
inline engine::SceneObject* Rect(engine::SceneObject* parent, std::string name, engine::Vec2 anchorMin,
                                 engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* object = parent->GetEngine().CreateObject(std::move(name), parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}
inline engine::SceneObject* At(engine::SceneObject* parent, std::string name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size) {
    return Rect(parent, std::move(name), anchor, anchor, position, size);
}
inline engine::SceneObject* Fill(engine::SceneObject* parent, std::string name) {
    return Rect(parent, std::move(name), {0, 0}, {1, 1}, {0, 0}, {0, 0});
}
inline engine::Image* AddImage(engine::SceneObject* object, engine::Color color, std::string sprite = {},
                               bool takesHits = true) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    image->raycastTarget = takesHits;
    return image;
}
inline engine::Text* AddText(engine::SceneObject* object, std::string text, float fontSize, engine::Color color = kInk,
                             engine::HAlign align = engine::HAlign::Center) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->fontSize = fontSize;
    label->halign = align;
    label->color = color;
    label->raycastTarget = false;
    return label;
}
/// A label filling a new child rectangle.
inline engine::Text* Label(engine::SceneObject* parent, std::string name, std::string text, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color = kInk,
                           engine::HAlign align = engine::HAlign::Center) {
    return AddText(At(parent, std::move(name), anchor, position, size), std::move(text), fontSize, color, align);
}
/// A button with a coloured face and a centred label; `labelOut` receives the label when asked.
inline engine::Button* Button(engine::SceneObject* parent, std::string name, std::string label, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color face = kButton,
                              engine::Text** labelOut = nullptr, float fontSize = 24) {
    engine::SceneObject* object = At(parent, std::move(name), anchor, position, size);
    AddImage(object, face);
    auto* button = object->AddComponent<engine::Button>();
    engine::Text* text = AddText(Fill(object, "Label"), std::move(label), fontSize);
    if (labelOut) *labelOut = text;
    return button;
}
/// A centred panel with a title, which takes pointer hits so the farm under it stays untouched.
inline engine::SceneObject* Panel(engine::SceneObject* parent, std::string name, std::string title, engine::Vec2 size,
                                  engine::Color face = kPanel) {
    engine::SceneObject* panel = At(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size);
    AddImage(panel, face);
    if (!title.empty()) Label(panel, "Title", std::move(title), {0.5f, 1}, {0, -36}, {size.x - 40, 50}, 32);
    return panel;
}
/// A full-screen shade that catches taps behind a pop-up.
inline engine::SceneObject* Shade(engine::SceneObject* parent, std::string name) {
    engine::SceneObject* shade = Fill(parent, std::move(name));
    AddImage(shade, {0, 0, 0, 0.45f});
    return shade;
}
/// A canvas with a scaler for the 1280x720 reference screen.
inline engine::SceneObject* Canvas(engine::Engine& engine, std::string name, int sortOrder = 0) {
    engine::SceneObject* canvas = engine.CreateObject(std::move(name));
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

}  // namespace game::kit
