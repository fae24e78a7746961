// The linear interpolation dialog on the program window: the typical path
// from the palette to a saved and reopened program, the dialog's own rules,
// reopening and View Code.
#include "DialogFixture.h"

#include "core/MDIForm1.h"
#include "core/state/AppState.h"
#include "instructions/motion/dialogs/frmProgMotLI.h"
#include "support/window/ProgramRoundTrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QString LinearTitle = QStringLiteral("#XY Linear Interpolation, Incremental Displacement.");
const QString FirstRow = QStringLiteral(
    "   ~ Linear, Vector Position, Axis X 10 in, Axis Y 20 in, speed 5 in/s, accel 100 in/s^2, decel 100 in/s^2, "
    "smoothness 0.");
const QString SecondRow = QStringLiteral(
    "   ~ Linear, Vector Position, Axis X 30 in, Axis Y 40 in, speed 5 in/s, accel 100 in/s^2, decel 100 in/s^2, "
    "smoothness 0.");

class LinearDialog : public VectorDialogTest {
protected:
    frmProgMotLI* dialog() const { return FindWidget<frmProgMotLI>("frmProgMotLI"); }
    // Meant for a newly opened dialog: type appends, so a second call would add its digits to the
    // first numbers. para(0) is the speed, para(1) the acceleration and para(2) the deceleration.
    void enterMove(const char* x, const char* y)
    {
        type(dialog(), "disp(0)", x);
        type(dialog(), "disp(1)", y);
        type(dialog(), "para(0)", "5");
        type(dialog(), "para(1)", "100");
        type(dialog(), "para(2)", "100");
    }
};

}  // namespace

TEST_F(LinearDialog, TypicalPathFromThePaletteToASavedProgram)
{
    openProgram(2);
    choosePalette(" Linear Interpolation");
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Linear Interpolation");
    EXPECT_EQ(App().ActiveFormName, "frmProgMotLI");
    // DONE is hidden until there is a move to finish; the first ADD shows it and hides CANCEL.
    EXPECT_FALSE(control<QPushButton>(d, "btnDone")->isVisibleTo(d));
    EXPECT_EQ(control<QComboBox>(d, "comboListAxis(0)")->count(), 2);
    // With two axes the move is a vector position. typeOpt(0), which a dialog with four ticked
    // axes starts with, is locked here.
    EXPECT_TRUE(control<QRadioButton>(d, "typeOpt(1)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(d, "typeOpt(0)")->isEnabled());
    EXPECT_EQ(text(d, "Label"), "Position");
    EXPECT_EQ(text(d, "motUnit(0)"), "in/s");
    EXPECT_EQ(text(d, "motUnit(1)"), "in/s^2");
    EXPECT_EQ(text(d, "motUnit(3)"), "in");

    enterMove("10", "20");
    messages.answer(MsgResult::Yes);
    click(d, "btnAdd");
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, "Add {After Move} trippoint to the end of single axis move ?");
    EXPECT_EQ(messages.shown()[0].title, "Linear Interpolation Message");
    EXPECT_TRUE(control<QPushButton>(d, "btnDone")->isVisibleTo(d));
    EXPECT_FALSE(control<QPushButton>(d, "btnCancel")->isVisibleTo(d));
    const int title = int(rows().indexOf(LinearTitle));
    ASSERT_GE(title, 0);
    EXPECT_EQ(rows().value(title + 1), FirstRow);

    // type appends, so two backspaces take out the old 10 and 20 before the new numbers.
    type(d, "disp(0)", QString(QLatin1Char('\b')).repeated(2) + "30");
    type(d, "disp(1)", QString(QLatin1Char('\b')).repeated(2) + "40");
    click(d, "btnAdd");
    // Still one message: the second ADD does not ask again, and the Yes given for the first move
    // holds for this one, so both moves end in AMS.
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(rows().value(title + 2), SecondRow);

    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(App().ActiveFormName, "frmProg");
    // Each value is multiplied by 1000 counts: speed 5 gives VS 5000, accel 100 gives VA 100000,
    // and 10 and 20 give VP 10000,20000. Smoothness 0 becomes VT 1. The second move has the same
    // speed, acceleration and smoothness, so it adds just its VP and ending.
    EXPECT_EQ(shownCode(), "VM XY\nVS 5000\nVA 100000\nVD 100000\nVT 1.\nVP 10000,20000\nVE;BGS;AMS\n"
                           "VP 30000,40000\nVE;BGS;AMS");
    const int row = int(rows().indexOf(LinearTitle));
    const ProgStatement& record = recordAt(row);
    EXPECT_EQ(record.InstType, 207);
    EXPECT_EQ(record.NumLines, 3);
    // The statement's text is its three rows joined without a separator, which is also why
    // NumLines is 3.
    EXPECT_EQ(record.StmtText, LinearTitle + FirstRow + SecondRow);
    // The record differs from the code shown after DONE: it starts with %, has a backslash before
    // each move, and carries an ES line after VM.
    EXPECT_EQ(record.CmdText, "%VM XY\r\nES 1000,1000\r\n\\VS 5000\r\nVA 100000\r\nVD 100000\r\nVT 1.\r\n"
                              "VP 10000,20000\r\nVE;BGS;AMS\r\n\\VP 30000,40000\r\nVE;BGS;AMS\r\n");

    // View Code on the second move: the rebuilt code, no question, no change.
    const QStringList before = rows();
    viewCode(row + 2);
    settle();
    EXPECT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), before);
    // This code is rebuilt from the rows and so has the ES line that the code shown after DONE
    // lacks.
    EXPECT_TRUE(shownCode().startsWith("VM XY\nES 1000,1000\n")) << shownCode().toStdString();
    EXPECT_TRUE(shownCode().contains("VP 30000,40000")) << shownCode().toStdString();

    // Save, then open the saved files again: the same list and records.
    const QString savedCode = record.CmdText;
    // savedCode is a copy because record refers into the statement table, which opening the files
    // fills again. For the same reason recordAt is called anew below.
    ASSERT_TRUE(SaveAndOpenAgain(window->model()));
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(recordAt(row).CmdText, savedCode);
}

