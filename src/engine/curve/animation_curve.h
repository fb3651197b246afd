// AnimationCurve: a value over time through keys with tangents (cubic Hermite segments), clamped at both ends.
#pragma once
#include <utility>
#include <vector>

namespace engine {

/// One key: a value at a time and the slopes coming in and going out (infinite slope: a step).
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve owns its keys, kept sorted by time. Before the first key it reads the first value, after the last
/// the last value; no keys read 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    [[nodiscard]] static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Straight segments through the points (time, value) in time order.
    [[nodiscard]] static AnimationCurve Polyline(const std::vector<std::pair<float, float>>& points);
    [[nodiscard]] static AnimationCurve Constant(float t0, float t1, float value);
    /// Flat tangents at both ends: a smooth start and stop.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    [[nodiscard]] float Evaluate(float time) const;
    void AddKey(CurveKey key);
    [[nodiscard]] const std::vector<CurveKey>& Keys() const { return keys_; }

private:
    void Sort();
    std::vector<CurveKey> keys_;
};

}  // namespace engine
