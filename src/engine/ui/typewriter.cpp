// Typewriter: the tag scanner behind Reveal and the per-frame reveal clock.
#include "engine/ui/typewriter.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Reveals a tagged text step by step while keeping the markup of every partial text balanced. Scan
// cuts the source into byte ranges, StepCount counts those that show something, and Reveal copies
// them up to a step limit and closes what is still open. ShowText starts the clock, Update turns
// elapsed time into a step count, and Finish ends the run either on time or through Skip. Output
// goes through the writer callback.
struct Token {
    enum class Kind { Char, Open, Close, Void, Sprite };
    Kind kind;
    std::size_t begin, end;  ///< bytes of the source text
    std::string name;        ///< tag name, lower case
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Reads the length from the lead byte so that a multi-byte character is revealed whole.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

/// Splits a text into characters and tags; a "<" that does not start a well-formed tag is a character.
std::vector<Token> Scan(const std::string& s) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            std::size_t j = i + 1;
            bool closing = j < s.size() && s[j] == '/';
            if (closing) ++j;
            std::size_t close = s.find('>', j);
            std::size_t nextOpen = s.find('<', i + 1);
            // A tag needs a letter right after '<' or '</' and its '>' before the next '<'. In "a
            // < b" the sign is therefore an ordinary character. If there is no further '<',
            // nextOpen is npos, the largest value, and the comparison still holds.
            if (j < s.size() && IsLetter(s[j]) && close != std::string::npos && close < nextOpen) {
                std::string name;
                // The name stops at the first other character, so "<color=red>" is stored as
                // "color" and can be matched with its closer.
                for (std::size_t k = j; k < close && (IsLetter(s[k]) || s[k] == '-'); ++k) name += Lower(s[k]);
                Token::Kind kind = Token::Kind::Open;
                if (closing)
                    kind = Token::Kind::Close;
                else if (name == "sprite")
                    kind = Token::Kind::Sprite;
                else if (name == "br" || s[close - 1] == '/')
                    kind = Token::Kind::Void;
                out.push_back({kind, i, close + 1, name});
                i = close + 1;
                continue;
            }
        }
        // Clamped to the bytes left, so a character cut off at the end of the text cannot reach
        // past it.
        std::size_t len = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back({Token::Kind::Char, i, i + len, {}});
        i += len;
    }
    return out;
}

bool Visible(const Token& t) { return t.kind == Token::Kind::Char || t.kind == Token::Kind::Sprite; }

}  // namespace

int Typewriter::StepCount(const std::string& text) {
    int n = 0;
    for (const auto& t : Scan(text))
        if (Visible(t)) ++n;
    return n;
}

// For "<b>Hi</b>!" one step gives "<b>H</b>", the closer being added at the end; two steps copy
// the real closer and stop before "!". Zero steps give an empty string.
std::string Typewriter::Reveal(const std::string& text, int steps) {
    auto tokens = Scan(text);
    std::string out;
    std::vector<std::string> open;
    int shown = 0;
    for (const auto& t : tokens) {
        // Once the last visible step is out, only closers of open tags may follow it.
        if (shown >= steps && !(t.kind == Token::Kind::Close && !open.empty())) break;
        out.append(text, t.begin, t.end - t.begin);
        switch (t.kind) {
            case Token::Kind::Char:
            case Token::Kind::Sprite: ++shown; break;
            case Token::Kind::Open: open.push_back(t.name); break;
            case Token::Kind::Close:
                // Searches from the innermost tag outwards, so a crossed closer removes the
                // nearest tag of its name and leaves the others open.
                for (std::size_t k = open.size(); k-- > 0;) {
                    if (open[k] == t.name) {
                        open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                        break;
                    }
                }
                break;
            case Token::Kind::Void: break;
        }
    }
    // The complete text is returned as written, including tags after the last visible character
    // and tags its author never closed.
    if (steps >= StepCount(text)) return text;
    for (std::size_t k = open.size(); k-- > 0;) out += "</" + open[k] + ">";
    return out;
}

void Typewriter::Write(const std::string& visible) {
    if (writer_) writer_(visible);
}

void Typewriter::ShowText(std::string text) {
    text_ = std::move(text);
    total_ = StepCount(text_);
    shown_ = 0;
    elapsed_ = 0;
    typing_ = true;
    // A text without visible steps finishes at once, so onTextShowed fires inside this call.
    if (total_ == 0) {
        Finish();
        return;
    }
    Write(Reveal(text_, 0));
}

void Typewriter::Skip() {
    if (!typing_) return;
    Finish();
}

void Typewriter::Finish() {
    shown_ = total_;
    // The state is settled before the callbacks run, so a listener that calls ShowText starts a
    // new run that nothing here overwrites.
    typing_ = false;
    Write(text_);
    onTextShowed.Invoke();
}

void Typewriter::Update() {
    if (!typing_) return;
    const TimeState& time = GetObject().GetEngine().Time();
    // Steps come from the total elapsed time, so fractions carry over between frames: 0.12 s at 20
    // characters per second is 2.4, shown as 2. The small constant below absorbs rounding just
    // under a whole step.
    elapsed_ += ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    // A speed of 0 or less shows the text at once rather than never.
    int steps = charactersPerSecond > 0 ? static_cast<int>(std::floor(elapsed_ * charactersPerSecond + 1e-4f)) : total_;
    if (steps >= total_) {
        Finish();
        return;
    }
    // Skips the writer on frames that reveal nothing new.
    if (steps != shown_) {
        shown_ = steps;
        Write(Reveal(text_, shown_));
    }
}

}  // namespace engine
