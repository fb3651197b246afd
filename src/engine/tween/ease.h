// Easing curves for tweens: progress 0..1 in, eased progress out (overshooting curves leave 0..1 on the way).
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

/// The eased value of `t` (clamped to 0..1 first); every curve maps 0 to 0 and 1 to 1.
[[nodiscard]] float EaseValue(Ease ease, float t);

}  // namespace engine
