// Fixed log texts of the tween area, named so tests compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace engine::texts {

inline std::string TweenNoFadable(std::string_view object) {
    return "Fade tween on '" + std::string(object) + "' has no fadable component to drive";
}
inline std::string TweenNoTintable(std::string_view object) {
    return "Colour tween on '" + std::string(object) + "' has no tintable component to drive";
}

}  // namespace engine::texts
