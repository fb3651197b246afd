// Typewriter: reveals a label's text one character at a time, rich-text tags passed over in one go.
#pragma once
#include <functional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/event/event.h"

namespace engine {

/// Types one text into a label through a writer callback (the label's text setter); owns the full text and the
/// reveal clock. Tags such as <b>, <color=...> and <align=...> take no time and are written whole, with the
/// ones still open closed after the visible part; an inline <sprite...> counts as one character.
class Typewriter final : public Component {
public:
    using Writer = std::function<void(const std::string&)>;

    float charactersPerSecond = 40;
    bool ignoreTimeScale = false;
    Event<> onTextShowed;  ///< the whole text is visible (typed out or skipped); once per text

    void SetWriter(Writer writer) { writer_ = std::move(writer); }
    /// Starts typing `text` from its first character; an empty text shows at once.
    void ShowText(std::string text);
    /// Shows the whole text at once; nothing while not typing.
    void Skip();
    [[nodiscard]] bool IsTyping() const { return typing_; }
    [[nodiscard]] const std::string& FullText() const { return text_; }
    [[nodiscard]] int VisibleSteps() const { return shown_; }

    /// The characters (and inline sprites) of a text that take a step each.
    [[nodiscard]] static int StepCount(const std::string& text);
    /// The text as it reads after `steps` steps: whole tags, balanced; the text itself once all are shown.
    [[nodiscard]] static std::string Reveal(const std::string& text, int steps);

protected:
    void Update() override;

private:
    void Write(const std::string& visible);
    void Finish();

    Writer writer_;
    std::string text_;
    int total_ = 0;
    int shown_ = 0;
    float elapsed_ = 0;
    bool typing_ = false;
};

}  // namespace engine
