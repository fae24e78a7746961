// The tuning programs of each axis and the gain bars' texts and values.
#include "support/QtPrinting.h"
#include "tune/rules/GainBars.h"
#include "tune/rules/TuneProgram.h"

#include <gtest/gtest.h>

// The number of commas in front of a value selects the axis: none for X, one for Y, three for W.
// The texts in holds must match whole lines, not parts of them.
TEST(GenTuneProgram, TheOtherAxesFollowFromX)
{
    struct Case {
        int axis;
        qsizetype lines;
        QStringList holds;
    } cases[] = {
        {0, 132, {"SP100000", "#TESTKI ; KDBD", "JP#FAILI,I>_KPX", "PN=_TPX", "PR-L", "KII", "BGX"}},
        {1, 133, {"SP,100000", "KD,D", "KI,I", "JP#FAILI,I>_KPY", "BGY", "AMY"}},
        {2, 133, {"AC,,10000000", "PR,,-L", "PN=_TPZ", "AMZ", "KD,,BD"}},
        {3, 133, {"SP,,,100000", "PR,,,-L", "PR,,,L", "KP,,,0", "KP,,,BP", "PN=_TPW", "JP#FAILI,I>_KPW"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        const QStringList program = GenTuneProgram(c.axis);
        EXPECT_EQ(program.size(), c.lines);
        EXPECT_EQ(program.first(), "#GENTUNE");
        EXPECT_EQ(program.last(), "EN");
        for (const QString& line : c.holds)
            EXPECT_TRUE(program.contains(line)) << line.toStdString();
    }
    const QStringList w = GenTuneProgram(3);
    const qsizetype testKi = w.indexOf("#TESTKI");
    ASSERT_GE(testKi, 0);
    // For X the label and "KDBD" share one line; here the KD command has a line of its own, in
    // keeping with 133 lines instead of 132.
    EXPECT_EQ(w[testKi + 1], "KD,,,BD");
    EXPECT_EQ(w[testKi + 2], "KP,,,0");
}

TEST(ManualProgram, MovesTheAxisByStepsBothWays)
{
    EXPECT_EQ(ManualProgram(0), "#MANUAL\r\nSP256000\r\nAC256000\r\nDC256000\r\n#A\r\nPR STEPS\r\nBGX\r\nAMX\r\nWT200\r\n"
                                "PR -STEPS\r\nBGX\r\nAMX\r\nWT200\r\nJP #A\r\nEN\r\n");
    // Z is index 2, so each value follows two commas, and the motion commands end in Z.
    EXPECT_EQ(ManualProgram(2), "#MANUAL\r\nSP,,256000\r\nAC,,256000\r\nDC,,256000\r\n#A\r\nPR ,,STEPS\r\nBGZ\r\nAMZ\r\n"
                                "WT200\r\nPR ,,-STEPS\r\nBGZ\r\nAMZ\r\nWT200\r\nJP #A\r\nEN\r\n");
}

TEST(GainBars, TextsAndBarValuesOfEachRow)
{
    // Rows 0, 1 and 2 have 32, 16 and 8 bar steps per unit of gain, row 3 has one: 12.5 x 32 = 400
    // and 100.25 x 8 = 802. 3.14159 x 32 = 100.53 rounds to 101. A gain beyond the bar stops at
    // its end, 300 at 255 and -1 at 0, and is reported as not on the bar, while its text still
    // shows the true gain.
    struct Case {
        int row;
        double gain;
        const char* text;
        int bar;
        bool onBar;
    } cases[] = {
        {0, 6, "6.0", 192, true},         {0, 12.5, "12.5", 400, true},   {1, 0.5, "0.5", 8, true},
        {2, 100.25, "100.25", 802, true}, {3, 10, "10", 10, true},        {4, 0, "0", 0, true},
        {3, 300, "300", 255, false},      {0, 3.14159, "3.142", 101, true}, {2, -1, "-1.0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GainText(c.row, c.gain), c.text);
        EXPECT_EQ(GainBarValue(c.row, c.gain), c.bar);
        EXPECT_EQ(GainOnBar(c.row, c.gain), c.onBar);
    }
    // The way back from bar to text divides by the same steps: 3 / 16 = 0.1875, shown as 0.188,
    // and 32764 / 32 = 1023.875.
    EXPECT_EQ(GainBarText(1, 3), "0.188");
    EXPECT_EQ(GainBarText(0, 32764), "1023.875");
}
