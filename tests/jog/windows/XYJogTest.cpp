// The X-Y linear and circular jog against the simulator.
#include "JogFixture.h"

#include "jog/frmJog.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "support/LayoutCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// Builds names such as "txtLinear(2)" from stem and index. Boxes not listed keep their text, and
// an empty list changes nothing.
void fill(const char* stem, const std::vector<std::pair<int, const char*>>& values)
{
    for (const auto& [index, text] : values)
        FindWidget<QLineEdit>(QString("%1(%2)").arg(stem).arg(index))->setText(text);
}

} // namespace

class XYJogTest : public JogTest {
protected:
    // Takes the bytes of the opening and of the option's own check, so that the next expectSent
    // sees the move alone.
    void choose(const char* option)
    {
        ASSERT_TRUE(openQuiet());
        click(option);
        expectSent("LINE=_XQ0\r\nLINE=\r\nLINE=_XQ1\r\nLINE=\r\nLINE=_XQ2\r\nLINE=\r\nLINE=_XQ3\r\nLINE=\r\n");
    }
    // Sets X and Y only, and is called before choose() opens the window.
    static void scales(float x, float y)
    {
        AxisSetup().SetupScale[0] = x;
        AxisSetup().SetupScale[1] = y;
    }
};

// One press of a button after the boxes of that stem got those texts, and
// the bytes it sends.
struct GoStep {
    const char* stem;
    std::vector<std::pair<int, const char*>> values;
    const char* button;
    // Compared in full; an empty string means that the press must send nothing.
    std::string sent;
};

struct GoCase {
    // Ends up in the name of the generated test, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    int unitCodeX;
    float scaleX;
    float scaleY;
    const char* option;
    std::vector<GoStep> steps;
};

class XYGoTest : public XYJogTest, public ::testing::WithParamInterface<GoCase> {};

TEST_P(XYGoTest, SendsTheMove)
{
    const GoCase& c = GetParam();
    AxisSetup().AxisUnitCode[0] = c.unitCodeX;
    scales(c.scaleX, c.scaleY);
    choose(c.option);
    // The steps share one window, so a later step starts from the texts the earlier one left and
    // need list only what it changes.
    for (const GoStep& step : c.steps) {
        SCOPED_TRACE(step.button);
        fill(step.stem, step.values);
        click(step.button);
        expectSent(step.sent);
    }
}

// Linear boxes 0 and 1 are the displacement, box 2 the speed. With scales 1000 and 4000 a move of
// 5, 0 lies along X, so speed 2 becomes 2 * 1000; setting box 0 to 0 leaves no displacement, and
// nothing is sent. The circle takes its speed from box 5 and comes out at Y's 50 counts: radius 10
// * 50 = 500, speed 20 * 50 = 1000. Of the angle "30;BG" only the 30 goes out, so the text after
// it cannot become a command.
INSTANTIATE_TEST_SUITE_P(
    Moves, XYGoTest,
    ::testing::Values(
        GoCase{"LinearGoSendsTheVectorMove", 0, 1000, 1000, "btnLinear(0)",
               {{"txtLinear", {{0, "2"}, {1, "-1"}, {2, "4"}, {3, "40"}, {4, "40"}}, "btnGO",
                 "VM XY\r\nES 1,1\r\nVS 4000\r\nVA 40000\r\nVD 40000\r\nVP 2000, -1000\r\nVE\r\nBGS\r\n"},
                {"txtLinear", {}, "btnSTOP", "ST S\r\n"}}},
        GoCase{"DifferentScalesGoAlongTheLineAndNowhereWithoutADisplacement", 0, 1000, 4000, "btnLinear(0)",
               {{"txtLinear", {{0, "5"}, {1, "0"}, {2, "2"}, {3, "20"}, {4, "20"}}, "btnGO",
                 "VM XY\r\nES 1,1\r\nVS 2000\r\nVA 20000\r\nVD 20000\r\nVP 5000, 0\r\nVE\r\nBGS\r\n"},
                {"txtLinear", {{0, "0"}}, "btnGO", ""}}},
        GoCase{"CircularGoSendsTheArcWithTheAnglesLeadingNumbers", 2, 100, 50, "btnLinear(1)",
               {{"txtCircular", {{0, "10"}, {1, "30;BG"}, {2, "-180"}, {5, "20"}, {3, "200"}, {4, "200"}},
                 "go_cir_move",
                 "VA 10000\r\nVD 10000\r\nVS 1000\r\nES SFX,SFY\r\nVM XY\r\nCR 500, 30, -180\r\nVE\r\nBGS\r\n"},
                {"txtCircular", {}, "stop_cir_move", "ST S\r\n"}}}),
    [](const ::testing::TestParamInfo<GoCase>& info) { return std::string(info.param.name); });

