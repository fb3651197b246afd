// The easing formulas behind Ease.
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kBack = 1.70158f;  ///< the usual overshoot of the back curves (about 10 percent)
// InOutBack halves the height of each back curve, so the factor is raised to about 2.595 to keep
// its overshoot near 10 percent of the full range.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        // Two half-height parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                float s = 2 * t;
                return s * s * ((kBackInOut + 1) * s - kBackInOut) / 2;
            }
            // Here s runs from -1 to 0, and the + 2 lifts the curve so that it joins the first
            // half at 0.5 and ends at 1.
            float s = 2 * t - 2;
            return (s * s * ((kBackInOut + 1) * s + kBackInOut) + 2) / 2;
        }
    }
    // Reached only for a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace engine
