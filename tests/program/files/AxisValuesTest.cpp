// Axis values read out of a list row and written as command operands.
#include "program/files/AxisValues.h"

#include <gtest/gtest.h>

namespace {

// The operand that the code of `axis` gets.
QString operand(const AxisValues& values, const QString& axis)
{
    QString text;
    {
        // The inner block ends the writer's life before the text is returned, so the result is
        // read only once the writer is done with it.
        TextWriter code(text);
        values.appendCmdStrg3(code, axis);
    }
    return text;
}

// The scales stand in the order X, Y, Z, W. They differ from axis to axis, so an operand made with
// the wrong one shows: X 1.5 gives 60 with 40, but 1500 with the scale of Y.
AxisSetupTable scaled()
{
    AxisSetupTable setup;
    setup.SetupScale = {40.0f, 1000.0f, 2.5f, 1.0f};
    return setup;
}

}  // namespace

TEST(AxisValuesTest, ReadsTheValueAfterItsAxisAndScalesIt)
{
    const AxisSetupTable setup = scaled();
    AxisValues values(setup);
    const QString row = QStringLiteral("   ~ Linear, Axis X 1.5, Axis Y @DIST and Axis Z -2 continuous.");
    values.parseAxisValues(row, QStringLiteral("X"));
    values.parseAxisValues(row, QStringLiteral("Y"));
    values.parseAxisValues(row, QStringLiteral("Z"));

    // The text runs up to the next blank and so keeps the row's comma, while the number beside it
    // is a plain 1.5.
    EXPECT_EQ(values.ParsedAxisText[0], QStringLiteral("1.5,"));
    EXPECT_EQ(values.ParsedAxisValue[0], 1.5);
    EXPECT_EQ(operand(values, QStringLiteral("X")), QStringLiteral("60"));
    // A variable has no number to scale here, so the operand loses the @ and names the scale
    // factor SFY instead of multiplying by 1000.
    EXPECT_EQ(operand(values, QStringLiteral("Y")), QStringLiteral("DIST*SFY"));
    EXPECT_EQ(operand(values, QStringLiteral("Z")), QStringLiteral("-5"));
    // A letter that is no axis gets an empty operand.
    EXPECT_EQ(operand(values, QStringLiteral("Q")), QString());
}

TEST(AxisValuesTest, AProductIsNotRoundedToAWholeNumber)
{
    const AxisSetupTable setup = scaled();
    AxisValues values(setup);
    values.parseAxisValues(QStringLiteral("~ Axis Z 0.3 end"), QStringLiteral("Z"));
    // 0.3 times 2.5 is 0.75; rounding to a whole number would write 1 and move the axis too far.
    EXPECT_EQ(operand(values, QStringLiteral("Z")), QStringLiteral("0.75"));
    values.parseAxisValues(QStringLiteral("~ Axis Y 0.0015 end"), QStringLiteral("Y"));
    EXPECT_EQ(operand(values, QStringLiteral("Y")), QStringLiteral("1.5"));
}

TEST(AxisValuesTest, AVariableNameIsWrittenWhateverTheNumberHolds)
{
    const AxisSetupTable setup = scaled();
    AxisValues values(setup);
    // The text decides, not the number: with 12 still stored, the operand is POS*SFX and not 480,
    // which is 12 times 40.
    values.ParsedAxisValue[0] = 12;
    values.ParsedAxisText[0] = QStringLiteral("@POS");
    EXPECT_EQ(operand(values, QStringLiteral("X")), QStringLiteral("POS*SFX"));
}

TEST(AxisValuesTest, AMissingAxisZeroesItsNumberAndKeepsItsText)
{
    const AxisSetupTable setup = scaled();
    AxisValues values(setup);
    values.parseAxisValues(QStringLiteral("~ Axis Z 4 end"), QStringLiteral("Z"));
    // This row has no Z. The number falls to 0 but the text stays "4", so after a miss the two no
    // longer agree.
    values.parseAxisValues(QStringLiteral("~ Axis X 1 end"), QStringLiteral("Z"));
    EXPECT_EQ(values.ParsedAxisValue[2], 0);
    EXPECT_EQ(values.ParsedAxisText[2], QStringLiteral("4"));

    // Case counts, and another letter reads nothing.
    values.parseAxisValues(QStringLiteral("~ axis Z 9 end"), QStringLiteral("Z"));
    EXPECT_EQ(values.ParsedAxisText[2], QStringLiteral("4"));
    values.parseAxisValues(QStringLiteral("~ Axis Q 9 end"), QStringLiteral("Q"));
    // Q has no slot of its own, and reading it must not disturb the four that exist.
    EXPECT_EQ(values.ParsedAxisValue, (std::array<double, 4>{0, 0, 0, 0}));
}

TEST(AxisValuesTest, AValueAtTheEndOfTheRowIsRead)
{
    const AxisSetupTable setup = scaled();
    AxisValues values(setup);
    // No blank follows the value, so the end of the row has to end it. The text keeps the point,
    // and the operand, 7 times 1, drops it.
    values.parseAxisValues(QStringLiteral("~ Axis W 7."), QStringLiteral("W"));
    EXPECT_EQ(values.ParsedAxisText[3], QStringLiteral("7."));
    EXPECT_EQ(operand(values, QStringLiteral("W")), QStringLiteral("7"));
}

// Row after row an axis's text is read again: longer, shorter, and while a
// copy of the earlier text is held elsewhere, which keeps what it held.
TEST(AxisValuesTest, EachRowGivesItsOwnTextAndEarlierCopiesKeepTheirs)
{
    const AxisSetupTable setup = scaled();
    AxisValues values(setup);
    values.parseAxisValues(QStringLiteral("~ Axis X 1.25 end"), QStringLiteral("X"));
    // QString copies share their data until one of them is written to, so reusing the buffer for a
    // new row must not reach through to this copy.
    const QString held = values.ParsedAxisText[0];
    values.parseAxisValues(QStringLiteral("~ Axis X 3 end"), QStringLiteral("X"));
    EXPECT_EQ(held, QStringLiteral("1.25"));
    EXPECT_EQ(values.ParsedAxisText[0], QStringLiteral("3"));
    values.parseAxisValues(QStringLiteral("~ Axis X @LONGNAME end"), QStringLiteral("X"));
    EXPECT_EQ(values.ParsedAxisText[0], QStringLiteral("@LONGNAME"));
    values.parseAxisValues(QStringLiteral("~ Axis X -2 end"), QStringLiteral("X"));
    EXPECT_EQ(values.ParsedAxisText[0], QStringLiteral("-2"));
    // Minus 2 times 40 gives -80, so no digit of the longer texts read before is left over.
    EXPECT_EQ(operand(values, QStringLiteral("X")), QStringLiteral("-80"));
    EXPECT_EQ(held, QStringLiteral("1.25"));
}
