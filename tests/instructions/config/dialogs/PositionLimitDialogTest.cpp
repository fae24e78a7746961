// The software position-limit dialog: its row and counts, what typing and
// the bars take back, the boxes left alone while an existing statement is
// edited, and what DONE refuses.
#include "LimitsAndServoFixture.h"

#include <QScrollBar>
#include <QTest>

// Each test gets a freshly opened program with one axis and drives the dialog through its boxes,
// bars and buttons. Scale and unit code are inputs: the scale turns a position into the whole
// count sent in the command, and the unit code picks the unit name in the row and messages, "mm"
// for 2 and "in" for 0.
class PositionLimitDialog : public ConfigDialogTest {
protected:
    // A new statement's dialog on one axis of the given scale and unit code.
    QWidget* openOneAxis(double scale, int unitCode)
    {
        // The axis setup is written after the program is opened and before the palette entry is
        // chosen, so the dialog starts with this scale and unit.
        openProgram(1);
        AxisSetup().SetupScale[0] = scale;
        AxisSetup().AxisUnitCode[0] = qint16(unitCode);
        choosePalette(LimitsGroup, " Position");
        return loaded("frmProgLmtPL");
    }
};

// The box and the bar hold the position in the axis unit, while the command holds counts: 50 mm at
// a scale of 100 becomes FL 5000. The untouched backward side still goes out as 0.
TEST_F(PositionLimitDialog, PositionLimitOfOneAxisInMillimetres)
{
    QWidget* d = openOneAxis(100, 2);
    ASSERT_NE(d, nullptr);
    // This puts the statement in the main program, which is why the expected rows have a main
    // section only.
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

// DONE does its own check and does not rely on what typing let through. An emptied box has no
// number to turn into a count, so the dialog stays loaded after the message.
TEST_F(PositionLimitDialog, PositionLimitDoneRefusesWhatGivesNoCount)
{
    QWidget* d = openOneAxis(1000, 0);
    ASSERT_NE(d, nullptr);
    control<QLineEdit>(d, "txtBL(0)")->clear();
    // Whatever emptying the box reported is dropped here, so the one message expected below comes
    // from DONE.
    messages.clear();
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(),
              QStringList{"Backward software position limit out of range [-2147516 ~ 2147451] in !!!"});
    EXPECT_NE(loaded("frmProgLmtPL"), nullptr);
}

