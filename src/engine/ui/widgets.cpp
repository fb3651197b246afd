// Drawing of images and labels, control states, button and input field behaviour, material values.
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rich_text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Turns widget state into draw commands, and pointer and text events into state changes and
// callbacks. Image and label drawing take the placement found by the canvas walk and fold control
// tint and group alpha into their colours. Presses, clicks and typed input take effect only while
// IsInteractable holds. Focus is kept on two sides, a flag in the field and a handle in UiSystem,
// which Focus and EndEdit change together. Typed edits go through SetText, which applies the
// limit, updates the label and then notifies.
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

// NaN needs its own test, because std::clamp would let it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

void Image::Emit(DrawList& list, const GraphicPlacement& at) const {
    const Rect& screen = at.screen;
    DrawCommand d;
    d.kind = sprite.empty() ? DrawCommand::Kind::Rect : DrawCommand::Kind::Sprite;
    d.rect = screen;
    // Shrinks the longer side and centres the result. A 200 x 100 rectangle with aspect 1 becomes
    // 100 x 100, moved right by 50. The size tests keep the divisions away from zero.
    if (preserveAspect && spriteAspect > 0 && screen.width > 0 && screen.height > 0) {
        float w = screen.width, h = screen.height;
        if (w / h > spriteAspect)
            w = h * spriteAspect;
        else
            h = w / spriteAspect;
        d.rect = {screen.x + (screen.width - w) / 2, screen.y + (screen.height - h) / 2, w, h};
    }
    d.color = Multiply(color, at.tint);
    d.color.a *= at.alpha;
    d.sprite = sprite;
    d.label = label;
    d.fill = fillAmount_;
    d.rotation = at.rotation;
    list.Add(std::move(d));
}

const std::vector<TextRun>& Text::Runs() const {
    // `color` and `richText` are public and can change without a setter call, so the inputs of the
    // last parse are compared here. The returned reference holds its content until a later call
    // parses again.
    if (parsed_ && parsedText_ == text_ && parsedColor_ == color && parsedRich_ == richText) return runs_;
    if (richText) {
        ParseRichText(text_, color, runs_);
    } else {
        runs_.clear();
        // An empty text leaves no runs, and Emit then adds no command.
        if (!text_.empty()) {
            TextRun r;
            r.text = text_;
            r.color = color;
            runs_.push_back(std::move(r));
        }
    }
    parsedText_ = text_;
    parsedColor_ = color;
    parsedRich_ = richText;
    parsed_ = true;
    return runs_;
}

void Text::Emit(DrawList& list, const GraphicPlacement& at) const {
    const Rect& screen = at.screen;
    const Color tint = at.tint;
    const float alpha = at.alpha;
    const auto& runs = Runs();
    if (runs.empty()) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.rect = screen;
    d.color = Multiply(color, tint);
    d.color.a *= alpha;
    d.rotation = at.rotation;
    // Tint and alpha go into this copy; the cached runs must keep their own colours for later
    // frames.
    d.runs = runs;
    bool tinted = !(tint == Color::White()) || alpha != 1;
    if (tinted)
        for (auto& r : d.runs) {
            r.color = Multiply(r.color, tint);
            r.color.a *= alpha;
        }
    // A size of 24 under a scale of 1.5 is drawn at 36.
    d.fontSize = fontSize * at.scale;
    d.halign = halign;
    d.valign = valign;
    d.wrap = wrap;
    // A label whose every run sits in one align tag takes that alignment as a whole.
    if (runs.front().align &&
        std::all_of(runs.begin(), runs.end(), [&](const TextRun& r) { return r.align == runs.front().align; }))
        d.halign = *runs.front().align;
    list.Add(std::move(d));
}

// Climbs from the control's own object to the root. Disabled groups are skipped; a group that
// ignores its parents is still tested itself, then ends the climb.
bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const SceneObject* o = &GetObject(); o; o = o->Parent()) {
        if (auto* g = o->GetComponent<GroupFade>(); g && g->IsEnabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

Color Selectable::StateTint() const {
    // Disabled wins over pressed.
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

// Clears without asking IsInteractable, so a button switched off during a press does not stay
// pressed.
void Button::OnPointerUp(const PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

// The limit is applied before the comparison: with limit 3, adding "d" to "abc" is cut back to
// "abc" and raises nothing. Text and label are updated before the event, so a listener that sets
// the same text again returns early instead of recursing.
void InputField::SetText(std::string text) {
    if (characterLimit > 0 && static_cast<int>(text.size()) > characterLimit)
        text.resize(static_cast<std::size_t>(characterLimit));
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    onValueChanged.Invoke(text_);
}

// Skips the limit and the comparison as well as the event.
void InputField::SetTextWithoutNotify(std::string text) {
    text_ = std::move(text);
    ShowText();
}

void InputField::ShowText() {
    if (Text* label = textComponent.Get()) label->SetText(text_);
}

void InputField::Focus() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    if (auto* ui = UiSystem::Find(GetObject().GetEngine())) ui->SetFocusedField(this);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls EndEdit again does not raise it twice.
    focused_ = false;
    // Releases the system's focus only if this field still holds it, so another field's focus is
    // left alone.
    if (auto* ui = UiSystem::Find(GetObject().GetEngine()); ui && ui->FocusedField() == this)
        ui->SetFocusedField(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::HandleTextInput(const TextInputEvent& input) {
    if (!focused_ || !IsInteractable()) return;
    switch (input.key) {
        case TextKey::Backspace: {
            if (text_.empty()) return;
            std::string t = text_;
            // Drop one whole UTF-8 character.
            std::size_t n = t.size() - 1;
            while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
            // For "aé", bytes 61 C3 A9, n steps from 2 back to the lead byte at 1, which leaves
            // "a".
            t.resize(n);
            SetText(std::move(t));
            return;
        }
        // Both keys keep the text as typed; Escape does not restore the earlier text.
        case TextKey::Enter:
        case TextKey::Escape: EndEdit(); return;
        case TextKey::None:
            if (!input.text.empty()) SetText(text_ + input.text);
            return;
    }
}

void InputField::OnPointerClick(const PointerEventData&) { Focus(); }

void InputField::OnDisable() {
    // The base clears the pressed state; a field that was focused then raises onEndEdit as well.
    Selectable::OnDisable();
    EndEdit();
}

float MaterialValues::GetFloat(std::string_view name, float fallback) const {
    for (const auto& [k, v] : values_)
        if (k == name) return v.x;
    return fallback;
}

void MaterialValues::SetVector(std::string_view name, Vec4 value) {
    // Overwriting in place keeps names unique and in the order they were first set.
    for (auto& [k, v] : values_)
        if (k == name) {
            v = value;
            return;
        }
    values_.emplace_back(std::string(name), value);
}

Vec4 MaterialValues::GetVector(std::string_view name, Vec4 fallback) const {
    for (const auto& [k, v] : values_)
        if (k == name) return v;
    return fallback;
}

// Tells a stored 0 from a missing value, which GetFloat with its default fallback cannot.
bool MaterialValues::HasValue(std::string_view name) const {
    return std::any_of(values_.begin(), values_.end(), [&](const auto& e) { return e.first == name; });
}

}  // namespace engine
