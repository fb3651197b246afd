// Money text across its thresholds, and the active toggle.
#include "game/module/peltro_module.h"

#include <climits>

#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

using game::PeltroModule;

// Below a million the digits are plain. From there the amount is cut to whole thousands, and from
// a billion to whole millions, with dots grouping what is left: 1,234,567 becomes 1234 thousands,
// so "1.234K". The dot is a group separator here, not a decimal point.
TEST(MoneyText, IntFormAcrossThresholds) {
    struct Case {
        int amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {12'345, "12345"},
        {999'999, "999999"},
        {1'000'000, "1.000K"},
        {1'234'567, "1.234K"},
        {1'234'999, "1.234K"},  // thousands are cut, never rounded
        {999'999'999, "999.999K"},
        {1'000'000'000, "1.000M"},
        {1'234'999'999, "1.234M"},
        {INT_MAX, "2.147M"},
        {-5, "-5"},
        {-5'000'000, "-5000000"},  // negatives always take the plain digits
        {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(PeltroModule::ConvertCurency(c.amount), c.text) << c.amount;
}

// Floats are rounded to a whole number before grouping; the sign stays outside the groups.
TEST(MoneyText, ThousandGroupsWithDots) {
    EXPECT_EQ(PeltroModule::ConvertThousand(1'234'567), "1.234.567");
    EXPECT_EQ(PeltroModule::ConvertThousand(999), "999");
    EXPECT_EQ(PeltroModule::ConvertThousand(-1'234), "-1.234");
    EXPECT_EQ(PeltroModule::ConvertThousand(1234.5f), "1.234");  // half to even
    EXPECT_EQ(PeltroModule::ConvertThousand(1235.5f), "1.236");
}

// Unlike the int form, an amount exactly on a threshold stays in the lower form, so a billion is
// still written in K. The scaled number has two decimals and no grouping dots.
TEST(MoneyText, FloatFormHasStrictBoundsAndTwoDecimals) {
    EXPECT_EQ(PeltroModule::ConvertCurency(1'000'000.0f), "1000000");
    EXPECT_EQ(PeltroModule::ConvertCurency(1'500'000.0f), "1500.00K");
    EXPECT_EQ(PeltroModule::ConvertCurency(1'000'000'000.0f), "1000000.00K");
    EXPECT_EQ(PeltroModule::ConvertCurency(2'500'000'000.0f), "2500.00M");
    EXPECT_EQ(PeltroModule::ConvertCurency(12.5f), "12.5");
}

// The new state is the opposite of being active in the scene, not of the object's own switch.
TEST(ActiveToogler, FlipsByActiveInTheScene) {
    testing_support::Harness h;
    auto* module = h.engine.CreateObject("Buttons")->AddComponent<PeltroModule>();
    auto* panel = h.engine.CreateObject("Panel");
    module->ActiveToogler(panel);
    EXPECT_FALSE(panel->ActiveSelf());
    module->ActiveToogler(panel);
    EXPECT_TRUE(panel->ActiveSelf());

    auto* parent = h.engine.CreateObject("Hidden");
    auto* child = h.engine.CreateObject("Child", parent);
    parent->SetActive(false);
    // In the second round the child's own switch is already on, so a toggle based on that switch
    // would turn it off.
    for (int i = 0; i < 2; ++i) {  // not active in the scene, so it is switched on every time
        module->ActiveToogler(child);
        EXPECT_TRUE(child->ActiveSelf());
    }
    EXPECT_TRUE(h.log.Problems().empty());
}

}  // namespace