TEST_F(LinearDialog, TypingRulesOfTheValueBoxes)
{
    openProgram(2);
    choosePalette(" Linear Interpolation");
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    // A variable's name is put in capitals while it is typed, and the "@" stays in the box and in
    // the row.
    type(d, "para(0)", "@spd");
    EXPECT_EQ(text(d, "para(0)"), "@SPD");
    type(d, "disp(0)", "12abc");
    EXPECT_EQ(text(d, "disp(0)"), "12");
    type(d, "para(1)", "1.50");
    type(d, "para(2)", "-3");
    // The warning does not change the value: -3 stays in the box and goes into the row below. The
    // acceleration typed before it raised no message.
    ASSERT_EQ(messages.texts(), QStringList({"Please enter positive value for deceleration!"}));
    EXPECT_EQ(text(d, "para(2)"), "-3");
    // Pasted control characters never reach a row.
    control<QLineEdit>(d, "disp(1)")->setText("7\r\n\x11");
    EXPECT_EQ(text(d, "disp(1)"), "7");

    messages.answer(MsgResult::No);
    click(d, "btnAdd");
    // ADD shortens 1.50 to 1.5 in the box, but the row is written with the text as it was typed.
    EXPECT_EQ(text(d, "para(1)"), "1.5");
    const QString row = rows().value(int(rows().indexOf(LinearTitle)) + 1);
    EXPECT_EQ(row, "   ~ Linear, Vector Position, Axis X 12 in, Axis Y 7 in, speed @SPD in/s, accel 1.50 in/s^2, "
                   "decel -3 in/s^2, smoothness 0, no trippoint.");
}

TEST_F(LinearDialog, SmoothnessBoxTakesZeroTo255Only)
{
    openProgram(2);
    choosePalette(" Linear Interpolation");
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    // 3 and 30 are within the range, and the last digit makes it 300. The box then falls back to 0
    // instead of the nearest bound.
    type(d, "txtSmooth", "300");
    EXPECT_EQ(messages.texts(), QStringList({"Input value exceeds the range (0-255) !!!"}));
    EXPECT_EQ(text(d, "txtSmooth"), "0");
    // Box and scroll bar follow each other: 128 ended with Return moves the bar, and setting the
    // bar to 64 writes the box.
    type(d, "txtSmooth", "128\r");
    EXPECT_EQ(control<QScrollBar>(d, "smooth")->value(), 128);
    control<QScrollBar>(d, "smooth")->setValue(64);
    EXPECT_EQ(text(d, "txtSmooth"), "64");
}