// Texts loaded from a stored row are shown exactly as written, so ".50" stays ".50" until DONE
// writes the row again as 0.5. The command is the same before and after, as both give 500 counts
// at a scale of 1000.
TEST_F(PositionLimitDialog, AReopenedPositionLimitKeepsItsTextsUnchecked)
{
    openProgram(2);
    AxisSetup().SetupScale[0] = 1000;
    AxisSetup().SetupScale[1] = 1000;
    // The first bracket holds the forward limits and the second the backward ones, each with one
    // entry per axis in axis order. So 12345 and 6 are forward for X and Y, and 0 and .50 are
    // backward.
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
    // The section of an existing statement cannot be changed while it is edited.
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(1)")->isEnabled());
    // At a scale of 1000 this would be 99,999,999,000 counts, far beyond 32 bits, yet setting the
    // text while a statement is being edited brings no message. The value is put back to 6 before
    // DONE.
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

TEST_F(PositionLimitDialog, PositionLimitEnterAppliesOrRefusesTheValue)
{
    QWidget* d = openOneAxis(1000, 2);
    ASSERT_NE(d, nullptr);
    const struct {
        const char* box;
        const char* bar;
        const char* message;
    } sides[] = {
        {"txtBL(0)", "scrlBL(0)", "Backward software position limit out of range [-2147516 ~ 2147451] mm !!!"},
        {"txtFL(0)", "scrlFL(0)", "Forward software position limit out of range [-2147516 ~ 2147451] mm !!!"},
    };
    // The rows are captured before any key is pressed, so both passes can show that Enter leaves
    // the program as it was.
    const QStringList program = rows();
    for (const auto& s : sides) {
        SCOPED_TRACE(s.box);
        auto* box = control<QLineEdit>(d, s.box);
        auto* bar = control<QScrollBar>(d, s.bar);
        type(d, s.box, "-5");
        messages.clear();
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        // Enter takes the value into the bar and nothing else: the dialog
        // stays open and adds nothing.
        ASSERT_EQ(loaded("frmProgLmtPL"), d);
        EXPECT_EQ(rows(), program);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(bar->value(), -5);
        EXPECT_EQ(box->text(), "-5");
        // A lone minus stands while typed; Enter refuses it and puts the
        // bar's value back.
        box->clear();
        EXPECT_EQ(box->text(), "0");
        type(d, s.box, "-");
        EXPECT_EQ(box->text(), "-");
        messages.clear();
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        ASSERT_EQ(loaded("frmProgLmtPL"), d);
        EXPECT_EQ(rows(), program);
        EXPECT_EQ(messages.texts(), QStringList{s.message});
        EXPECT_EQ(box->text(), "0");
        messages.clear();
    }
}

// Each case gives a starting text, the keys, and the text, bar value and message left behind. The
// bar moves in whole units and writes its value into the box when it changes: 12.6 moves it from
// 12 to 13 and the box becomes "13", while 12.4 leaves it at 12 and the box keeps its decimals.
TEST_F(PositionLimitDialog, PositionLimitTypingTakesBackWhatGivesNoCount)
{
    const QString forward = "Forward software position limit out of range [-2147516 ~ 2147451] mm !!!";
    const QString backward = "Backward software position limit out of range [-2147516 ~ 2147451] mm !!!";
    const struct {
        const char* box;
        const char* bar;
        const char* start;
        const char* keys;
        bool keypadMinus;
        const char* text;
        int barValue;
        QString message;
    } cases[] = {
        {"txtFL(0)", "scrlFL(0)", "0", "-", false, "-", 0, {}},
        {"txtBL(0)", "scrlBL(0)", "0", "", true, "", 0, backward},
        {"txtBL(0)", "scrlBL(0)", "12", "a", false, "12", 12, backward},
        {"txtFL(0)", "scrlFL(0)", "0", "12.6", false, "13", 13, {}},
        {"txtFL(0)", "scrlFL(0)", "12", ".4", false, "12.4", 12, {}},
        {"txtFL(0)", "scrlFL(0)", "0", "2147484", false, "214748", 21474, forward},
        {"txtFL(0)", "scrlFL(0)", "0", "-2147484", false, "-2147484", -21474, {}},
        {"txtBL(0)", "scrlBL(0)", "0", "-2147484", false, "-214748", -21474, backward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys);
        QWidget* d = openOneAxis(1000, 2);
        ASSERT_NE(d, nullptr);
        auto* box = control<QLineEdit>(d, c.box);
        // The starting text is set directly, and its messages are cleared, so only the keys under
        // test are judged.
        box->setText(c.start);
        messages.clear();
        type(d, c.box, c.keys);
        if (c.keypadMinus)
            QTest::keyClick(box, Qt::Key_Minus, Qt::KeypadModifier);
        EXPECT_EQ(box->text(), c.text);
        EXPECT_EQ(control<QScrollBar>(d, c.bar)->value(), c.barValue);
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        // The dialog is closed before the next case opens its own on a new program.
        click(d, "btnCancel");
        settle();
    }
}

// With a scale of 70000 the bar itself can reach past the count range: 30000 gives 2,100,000,000
// counts and fits, while 32767 gives 2,293,690,000 and does not. The check therefore has to cover
// the bar as well as typing.
TEST_F(PositionLimitDialog, PositionLimitBarRefusesACountBeyond32Bits)
{
    QWidget* d = openOneAxis(70000, 2);
    ASSERT_NE(d, nullptr);
    auto* bar = control<QScrollBar>(d, "scrlFL(0)");
    bar->setValue(30000);
    EXPECT_EQ(text(d, "txtFL(0)"), "30000");
    EXPECT_TRUE(messages.texts().isEmpty());
    bar->setValue(0);
    bar->setValue(32767);
    EXPECT_EQ(messages.texts(),
              QStringList{"Forward software position limit out of range [-30678.81 ~ 30677.87] mm !!!"});
    // The box lost its last character and so holds nothing: the bar follows it back to 0.
    EXPECT_EQ(text(d, "txtFL(0)"), "0");
    EXPECT_EQ(bar->value(), 0);
}
