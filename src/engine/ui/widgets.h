// Screen widgets: images, text labels, group fades, buttons, input fields and per-instance material values.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/tintable.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Where and how a graphic draws this frame: its screen rectangle, the rotation and scale of its transform,
/// the product of the group fades above it and its control's state colour.
struct GraphicPlacement {
    Rect screen{};
    float rotation = 0;
    float scale = 1;  ///< canvas units to screen pixels (font sizes grow with it)
    float alpha = 1;
    Color tint = Color::White();
};

/// A widget that draws into its rectangle; owns its colour and whether it takes pointer hits.
class Graphic : public UiBehaviour, public Tintable, public Fadable {
public:
    Color color = Color::White();
    bool raycastTarget = true;  ///< takes pointer hits (also when fully transparent)

    [[nodiscard]] Kind UiKind() const override { return Kind::Graphic; }
    [[nodiscard]] Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    [[nodiscard]] float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    /// Appends this widget's draw command.
    virtual void Emit(DrawList& list, const GraphicPlacement& at) const = 0;
};

/// A sprite (or a plain rectangle when no sprite is named) filling its rectangle, optionally cut horizontally.
class Image final : public Graphic {
public:
    std::string sprite;  ///< sprite name; empty draws a coloured rectangle
    std::string label;   ///< short placeholder label for sprites without a picture
    bool preserveAspect = false;
    float spriteAspect = 0;  ///< width / height of the sprite, 0 when unknown; used by preserveAspect

    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1; the image shows that share of its width from the left.
    void SetFillAmount(float amount);

    void Emit(DrawList& list, const GraphicPlacement& at) const override;

private:
    float fillAmount_ = 1;
};

/// A text label whose rich-text tags become styled runs; the runs are read again only when the text or
/// the colour changes.
class Text final : public Graphic {
public:
    float fontSize = 24;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    bool richText = true;  ///< false shows the tags as typed

    Text() { color = Color::Black(); }
    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// The styled runs of the current text and colour.
    [[nodiscard]] const std::vector<TextRun>& Runs() const;

    void Emit(DrawList& list, const GraphicPlacement& at) const override;

private:
    std::string text_;
    mutable std::string parsedText_;
    mutable Color parsedColor_{};
    mutable bool parsedRich_ = true;
    mutable bool parsed_ = false;
    mutable std::vector<TextRun> runs_;
};

/// One alpha, a pointer-hit switch and an interactable switch over a whole subtree.
class GroupFade final : public UiBehaviour, public Fadable {
public:
    float alpha = 1;
    bool interactable = true;    ///< false: controls below take no taps
    bool blocksRaycasts = true;  ///< false: widgets below take no pointer hits
    bool ignoreParentGroups = false;

    [[nodiscard]] Kind UiKind() const override { return Kind::Group; }
    [[nodiscard]] float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

/// A control that can be switched off; interactable also needs every group fade above it to allow it.
class Selectable : public UiBehaviour {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    [[nodiscard]] Kind UiKind() const override { return Kind::Selectable; }
    /// Its own switch, enabled and active, and no group fade above it that is not interactable.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    /// The colour its own object's graphic is multiplied by: normal, pressed or disabled.
    [[nodiscard]] Color StateTint() const;

protected:
    void OnDisable() override { pressed_ = false; }
    bool pressed_ = false;
};

/// A push button: pressed by a press on it, clicked by a release on it after such a press.
class Button : public Selectable, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    /// Raises the click as a tap would: only when interactable.
    void Click();
};

/// Keys a text input queue carries besides typed text.
enum class TextKey { None, Backspace, Enter, Escape };

/// One entry of the text input queue: typed text (UTF-8) or one editing key.
struct TextInputEvent {
    std::string text;
    TextKey key = TextKey::None;
};

/// An editable one-line text. A tap focuses it; while focused, typed text and keys from the engine's text
/// input queue edit it. Writing the text from code raises onValueChanged when the text changes, so a
/// listener that rewrites the text settles after one extra pass; SetTextWithoutNotify raises nothing.
class InputField final : public Selectable, public PointerClickHandler {
public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;  ///< raised when focus ends (Enter, Escape, a tap elsewhere)
    Handle<Text> textComponent;    ///< the label that shows the text
    int characterLimit = 0;        ///< 0: no limit; counted in bytes

    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    [[nodiscard]] bool IsFocused() const { return focused_; }
    void Focus();
    /// Ends editing, raising onEndEdit when it was focused.
    void EndEdit();
    void HandleTextInput(const TextInputEvent& input);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void ShowText();
    std::string text_;
    bool focused_ = false;
};

/// Four floats for vector material values (x, y, z, w).
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vec4&) const = default;
};

/// Named shader values of one widget's own material copy ("_Active", "_Randomizer", "_Progress", ...).
/// Values live per component, so copies of one template never share them.
class MaterialValues final : public Component {
public:
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4{value, 0, 0, 0}); }
    /// The value's first component, or `fallback` when it was never set.
    [[nodiscard]] float GetFloat(std::string_view name, float fallback = 0) const;
    void SetVector(std::string_view name, Vec4 value);
    [[nodiscard]] Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    [[nodiscard]] bool HasValue(std::string_view name) const;
    /// Takes every value of another material, as a fresh per-instance copy does.
    void CopyFrom(const MaterialValues& other) { values_ = other.values_; }
    [[nodiscard]] const std::vector<std::pair<std::string, Vec4>>& Values() const { return values_; }

private:
    std::vector<std::pair<std::string, Vec4>> values_;
};

}  // namespace engine