TEST_F(LinearDialog, AxisBoxesOfAFourAxisController)
{
    openProgram(4);
    choosePalette(" Linear Interpolation");
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    // With four axes all boxes start ticked, each with its own letter in the order XYZW.
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(control<QCheckBox>(d, QString("axisSel(%1)").arg(k))->isChecked()) << k;
        EXPECT_EQ(control<QComboBox>(d, QString("comboListAxis(%1)").arg(k))->currentText(), QString("XYZW")[k]);
    }
    EXPECT_TRUE(control<QRadioButton>(d, "typeOpt(0)")->isChecked());

    // The ticks form an unbroken run from the first box. Unticking the third takes the fourth
    // along and empties its letter, which leaves two axes and switches to vector position.
    control<QCheckBox>(d, "axisSel(2)")->click();
    EXPECT_FALSE(control<QCheckBox>(d, "axisSel(3)")->isChecked());
    EXPECT_TRUE(control<QComboBox>(d, "comboListAxis(3)")->currentText().isEmpty());
    EXPECT_TRUE(control<QRadioButton>(d, "typeOpt(1)")->isChecked());
    // The other way round, ticking the fourth brings the third back, and with four axes typeOpt(0)
    // is chosen again.
    control<QCheckBox>(d, "axisSel(3)")->click();
    EXPECT_TRUE(control<QCheckBox>(d, "axisSel(2)")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "typeOpt(0)")->isChecked());

    // By the same rule this would leave fewer than two axes, so the dialog refuses and puts the
    // tick back.
    control<QCheckBox>(d, "axisSel(0)")->click();
    EXPECT_EQ(messages.texts(), QStringList({"Require at least two axes for linear interpolation"}));
    EXPECT_TRUE(control<QCheckBox>(d, "axisSel(0)")->isChecked());
}

TEST_F(LinearDialog, UnassignedAxisAsksBeforeTheFirstMove)
{
    openProgram(2);
    choosePalette(" Linear Interpolation");
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    // Box 1 holds Y, and a letter can stand in one box only. The later of the two boxes loses it,
    // so box 1 is emptied and one axis is left.
    choose(d, "comboListAxis(0)", "Y");
    EXPECT_TRUE(control<QComboBox>(d, "comboListAxis(1)")->currentText().isEmpty());
    // No stops the ADD before anything is written: both lists stay without the move, and the axis
    // boxes stay open so that the missing axis can be chosen.
    messages.answer(MsgResult::No);
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList({"2-axis linear interpolation is checked but only 1 axis is assigned !!!"}));
    EXPECT_EQ(control<QListWidget>(d, "myList")->count(), 0);
    EXPECT_TRUE(control<QComboBox>(d, "comboListAxis(0)")->isEnabled());
    EXPECT_TRUE(rows().filter("Linear").isEmpty());
}

// Yes to the question goes on with the assigned axes wherever the emptied box
// stood: each keeps its displacement, and DONE's code and the saved code name
// the same axes.
struct EmptyBoxCase {
    int axes;
    int empty;  // the box emptied by choosing in it the letter of the box before it
    // The letters that remain, in box order, as the title names them.
    const char* letters;
    const char* row;
    // The code that DONE shows. The saved text below adds the % and backslash marks and, for a VM
    // move, the ES line.
    const char* shown;
    const char* saved;
};

// Joins the helpers of LinearDialog with the case table, so each case runs as a test of its own
// with a fresh window and fresh states.
class LinearEmptyBox : public LinearDialog, public ::testing::WithParamInterface<EmptyBoxCase> {};

