// The unit table, its labels with and without the leading blank, and the
// scroll factors in single precision.
#include "jog/rules/JogUnits.h"

#include <gtest/gtest.h>

namespace {

// Looks up a unit by its code and compares the conversion factor, the three labels and the scroll
// factor with a table, then checks separately how a label loses its leading blank. The labels
// carry that blank so they can follow a number directly.
struct UnitCase {
    int code;
    double factor;
    const char* length;
    const char* speed;
    const char* acceleration;
    const char* bareSpeed;
    float scrollFactor;
};

class JogUnitTable : public ::testing::TestWithParam<UnitCase> {};

TEST_P(JogUnitTable, GivesFactorLabelsAndScrollFactor)
{
    const UnitCase& c = GetParam();
    // The name "rev" is passed for every code but shows up only for -1.
    const JogUnit unit = JogUnitOf(c.code, "rev");
    EXPECT_DOUBLE_EQ(unit.factor, c.factor);
    EXPECT_EQ(unit.length, c.length);
    EXPECT_EQ(unit.speed, c.speed);
    EXPECT_EQ(unit.acceleration, c.acceleration);
    EXPECT_EQ(BareLabel(unit.speed), c.bareSpeed);
    // Length units divide 327.67 by their factor, so mm gives 327.67 / 25.4 = 12.9004. Counts and
    // user units share the inch's factor of 1 yet give 1.279961, so the factor alone does not
    // decide.
    EXPECT_FLOAT_EQ(ScrollFactorOf(unit), c.scrollFactor);
}

INSTANTIATE_TEST_SUITE_P(
    Units, JogUnitTable,
    ::testing::Values(UnitCase{0, 1, " in", " in/s", " in/s^2", "in/s", 327.67f},
                      UnitCase{1, 1.0 / 12, " ft", " ft/s", " ft/s^2", "ft/s", 3932.04f},
                      UnitCase{2, 25.4, " mm", " mm/s", " mm/s^2", "mm/s", 12.900394f},
                      UnitCase{3, 2.54, " cm", " cm/s", " cm/s^2", "cm/s", 129.00394f},
                      UnitCase{4, 1, " CT", " CT/s", " CT/s^2", "CT/s", 1.279961f},
                      UnitCase{-1, 1, " rev", " rev/s", " rev/s^2", "rev/s", 1.279961f}));

TEST(JogUnitLabels, TheBareLabelsOfTheXYFramesDropOnlyTheLeadingBlank)
{
    EXPECT_EQ(BareLabel(" in/s^2"), "in/s^2");
    EXPECT_EQ(BareLabel(" rev"), "rev");
    // A label without a leading blank comes back unchanged.
    EXPECT_EQ(BareLabel("deg"), "deg");
}

} // namespace
