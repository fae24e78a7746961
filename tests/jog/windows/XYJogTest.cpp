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

void fill(const char* stem, const std::vector<std::pair<int, const char*>>& values)
{
    for (const auto& [index, text] : values)
        FindWidget<QLineEdit>(QString("%1(%2)").arg(stem).arg(index))->setText(text);
}

} // namespace

class XYJogTest : public JogTest {
protected:
    void choose(const char* option)
    {
        ASSERT_TRUE(openQuiet());
        click(option);
        sent();
    }
    static void scales(float x, float y)
    {
        AxisSetup().SetupScale[0] = x;
        AxisSetup().SetupScale[1] = y;
    }
};

TEST_F(XYJogTest, LinearGoSendsTheVectorMove)
{
    scales(1000, 1000);
    choose("btnLinear(0)");
    fill("txtLinear", {{0, "2"}, {1, "-1"}, {2, "4"}, {3, "40"}, {4, "40"}});
    click("btnGO");
    EXPECT_EQ(sent(), "VM XY\r\nES 1,1\r\nVS 4000\r\nVA 40000\r\nVD 40000\r\nVP 2000, -1000\r\nVE\r\nBGS\r\n");
    click("btnSTOP");
    EXPECT_EQ(sent(), "ST S\r\n");
}

TEST_F(XYJogTest, DifferentScalesGoAlongTheLineAndNowhereWithoutADisplacement)
{
    scales(1000, 4000);
    choose("btnLinear(0)");
    fill("txtLinear", {{0, "5"}, {1, "0"}, {2, "2"}, {3, "20"}, {4, "20"}});
    click("btnGO");
    EXPECT_EQ(sent(), "VM XY\r\nES 1,1\r\nVS 2000\r\nVA 20000\r\nVD 20000\r\nVP 5000, 0\r\nVE\r\nBGS\r\n");
    fill("txtLinear", {{0, "0"}});
    click("btnGO");
    EXPECT_EQ(sent(), "");
}

TEST_F(XYJogTest, TheBarsFollowTheUnitsAndWriteWholeNumbers)
{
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
    QTest::keyClicks(box("txtLinear(0)"), "-5");
    EXPECT_EQ(box("txtLinear(0)")->text(), "-5");
    fill("txtLinear", {{2, "4"}});
    click("btnGO");
    EXPECT_EQ(sent(), "VM XY\r\nES 1,1\r\nVS 4000\r\nVA 0\r\nVD 0\r\nVP -5000, 0\r\nVE\r\nBGS\r\n");
}

TEST_F(XYJogTest, CircularGoSendsTheArcWithTheAnglesLeadingNumbers)
{
    AxisSetup().AxisUnitCode[0] = 2;
    scales(100, 50);
    choose("btnLinear(1)");
    fill("txtCircular", {{0, "10"}, {1, "30;BG"}, {2, "-180"}, {5, "20"}, {3, "200"}, {4, "200"}});
    click("go_cir_move");
    EXPECT_EQ(sent(), "VA 10000\r\nVD 10000\r\nVS 1000\r\nES SFX,SFY\r\nVM XY\r\nCR 500, 30, -180\r\nVE\r\nBGS\r\n");
    click("stop_cir_move");
    EXPECT_EQ(sent(), "ST S\r\n");
}

TEST_F(XYJogTest, PreparingTheCircleAgainKeepsTheBarsAndEmptiesTheBoxesToZero)
{
    choose("btnLinear(1)");
    bar("moveCircular(0)")->setValue(7);
    bar("moveCircular(1)")->setValue(-45);
    EXPECT_EQ(box("txtCircular(0)")->text(), "7");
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
        EXPECT_EQ(LayoutProblems(jog).join('\n').toStdString(), "") << option;
    }
}
