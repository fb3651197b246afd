// Small builders of anchored widgets shared by the shop and store screen builders.
#include "game/ui/shop/screen_widgets.h"

#include "game/ui/panel_shade.h"

namespace game::screen_widgets {

engine::SceneObject& Rect(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* object = engine::Engine::Current().CreateObject(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Both anchors are the same point, so the rectangle does not grow with its parent and
    // sizeDelta is its actual size.
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return *object;
}

engine::SceneObject& Stretch(engine::SceneObject& parent, const std::string& name, float inset) {
    engine::SceneObject* object = engine::Engine::Current().CreateObject(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    // With the anchors on opposite corners, sizeDelta is the difference from the parent's size: an
    // inset of 40 gives -80 in width and height, which leaves 40 on each side.
    rect->sizeDelta = {-2 * inset, -2 * inset};
    return *object;
}

namespace {

/// Keeps the shade behind a panel shown exactly while the panel is.
class ShadeFollower : public engine::Component {
public:
    engine::Handle<engine::SceneObject> shade;

protected:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) {
        // The handle is empty until ShadedPanel assigns it, after the component has been added;
        // being enabled before that changes nothing.
        if (auto* s = shade.Get()) s->SetActive(shown);
    }
};

}  // namespace

engine::SceneObject& ShadedPanel(engine::SceneObject& parent, const std::string& name, float inset,
                                 const std::string& sprite, engine::Color colour, const std::string& label) {
    // A sibling drawn just before the panel: as a child it would be drawn over the panel's own face.
    engine::SceneObject& shade = Stretch(parent, name + "Shade");
    AddImage(shade, "", kPanelShade).raycastTarget = false;
    // The shade starts hidden although the panel object is still active. It first appears when the
    // panel is next enabled, so a builder should hide its panel when done, as BuildShopScreen
    // does.
    shade.SetActive(false);
    engine::SceneObject& panel = Stretch(parent, name, inset);
    AddImage(panel, sprite, colour, label);
    panel.AddComponent<ShadeFollower>()->shade = &shade;
    return panel;
}

// Adds a new Image on each call and returns it, so callers can adjust it further, mostly to clear
// raycastTarget on decoration that would otherwise catch taps.
engine::Image& AddImage(engine::SceneObject& object, const std::string& sprite, engine::Color colour,
                        const std::string& label) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = sprite;
    image->color = colour;
    image->label = label;
    return *image;
}

engine::Text& AddText(engine::SceneObject& object, const std::string& text, float fontSize, engine::HAlign align) {
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->halign = align;
    // Labels let taps through, so the text stretched over a button does not block the button
    // beneath it.
    label->raycastTarget = false;
    return *label;
}

engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& object = Rect(parent, name, anchor, position, size);
    AddImage(object, "ui_button", engine::Color{0.93f, 0.8f, 0.55f, 1}, label);
    auto* button = object.AddComponent<engine::Button>();
    // The text gets a child of its own, stretched over the button, because the button's object
    // already carries the background image.
    AddText(Stretch(object, "Label"), label, 22);
    return *button;
}

}  // namespace game::screen_widgets
