// The software position-limit dialog: its row and counts, the boxes left
// alone while an existing statement is edited, and what DONE refuses.
#include "LimitsAndServoFixture.h"

#include <QScrollBar>
#include <QTest>

TEST_F(ConfigDialogTest, PositionLimitOfOneAxisInMillimetres)
{
    openProgram(1);
    AxisSetup().SetupScale[0] = 100;
    AxisSetup().AxisUnitCode[0] = 2;
    choosePalette(LimitsGroup, " Position");
    QWidget* d = loaded("frmProgLmtPL");
    ASSERT_NE(d, nullptr);
    click(d, "btnLoc(1)");
    type(d, "txtFL(0)", "50");
    EXPECT_EQ(control<QScrollBar>(d, "scrlFL(0)")->value(), 50);
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Set Software Position Limit Axis X (mm) : (50,) (0,).",
                                   Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%FL 5000,\r\nBL 0,\r\n");
}

TEST_F(ConfigDialogTest, PositionLimitDoneRefusesWhatGivesNoCount)
{
    openProgram(1);
    AxisSetup().SetupScale[0] = 1000;
    AxisSetup().AxisUnitCode[0] = 0;
    choosePalette(LimitsGroup, " Position");
    QWidget* d = loaded("frmProgLmtPL");
    ASSERT_NE(d, nullptr);
    control<QLineEdit>(d, "txtBL(0)")->clear();
    messages.clear();
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(),
              QStringList{"Backward software position limit out of range [-2147516 ~ 2147451] in !!!"});
    EXPECT_NE(loaded("frmProgLmtPL"), nullptr);
}

TEST_F(ConfigDialogTest, AReopenedPositionLimitKeepsItsTextsUnchecked)
{
    openProgram(2);
    AxisSetup().SetupScale[0] = 1000;
    AxisSetup().SetupScale[1] = 1000;
    const QStringList stored = {Row::ConfigHeader,
                                "#Set Software Position Limit Axis X (in) , Axis Y (in) : (12345,6) (0,.50) "
                                "Configuration.",
                                QString(), Row::MainHeader, Row::MainEnd};
    setRows(stored);
    EXPECT_EQ(recordAt(1).CmdText, "%FL 12345000,6000\r\nBL 0,500\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgLmtPL");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtFL(0)"), "12345");
    EXPECT_EQ(text(d, "txtFL(1)"), "6");
    EXPECT_EQ(text(d, "txtBL(1)"), ".50");
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(1)")->isEnabled());
    control<QLineEdit>(d, "txtFL(1)")->setText("99999999");
    EXPECT_TRUE(messages.texts().isEmpty());
    control<QLineEdit>(d, "txtFL(1)")->setText("6");
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(rows().value(1),
              "#Set Software Position Limit Axis X (in) , Axis Y (in) : (12345,6) (0,0.5) Configuration.");
    EXPECT_EQ(recordAt(1).CmdText, "%FL 12345000,6000\r\nBL 0,500\r\n");
}

TEST_F(ConfigDialogTest, PositionLimitEnterAppliesOrRefusesTheValue)
{
    openProgram(1);
    AxisSetup().SetupScale[0] = 1000;
    AxisSetup().AxisUnitCode[0] = 2;
    choosePalette(LimitsGroup, " Position");
    QWidget* d = loaded("frmProgLmtPL");
    ASSERT_NE(d, nullptr);
    const struct {
        const char* box;
        const char* bar;
        const char* message;
    } sides[] = {
        {"txtBL(0)", "scrlBL(0)", "Backward software position limit out of range [-2147516 ~ 2147451] mm !!!"},
        {"txtFL(0)", "scrlFL(0)", "Forward software position limit out of range [-2147516 ~ 2147451] mm !!!"},
    };
    for (const auto& s : sides) {
        SCOPED_TRACE(s.box);
        auto* box = control<QLineEdit>(d, s.box);
        auto* bar = control<QScrollBar>(d, s.bar);
        type(d, s.box, "-5");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(bar->value(), -5);
        EXPECT_EQ(box->text(), "-5");
        messages.clear();
        type(d, s.box, "x");
        EXPECT_EQ(box->text(), "-5x");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{s.message});
        EXPECT_EQ(box->text(), "-5");
        messages.clear();
    }
}
