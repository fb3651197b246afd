// The stored row templates: the clickable item row, the small item row and the build row, with their materials.
#include "kaddo_ui/kaddo_templates.h"

#include "kaddo_ui/builder_hud.h"
#include "kaddo_ui/item_widgets.h"
#include "kaddo_ui/kaddo_ui_texts.h"

namespace Torvane::Kaddo {

// Runs on each update and copies the material's value into the image's alpha, leaving red, green
// and blue as the template set them. Zero and negative values hide the image; anything above zero
// shows it at shownAlpha, so 1 and 0.2 both give 0.45 by default. Alpha written elsewhere is
// replaced on the next update, so the highlight has to be switched through the material.
void HighlightShader::Update() {
    auto* image = GetComponent<engine::Image>();
    auto* material = GetComponent<engine::MaterialValues>();
    if (image && material) image->color.a = material->GetFloat(ui_texts::ActiveValue) > 0 ? shownAlpha : 0;
}

// The material holds the progress and the image only mirrors it, so a fill set directly on the
// image lasts until the next update. The value is passed on without clamping here. An object
// lacking either component is left alone.
void ProgressShader::Update() {
    auto* image = GetComponent<engine::Image>();
    auto* material = GetComponent<engine::MaterialValues>();
    if (image && material) image->SetFillAmount(material->GetFloat(ui_texts::ProgressValue));
}

namespace widgets {

// The size is added to the span between the anchors. Where both anchors are equal it is the full
// size; where they differ it is a correction to the parent's extent: anchors 0 to 1 with -120 in a
// 320 wide row give a width of 200.
engine::SceneObject* MakeRect(engine::SceneObject* parent, std::string name, engine::Vec2 anchorMin,
                              engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
    // Needs a current engine, since the object is created through it and not through the parent.
    engine::SceneObject* object = engine::Engine::Current().CreateObject(std::move(name), parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return object;
}

// Corner anchors with zero offsets keep the child exactly as large as its parent, also after the
// parent is resized.
engine::SceneObject* MakeFill(engine::SceneObject* parent, std::string name) {
    return MakeRect(parent, std::move(name), {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image* AddImage(engine::SceneObject* object, engine::Color color, bool takesHits) {
    auto* image = object->AddComponent<engine::Image>();
    image->color = color;
    // Off unless the caller asks for it, so icons, highlights and bars don't take the pointer from
    // the row's button behind them.
    image->raycastTarget = takesHits;
    return image;
}

engine::Text* AddText(engine::SceneObject* object, std::string text, float fontSize, engine::HAlign align) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->fontSize = fontSize;
    label->halign = align;
    // Labels lie over clickable backgrounds; as a hit target, the text would catch the pointer in
    // place of the button.
    label->raycastTarget = false;
    return label;
}

// The one anchor serves as both minimum and maximum, so the size here is absolute. The background
// takes hits to give the button an area to click, and the label sits on a child of its own. No
// click listener is attached; the caller adds one to the returned button.
engine::Button* MakeButton(engine::SceneObject* parent, std::string name, std::string label, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject* object = MakeRect(parent, std::move(name), anchor, anchor, position, size);
    AddImage(object, {0.93f, 0.86f, 0.68f, 1}, true);
    auto* button = object->AddComponent<engine::Button>();
    AddText(MakeFill(object, "Label"), std::move(label), 22, engine::HAlign::Center);
    return button;
}

}  // namespace widgets

namespace {

using engine::Vec2;

// Fills an object that has no layout yet: the rectangle comes first, then the hit-taking
// background for the row's button, then the children whose widgets are stored in the row's fields.
// Both texts start empty.
void BuildItemElement(engine::SceneObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->sizeDelta = {320, ItemElement::ElementHeight};
    widgets::AddImage(&root, {0.97f, 0.94f, 0.85f, 1}, true);
    root.AddComponent<engine::Button>();
    auto* row = root.AddComponent<ItemElement>();
    engine::SceneObject* highlight = widgets::MakeFill(&root, "Highlight");
    row->HighlightImage = widgets::AddImage(highlight, {1, 0.85f, 0.2f, 0});
    // Starts the value at 0 to agree with the image's zero alpha, so the row is unhighlighted
    // before and after the first HighlightShader update.
    highlight->AddComponent<engine::MaterialValues>()->SetFloat(ui_texts::ActiveValue, 0);
    highlight->AddComponent<HighlightShader>();
    row->IconImage = widgets::AddImage(widgets::MakeRect(&root, "Icon", {0, 0.5f}, {0, 0.5f}, {45, 0}, {70, 70}),
                                       engine::Color::White());
    row->NameText = widgets::AddText(widgets::MakeRect(&root, "Name", {0, 0}, {1, 1}, {40, 0}, {-120, 0}), "", 26);
    row->AmountText = widgets::AddText(widgets::MakeRect(&root, "Amount", {1, 0.5f}, {1, 0.5f}, {-50, 0}, {90, 60}), "",
                                       24, engine::HAlign::Right);
}

// Unlike the other two rows, this one has no background and no button, and none of its widgets
// takes hits, so it only displays.
void BuildSimpleItemDisplay(engine::SceneObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->sizeDelta = {200, SimpleItemElement::ElementHeight};
    auto* row = root.AddComponent<SimpleItemElement>();
    row->ItemIconImage = widgets::AddImage(widgets::MakeRect(&root, "Icon", {0, 0.5f}, {0, 0.5f}, {25, 0}, {40, 40}),
                                           engine::Color::White());
    row->ItemName = widgets::AddText(widgets::MakeRect(&root, "Name", {0, 0}, {1, 1}, {20, 0}, {-90, 0}), "", 20);
    row->ItemAmount = widgets::AddText(widgets::MakeRect(&root, "Amount", {1, 0.5f}, {1, 0.5f}, {-30, 0}, {60, 40}), "",
                                       20, engine::HAlign::Right);
}

// With rectangles centred on their positions in the 320 wide row, the icon covers x 10 to 74, the
// name 84 to 310, the amount 84 to 180 and the button 190 to 310. Moving or widening one of them
// means checking these edges again.
void BuildBuilderElement(engine::SceneObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->sizeDelta = {320, BuilderElement::ElementHeight};
    widgets::AddImage(&root, {0.9f, 0.95f, 0.88f, 1}, true);
    root.AddComponent<engine::Button>();
    auto* row = root.AddComponent<BuilderElement>();
    // Bands that never meet: the name over the whole top right of the icon, the amount and the complete button
    // side by side below it, the progress bar along the bottom edge; the button covers nothing when it appears.
    row->IconImage = widgets::AddImage(widgets::MakeRect(&root, "Icon", {0, 0.5f}, {0, 0.5f}, {42, 5}, {64, 64}),
                                       engine::Color::White());
    row->NameText = widgets::AddText(widgets::MakeRect(&root, "Name", {0, 1}, {1, 1}, {37, -22}, {-94, 32}), "", 22);
    row->AmountText =
        widgets::AddText(widgets::MakeRect(&root, "Amount", {0, 0}, {1, 0}, {-28, 33}, {-224, 32}), "", 20);
    engine::SceneObject* progress = widgets::MakeRect(&root, "Progress", {0, 0}, {1, 0}, {0, 8}, {-20, 8});
    row->ProgressImage = widgets::AddImage(progress, {0.3f, 0.7f, 0.3f, 1});
    // Must sit on the same object as the image and the ProgressShader, which looks up both there.
    // At 0 the bar starts empty.
    progress->AddComponent<engine::MaterialValues>()->SetFloat(ui_texts::ProgressValue, 0);
    progress->AddComponent<ProgressShader>();
    engine::Button* complete = widgets::MakeButton(&root, "CompleteButton", "Complete", {1, 0}, {-70, 33}, {120, 34});
    row->CompleteButton = complete;
    // The lambda captures the row's pointer, so a click completes the build of the row made in
    // this call.
    complete->onClick.AddListener(row, [row] { row->CompleteBuild(); });
}

}  // namespace

// Each template's path is used both as its key and as its own name, taken from the shared
// constants so that lookups and registration can't drift apart. Functions are handed over here,
// not finished objects.
void RegisterKaddoTemplates(engine::PrefabRegistry& registry) {
    registry.Register(std::string(ui_texts::ItemElementPath),
                      {std::string(ui_texts::ItemElementPath), BuildItemElement});
    registry.Register(std::string(ui_texts::SimpleItemDisplayPath),
                      {std::string(ui_texts::SimpleItemDisplayPath), BuildSimpleItemDisplay});
    registry.Register(std::string(ui_texts::BuilderElementPath),
                      {std::string(ui_texts::BuilderElementPath), BuildBuilderElement});
}

}  // namespace Torvane::Kaddo
