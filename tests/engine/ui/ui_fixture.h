// Small builders shared by the widget and world tests: a canvas, widgets placed in screen pixels, a recorder.
#pragma once
#include <string>
#include <vector>

#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "support/harness.h"

namespace ui_test {

inline engine::SceneObject* MakeCanvas(engine::Engine& e, int sortOrder = 0) {
    auto* o = e.CreateObject("Canvas");
    o->AddComponent<engine::RectTransform>();
    o->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    return o;
}

/// A widget anchored at its parent's lower-left corner, so at canvas scale 1 `r` is in screen pixels.
inline engine::SceneObject* MakeWidget(engine::Engine& e, engine::SceneObject* parent, const std::string& name,
                                       engine::Rect r) {
    auto* o = e.CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {r.width, r.height};
    rt->SetAnchoredPosition({r.x, r.y});
    return o;
}

inline engine::Image* MakeImage(engine::Engine& e, engine::SceneObject* parent, const std::string& name,
                                engine::Rect r) {
    auto* img = MakeWidget(e, parent, name, r)->AddComponent<engine::Image>();
    img->sprite = name;
    return img;
}

/// Writes "<name>:<event>" for every pointer event it hears, screen or world.
class Recorder final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::PointerClickHandler,
                       public engine::WorldPointerHandler {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void OnPointerDown(const engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Add("click"); }
    void OnMouseDown() override { Add("MouseDown"); }
    void OnMouseEnter() override { Add("Enter"); }
    void OnMouseOver() override { Add("Over"); }
    void OnMouseExit() override { Add("Exit"); }
    void OnMouseUp() override { Add("MouseUp"); }

private:
    void Add(const char* what) { log_.push_back(name_ + ":" + what); }
    std::vector<std::string>& log_;
    std::string name_;
};

}  // namespace ui_test