TEST_P(LinearEmptyBox, YesKeepsEveryAssignedAxis)
{
    const EmptyBoxCase& c = GetParam();
    openProgram(c.axes);
    choosePalette(" Linear Interpolation");
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    // The box is given the letter that the box before it already holds; the earlier box keeps it
    // and this one is emptied. With empty = 1 the letter is X, so Y is assigned nowhere. A case
    // needs empty >= 1, as box 0 has no box before it.
    choose(d, QString("comboListAxis(%1)").arg(c.empty), QString("XYZW").mid(c.empty - 1, 1));
    ASSERT_TRUE(control<QComboBox>(d, QString("comboListAxis(%1)").arg(c.empty))->currentText().isEmpty());
    // Each box gets its number plus one, so a displacement that moves to another axis is noticed.
    // With box 1 empty the row must read X 1, Z 3, W 4 and leave out the 2.
    for (int k = 0; k < c.axes; ++k)
        type(d, QString("disp(%1)").arg(k), QString::number(k + 1));
    type(d, "para(0)", "5");
    // Empty boxes keep accel and decel out of the row, and VA and VD out of the code.
    control<QLineEdit>(d, "para(1)")->clear();
    control<QLineEdit>(d, "para(2)")->clear();
    messages.answer(MsgResult::Yes);
    click(d, "btnAdd");
    // The question compares the ticked axes with the assigned ones, so the second number is one
    // less. Only the first message is read here.
    EXPECT_EQ(messages.texts().value(0),
              QString("%1-axis linear interpolation is checked but only %2 axes are assigned !!!")
                  .arg(c.axes)
                  .arg(c.axes - 1));
    click(d, "btnDone");
    settle();
    const QString title = QString("#%1 Linear Interpolation, Incremental Displacement.").arg(c.letters);
    const int at = int(rows().indexOf(title));
    ASSERT_GE(at, 0) << rows().join('|').toStdString();
    EXPECT_EQ(rows().value(at + 1), c.row);
    EXPECT_EQ(shownCode(), c.shown);
    EXPECT_EQ(recordAt(at).CmdText, c.saved);
    // Built again from the rows alone, the record must name the same axes and give the same code
    // as DONE did.
    window->model().seleEdit();
    EXPECT_EQ(recordAt(at).CmdText, c.saved);
}

// With three axes left the move is LM, and LI gives its values by axis position, so a missing axis
// leaves an empty place: XZW is LI 1000,,3000,4000 and XYW is LI 1000,2000,,4000. With two left it
// is VM, and VP lists its values in the order of the letters without a gap: XZ is VP 1000,3000.
INSTANTIATE_TEST_SUITE_P(
    EveryPosition, LinearEmptyBox,
    ::testing::Values(
        EmptyBoxCase{4, 1, "XZW", "   ~ Linear, Axis X 1 in, Axis Z 3 in, Axis W 4 in, speed 5 in/s, smoothness 0.",
                     "LM XZW\nVS 5000\nVT 1.\nLI 1000,,3000,4000\nLE;BGS;AMS",
                     "%LM XZW\r\n\\VS 5000\r\nVT 1.\r\nLI 1000,,3000,4000\r\nLE;BGS;AMS\r\n"},
        EmptyBoxCase{4, 2, "XYW", "   ~ Linear, Axis X 1 in, Axis Y 2 in, Axis W 4 in, speed 5 in/s, smoothness 0.",
                     "LM XYW\nVS 5000\nVT 1.\nLI 1000,2000,,4000\nLE;BGS;AMS",
                     "%LM XYW\r\n\\VS 5000\r\nVT 1.\r\nLI 1000,2000,,4000\r\nLE;BGS;AMS\r\n"},
        EmptyBoxCase{4, 3, "XYZ", "   ~ Linear, Axis X 1 in, Axis Y 2 in, Axis Z 3 in, speed 5 in/s, smoothness 0.",
                     "LM XYZ\nVS 5000\nVT 1.\nLI 1000,2000,3000\nLE;BGS;AMS",
                     "%LM XYZ\r\n\\VS 5000\r\nVT 1.\r\nLI 1000,2000,3000\r\nLE;BGS;AMS\r\n"},
        EmptyBoxCase{3, 1, "XZ", "   ~ Linear, Axis X 1 in, Axis Z 3 in, speed 5 in/s, smoothness 0.",
                     "VM XZ\nVS 5000\nVT 1.\nVP 1000,3000\nVE;BGS;AMS",
                     "%VM XZ\r\nES 1000,1000\r\n\\VS 5000\r\nVT 1.\r\nVP 1000,3000\r\nVE;BGS;AMS\r\n"},
        EmptyBoxCase{3, 2, "XY", "   ~ Linear, Axis X 1 in, Axis Y 2 in, speed 5 in/s, smoothness 0.",
                     "VM XY\nVS 5000\nVT 1.\nVP 1000,2000\nVE;BGS;AMS",
                     "%VM XY\r\nES 1000,1000\r\n\\VS 5000\r\nVT 1.\r\nVP 1000,2000\r\nVE;BGS;AMS\r\n"}));

