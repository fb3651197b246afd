// Animation curves: a table of evaluations across key shapes, clamping and unsorted input.
#include "engine/curve/animation_curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::CurveKey;

// Evaluates a set of curves at chosen times and compares the results within 1e-4, with one table
// row per case and a label that names a failing row. Keys are given as time, value, incoming slope
// and outgoing slope. The rows cover curves with no key or one key, times outside the keys, and a
// time that is not a number, which must still give a finite result.
TEST(AnimationCurveTest, EvaluateTable) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve empty;
    const AnimationCurve single({{0.5f, 3, 0, 0}});
    const AnimationCurve zero = AnimationCurve::Constant(0, 1, 0);  // a harvest effect's unauthored scale
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 2);
    // Sorted, the keys are (0, 1), (1, 0) and (2, 4), so time 1.5 lies halfway along the second
    // leg and gives 2.
    const AnimationCurve poly = AnimationCurve::Polyline({{1, 0}, {0, 1}, {2, 4}});  // given out of order
    // Flat ends give 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A pop: up to 1.2 at 0.7 with a flat top, down to 1 at the end.
    const AnimationCurve pop({{0, 0, 0, 3}, {1, 1, 0, 0}, {0.7f, 1.2f, 0, 0}});
    // Infinite slopes make the segment hold its first value, 1, until the next key is reached,
    // where it becomes 5.
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
        const char* what;
    };
    const Case cases[] = {
        {&empty, 0.5f, 0, "no keys"},
        {&single, -4, 3, "one key before"},
        {&single, 9, 3, "one key after"},
        {&zero, 0.5f, 0, "constant"},
        {&line, 0.25f, 0.5f, "line"},
        {&line, -1, 0, "clamped before"},
        {&line, 3, 2, "clamped after"},
        {&line, 1, 2, "last key exactly"},
        {&poly, 0.5f, 0.5f, "first leg, sorted"},
        {&poly, 1.5f, 2, "second leg"},
        {&smooth, 0.25f, 0.15625f, "flat tangents"},
        {&smooth, 0.5f, 0.5f, "flat tangents, middle"},
        {&pop, 0.7f, 1.2f, "inner key"},
        {&pop, 0.85f, 1.1f, "between flat keys"},
        {&step, 0.99f, 1, "step holds"},
        {&step, 1, 5, "step lands"},
        {&line, std::nanf(""), 0, "not a number"},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-4f) << c.what;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 2);
    // Time 1 falls between the existing keys at 0 and 2, so the new key must land at index 1 and
    // not at the end.
    c.AddKey({1, 5, 0, 0});
    ASSERT_EQ(c.Keys().size(), 3u);
    EXPECT_EQ(c.Keys()[1].time, 1.0f);
    EXPECT_EQ(c.Evaluate(1), 5.0f);
}

}  // namespace
