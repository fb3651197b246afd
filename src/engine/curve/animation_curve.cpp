// Curve evaluation: find the segment, then a cubic Hermite between its two keys.
#include "engine/curve/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns keys into a function of time: the factories choose tangents, the constructor and AddKey
// restore time order, and Evaluate relies on that order for a binary search. The shape of a curve
// lies wholly in its keys, so straight, flat and eased curves share one evaluation path.
AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { Sort(); }

void AnimationCurve::Sort() {
    // Stable, so keys with equal times keep the order they were added in.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(CurveKey key) {
    keys_.push_back(key);
    Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) { return Polyline({{t0, v0}, {t1, v1}}); }

AnimationCurve AnimationCurve::Polyline(const std::vector<std::pair<float, float>>& points) {
    auto sorted = points;
    // Sorted before the slopes are computed, since a slope belongs to two neighbours in time.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CurveKey> keys;
    for (const auto& [t, v] : sorted) keys.push_back({t, v, 0, 0});
    // Each segment's end slopes are its own slope, which makes the Hermite segment a straight line.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        float dt = keys[i + 1].time - keys[i].time;
        // Two points at one time form a jump; slope 0 avoids dividing by zero.
        float slope = dt > 0 ? (keys[i + 1].value - keys[i].value) / dt : 0;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN is caught here because it compares false with every key, and the search below would then
    // return end().
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two checks above ensure that a later key exists and that it is not the first one.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite slope holds the earlier value until the next key; in the formula, infinity times
    // zero would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. From (0, 0) to
    // (2, 10) with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