TEST_F(LinearDialog, ReopenedRowsComeBackUnchanged)
{
    openProgram(2);
    // This ending takes the place of accel, decel and smoothness, so none of them may appear when
    // the row is written back.
    const QString continued =
        "   ~ Linear, Vector Position, Axis X 1 in, Axis Y 2 in, speed 3 in/s, continuous from last module move, "
        "no trippoint.";
    // An accel of 0 is a value and not a missing one, so it has to stay in the row, while the
    // decel that is not there must not be added. The variable @PX must come back with its "@".
    const QString zeroAccel =
        "   ~ Linear, Vector Position, Axis X @PX in, Axis Y 2.5 in, speed 3 in/s, accel 0 in/s^2, smoothness 64, "
        "continuous to next.";
    // A row with one axis and without "Vector Position" still opens, and DONE writes it back in
    // the same short form.
    const QString shortForm = "   ~ Linear, Axis X 4 in, speed 3 in/s, decel 9 in/s^2, smoothness 0.";
    const QStringList program{Row::MainHeader, LinearTitle, zeroAccel, continued, shortForm, Row::MainEnd};
    setRows(program);
    // The rows are opened in turn on the same program, and the whole list is compared after each
    // DONE, so a change to a neighbouring row is noticed as well.
    for (int row : {2, 3, 4}) {
        reopen(row);
        frmProgMotLI* d = dialog();
        ASSERT_NE(d, nullptr) << row;
        EXPECT_EQ(d->windowTitle(), "Linear Interpolation - Modify");
        messages.answer(MsgResult::No);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(rows(), program) << row;
        EXPECT_EQ(Prog().ModifyMode, 0);
    }
    // Only the continued row ends its sequence, so only it asks about the trippoint.
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(LinearDialog, ReopeningAFourAxisControllerRowFillsTheAxesInRowOrder)
{
    openProgram(4);
    // The boxes follow the order in the row, W, X, Z, and not the order XYZW. Sorted boxes would
    // change the row and no longer fit the title when DONE writes it.
    const QString row = "   ~ Linear, Incremental, Axis W 3 in, Axis X 1 in, Axis Z @PZ in, speed 4 in/s, "
                        "smoothness 64, continuous to next.";
    const QStringList program{Row::MainHeader, "#WXZ Linear Interpolation, Incremental Displacement.", row,
                              Row::MainEnd};
    setRows(program);
    reopen(2);
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    // What boxes 0 to 3 must hold. The row has three axes, so the fourth box is unticked, has no
    // letter and shows 0.
    const struct {
        bool ticked;
        const char* letter;
        const char* disp;
    } axes[] = {{true, "W", "3"}, {true, "X", "1"}, {true, "Z", "@PZ"}, {false, "", "0"}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(control<QCheckBox>(d, QString("axisSel(%1)").arg(k))->isChecked(), axes[k].ticked) << k;
        EXPECT_EQ(control<QComboBox>(d, QString("comboListAxis(%1)").arg(k))->currentText(), axes[k].letter) << k;
        EXPECT_EQ(text(d, QString("disp(%1)").arg(k)), axes[k].disp) << k;
    }
    EXPECT_EQ(text(d, "para(0)"), "4");
    // The row has no accel or decel; empty boxes keep them out when DONE writes the row again.
    EXPECT_EQ(text(d, "para(1)"), "");
    EXPECT_EQ(text(d, "para(2)"), "");
    EXPECT_EQ(text(d, "txtSmooth"), "64");
    EXPECT_TRUE(control<QRadioButton>(d, "optVE(1)")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "typeOpt(0)")->isChecked());

    click(d, "btnDone");
    settle();
    // A move that is continuous to the next one does not end the sequence, so DONE asks nothing
    // about a trippoint.
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(rows(), program);
}

