/*
 * Tests SpinEdit. The field keeps the text exactly as typed. Value parses that text on each read
 * and throws ConversionError for empty or non-numeric text. stepBy moves the value by Increment
 * and clamps the result to MinValue..MaxValue.
 */
#include "controls/spin_edit.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace tirvo {
namespace {

TEST(SpinEdit, KeepsTheTextAsTypedAndConvertsItOnRead) {
    SpinEdit spin;
    int changes = 0;
    spin.OnChange = [&] { ++changes; };
    spin.setMaxValue(12);

    spin.userEdit("20");
    EXPECT_EQ(spin.Value(), 20);  // the handler caps it, not the field
    spin.setValue(12);
    // The changes are the user edit (1) and the first setValue (2). Repeating the same value fires
    // nothing.
    spin.setValue(12);
    EXPECT_EQ(spin.Text(), "12");
    EXPECT_EQ(changes, 2);

    spin.userEdit("");
    EXPECT_EQ(changes, 3);
    EXPECT_THROW(spin.Value(), ConversionError);
    spin.userEdit("1x");
    EXPECT_THROW(spin.Value(), ConversionError);
}

TEST(SpinEdit, TheArrowsStepWithinTheRange) {
    struct Case {
        const char* text;
        int steps;
        const char* expected;
    };
    // Min is -3, max is 8 and increment is 2. So 4+2=6, and 4-6=-2. 7+2=9 is clamped to 8, and
    // 20+2=22 is clamped to 8. Empty text is taken as the minimum, so -3+2=-1.
    const Case cases[] = {
        {"4", 1, "6"}, {"4", -3, "-2"}, {"7", 1, "8"}, {"20", 1, "8"}, {"", 1, "-1"},
    };
    for (const auto& c : cases) {
        SpinEdit spin;
        spin.setMinValue(-3);
        spin.setMaxValue(8);
        spin.setIncrement(2);
        spin.userEdit(c.text);
        spin.stepBy(c.steps);
        EXPECT_EQ(spin.Text(), c.expected) << c.text << " by " << c.steps;
    }
}

}  // namespace
}  // namespace tirvo