TEST_F(XYJogTest, TheBarsFollowTheUnitsAndWriteWholeNumbers)
{
    // The codes are set before the window opens, since the bars get their ranges and the labels
    // their units when the mode is prepared.
    AxisSetup().AxisUnitCode[0] = 1;
    AxisSetup().AxisUnitCode[1] = 1;
    choose("btnLinear(0)");
    for (const char* name : {"moveLinear(0)", "moveLinear(1)"}) {
        EXPECT_EQ(bar(name)->minimum(), -50) << name;
        EXPECT_EQ(bar(name)->maximum(), 4) << name;
    }
    EXPECT_EQ(bar("moveLinear(2)")->maximum(), 8);
    EXPECT_EQ(FindWidget<QLabel>("unitLinear(2)")->text(), "ft/s");
    bar("moveLinear(1)")->setValue(-7);
    EXPECT_EQ(box("txtLinear(1)")->text(), "-7");
    click("btnLinear(1)");
    EXPECT_EQ(bar("moveCircular(0)")->maximum(), 2);
}

TEST_F(XYJogTest, TypingIntoABoxThatHoldsZeroReplacesTheZero)
{
    scales(1000, 1000);
    choose("btnLinear(0)");
    // The keys go in without clearing the box first; were the zero kept, the text would not read
    // "-5".
    QTest::keyClicks(box("txtLinear(0)"), "-5");
    EXPECT_EQ(box("txtLinear(0)")->text(), "-5");
    // Only the speed is filled in. The untouched boxes count as zero, hence VA 0, VD 0 and no Y
    // part, while -5 * 1000 gives the -5000.
    fill("txtLinear", {{2, "4"}});
    click("btnGO");
    expectSent("VM XY\r\nES 1,1\r\nVS 4000\r\nVA 0\r\nVD 0\r\nVP -5000, 0\r\nVE\r\nBGS\r\n");
}

TEST_F(XYJogTest, PreparingTheCircleAgainKeepsTheBarsAndEmptiesTheBoxesToZero)
{
    choose("btnLinear(1)");
    bar("moveCircular(0)")->setValue(7);
    bar("moveCircular(1)")->setValue(-45);
    EXPECT_EQ(box("txtCircular(0)")->text(), "7");
    // Clicking the option already chosen prepares the mode again. Afterwards bars and boxes differ
    // on purpose: the bars stay at 7 and -45 while all six boxes read 0.
    click("btnLinear(1)");
    EXPECT_EQ(bar("moveCircular(0)")->value(), 7);
    EXPECT_EQ(bar("moveCircular(1)")->value(), -45);
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(box(QString("txtCircular(%1)").arg(index))->text(), "0") << index;
}

TEST_F(XYJogTest, EachModeKeepsTheLayoutRule)
{
    frmJog* jog = openQuiet();
    ASSERT_TRUE(jog);
    for (const char* option : {"btnLinear(0)", "btnLinear(1)", "Option1(1)"}) {
        click(option);
        // The problems are joined into one text, so a failure prints each of them beside the mode
        // it came up in.
        EXPECT_EQ(LayoutProblems(jog).join('\n').toStdString(), "") << option;
    }
}