// Modifying asks the trippoint question again: the answer, not the ending
// the row had, gives the new ending.
TEST_F(LinearDialog, ModifyingANoTrippointRowTakesTheNewAnswer)
{
    const QString noTrippoint = QString(FirstRow).replace("smoothness 0.", "smoothness 0, no trippoint.");
    const std::pair<MsgResult, QString> cases[] = {{MsgResult::Yes, FirstRow}, {MsgResult::No, noTrippoint}};
    openProgram(2);
    for (const auto& [answer, expected] : cases) {
        // The rows are set again for each answer, because a Yes takes ", no trippoint" out of the
        // row and the next case has to start with it.
        setRows({Row::MainHeader, LinearTitle, noTrippoint, Row::MainEnd});
        reopen(2);
        ASSERT_NE(dialog(), nullptr);
        messages.answer(answer);
        click(dialog(), "btnDone");
        settle();
        EXPECT_EQ(messages.texts().value(0), "Add {After Move} trippoint to the end of single axis move ?");
        EXPECT_EQ(rows().value(2), expected);
        // Without this, value(0) would still be the question of the case before.
        messages.clear();
    }
}

TEST_F(LinearDialog, ViewCodeKeepsANoTrippointRowAndAsksNothing)
{
    openProgram(2);
    const QString row = QString(FirstRow).replace("smoothness 0.", "smoothness 0, no trippoint.");
    const QStringList program{Row::MainHeader, LinearTitle, row, Row::MainEnd};
    setRows(program);
    viewCode(2);
    settle();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(dialog(), nullptr);
    // A row with "no trippoint" ends in VE;BGS, without the AMS that the same move has after a
    // Yes.
    EXPECT_EQ(shownCode(), "VM XY\nES 1000,1000\nVS 5000\nVA 100000\nVD 100000\nVT 1.\nVP 10000,20000\nVE;BGS");
}

TEST_F(LinearDialog, CancelRunsTheCommonUnload)
{
    openProgram(2);
    choosePalette(" Linear Interpolation");
    frmProgMotLI* d = dialog();
    ASSERT_NE(d, nullptr);
    // The buttons and InsertMode are put into the state that the unload has to undo; otherwise the
    // checks at the end would hold even if it did nothing.
    frame->MyToolBarButtons(2)->setEnabled(false);
    frame->MyToolBarButtons(10)->setEnabled(false);
    Prog().InsertMode = -1;
    click(d, "btnCancel");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(App().ActiveFormName, "frmProg");
    EXPECT_EQ(Prog().InsertMode, 0);
    EXPECT_TRUE(frame->MyToolBarButtons(2)->isEnabled());
    EXPECT_TRUE(frame->MyToolBarButtons(10)->isEnabled());
}

// What a typed, pasted or lone "@" speed and a speed that binary noise puts
// just below a whole count give in the code.
TEST_F(LinearDialog, SpeedsReachTheCodeAsVariablesOrWholeCounts)
{
    // Typed, the semicolon is dropped and the letters after it still go in, which gives @XBG.
    // Pasted, the text is cut at the semicolon, which gives @X. A lone "@" counts as 0. As a
    // double, 1.005 * 1000 is slightly below 1005, so cutting off the fraction would give 1004.
    const struct {
        QString speed;
        bool pasted;
        const char* speedLine;
    } cases[] = {
        {"@x;bg", false, "VS XBG*1000"},
        {"@x;bg", true, "VS X*1000"},
        {"@;", false, "VS 0"},
        {"1.005", false, "VS 1005"},
    };
    openProgram(2);
    for (const auto& c : cases) {
        // The dialog is opened anew for each case, because DONE closes it. Each case adds another
        // statement, and shownCode has the one just made.
        choosePalette(" Linear Interpolation");
        frmProgMotLI* d = dialog();
        ASSERT_NE(d, nullptr);
        enterMove("10", "20");
        // enterMove has left a 5 in the speed box. setText replaces it, while typing appends and
        // so needs the backspace first.
        if (c.pasted)
            control<QLineEdit>(d, "para(0)")->setText(c.speed);
        else
            type(d, "para(0)", QString(QLatin1Char('\b')) + c.speed);
        messages.answer(MsgResult::Yes);
        click(d, "btnAdd");
        click(d, "btnDone");
        settle();
        const QStringList code = shownCode().split('\n');
        EXPECT_EQ(code.value(1), c.speedLine) << c.speed.toStdString() << " pasted " << c.pasted;
    }
}
