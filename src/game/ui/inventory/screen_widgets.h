// Small widget makers shared by the bag, tool bar and workshop builders, and the dressing of an item slot.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "game/ui/inventory/item_ui_controller.h"

namespace game::screen_widgets {

/// A widget object placed in its parent by anchors (fractions), pivot, anchored position and size (canvas units).
inline engine::SceneObject* Widget(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot = {0.5f, 0.5f}) {
    engine::SceneObject* o = parent.GetEngine().CreateObject(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return o;
}

/// A widget stretched over its whole parent.
inline engine::SceneObject* Stretched(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* o = parent.GetEngine().CreateObject(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->sizeDelta = {0, 0};
    return o;
}

inline engine::Image* AddImage(engine::SceneObject& o, const std::string& sprite,
                               engine::Color color = engine::Color::White()) {
    auto* img = o.AddComponent<engine::Image>();
    img->sprite = sprite;
    img->label = sprite;
    img->color = color;
    return img;
}

inline engine::Text* AddText(engine::SceneObject& o, const std::string& text, float size,
                             engine::HAlign align = engine::HAlign::Center) {
    auto* t = o.AddComponent<engine::Text>();
    t->SetText(text);
    t->fontSize = size;
    t->halign = align;
    t->raycastTarget = false;
    return t;
}

/// A button with a background picture and a centred label.
inline engine::Button* AddButton(engine::SceneObject& o, const std::string& sprite, const std::string& label,
                                 float fontSize = 22) {
    AddImage(o, sprite);
    auto* b = o.AddComponent<engine::Button>();
    if (!label.empty()) AddText(*Stretched(o, "Label"), label, fontSize);
    return b;
}

/// Which optional parts a slot carries.
struct SlotParts {
    bool energy = false;
    bool useButton = false;
};

inline constexpr engine::Vec2 kSlotSize{96, 96};

/// Gives `root` the looks of an item slot (background, icon, amount badge, lock and the chosen optional parts),
/// adds a slot component of type T and a button on the root, and wires the slot's references.
template <class T>
T* DressSlot(engine::SceneObject& root, const SlotParts& parts, const std::string& useLabel) {
    if (!root.GetComponent<engine::RectTransform>()) {
        auto* rt = root.AddComponent<engine::RectTransform>();
        rt->sizeDelta = kSlotSize;
    }
    auto* bg = AddImage(root, "slot_default");
    root.AddComponent<engine::Button>();
    auto* slot = root.AddComponent<T>();
    slot->imgBg = bg;
    slot->sprDefaultBG = "slot_default";
    slot->sprSelectedBG = "slot_selected";

    engine::SceneObject* icon = Widget(root, "Icon", {0.5f, 0.5f}, {0, 4}, {68, 68});
    slot->imgIcon = AddImage(*icon, "");
    slot->imgIcon->raycastTarget = false;

    engine::SceneObject* badge = Widget(root, "Badge", {1, 0}, {-4, 4}, {36, 26}, {1, 0});
    AddImage(*badge, "badge", engine::Color{0.15f, 0.15f, 0.15f, 0.85f})->raycastTarget = false;
    auto* amount = AddText(*Stretched(*badge, "Amount"), "", 18);
    amount->color = engine::Color::White();
    slot->txtAmount = amount;
    badge->SetActive(false);

    if (parts.energy) {
        engine::SceneObject* energy = Widget(root, "Energy", {0, 1}, {4, -4}, {40, 24}, {0, 1});
        slot->txtEnergy = AddText(*energy, "", 16, engine::HAlign::Left);
        energy->SetActive(false);
    }
    if (parts.useButton) {
        engine::SceneObject* use = Widget(root, "UseButton", {0.5f, 0}, {0, -18}, {72, 30});
        auto* b = AddButton(*use, "button_use", useLabel, 16);
        b->onClick.AddListener(slot, [slot] { slot->OnUse(); });
        slot->objUseButton = use;
        use->SetActive(false);
    }
    engine::SceneObject* lock = Stretched(root, "Lock");
    AddImage(*lock, "slot_lock", engine::Color{0.3f, 0.3f, 0.3f, 0.9f})->raycastTarget = false;
    slot->objLock = lock;
    lock->SetActive(false);
    return slot;
}

}  // namespace game::screen_widgets
