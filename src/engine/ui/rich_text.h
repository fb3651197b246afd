// Reading the rich-text tags of text labels into styled runs.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// The inline sprites that "<sprite=N>" counts through, in order; labels share one set.
[[nodiscard]] std::vector<std::string>& TextSpriteSet();

/// A colour from "#RRGGBB", "#RRGGBBAA" or one of the usual names ("red", "white", ...); none when unreadable.
[[nodiscard]] std::optional<Color> ParseTagColor(std::string_view value);

/// Splits `text` into runs at its tags: <b>..</b>, <color=..>..</color>, <align=left|center|right>..</align>,
/// <sprite name="x">, <sprite name=x> and <sprite=N>. A tag that is not one of these stays as text, and so
/// does an unmatched closing tag. A run's colour is the innermost colour tag (its alpha scaled by the base
/// alpha) or the base colour. Runs are appended to `out`, which is cleared first.
void ParseRichText(std::string_view text, Color base, std::vector<TextRun>& out);

}  // namespace engine
