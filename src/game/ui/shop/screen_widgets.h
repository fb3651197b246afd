// Small builders of anchored widgets (panels, labels, buttons) shared by the shop and store screen builders.
#pragma once
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"

namespace game::screen_widgets {

/// An object with a layout rectangle under `parent`: anchored at `anchor` (fractions of the parent), placed at
/// `position` from it, `size` canvas units large.
engine::SceneObject& Rect(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size);
/// A rectangle stretched over its whole parent, less `inset` on each side.
engine::SceneObject& Stretch(engine::SceneObject& parent, const std::string& name, float inset = 0);
/// A panel drawn `inset` canvas units inside its parent, its face `sprite` in `colour`: a shade over the whole
/// parent, shown and hidden with the panel, dims the farm and the head-up display beside it, so they read as set
/// aside rather than cut off by the panel's edge. The shade takes no taps: whoever opens the panel guards them.
engine::SceneObject& ShadedPanel(engine::SceneObject& parent, const std::string& name, float inset,
                                 const std::string& sprite, engine::Color colour, const std::string& label);
/// An image filling `object`; `sprite` empty draws a plain rectangle of `colour`.
engine::Image& AddImage(engine::SceneObject& object, const std::string& sprite, engine::Color colour,
                        const std::string& label = {});
/// A text label filling `object`.
engine::Text& AddText(engine::SceneObject& object, const std::string& text, float fontSize,
                      engine::HAlign align = engine::HAlign::Center);
/// A labelled button at `position`: its object carries the background image and the button.
engine::Button& AddButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                          engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

}  // namespace game::screen_widgets
