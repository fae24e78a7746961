// The circular motion dialog: its rows, the direction and mirror rules, the
// typing rules, the arc preview's controls, reopening and View Code.
#include "DialogFixture.h"

#include "core/shell/ClickLabel.h"
#include "instructions/motion/dialogs/frmProgMotCir.h"
#include "instructions/state/AccelDefaults.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The title is a row of its own, followed by one row per move. The code of the whole sequence is
// kept in the title's record.
const QString CircularTitle = QStringLiteral("#XY Circular Move.");
// The row enterExample() gives with the default axes and labels. Lengths and speeds are scaled by
// 1000 in the code, so radius 2 becomes CR 2000 and accel 10 becomes VA 10000.
const QString ExampleRow = QStringLiteral(
    "   ~ Radius 2 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, accel 10 in/s^2, decel 10 in/s^2, "
    "smoothness 0, Axis XY. Dir +X, -Y, CCW.");

class CircularDialog : public VectorDialogTest {
protected:
    frmProgMotCir* dialog() const { return FindWidget<frmProgMotCir>("frmProgMotCir"); }
    frmProgMotCir* openDialog()
    {
        openProgram(2);
        choosePalette(" 2D Circular Motion");
        return dialog();
    }
    void enterExample(frmProgMotCir* d)
    {
        type(d, "Text1(5)", "2");
        type(d, "Text1(1)", "90");
        type(d, "Text1(2)", "1");
        type(d, "Text1(3)", "10");
        type(d, "Text1(4)", "10");
    }
    // An empty string for an empty list, so that a refused Add fails the comparison and doesn't
    // read a missing item.
    QString lastRow(frmProgMotCir* d) const
    {
        auto* list = control<QListWidget>(d, "myList");
        return list->count() ? list->item(list->count() - 1)->text() : QString();
    }
    QString label(frmProgMotCir* d, int index) const { return text(d, QString("LabDeg1(%1)").arg(index)); }
};

}  // namespace

// Adds one move and checks it in the dialog's list, the program list, the shown code and the
// stored record. The move is in the program list as soon as Add is pressed, and from then on the
// axes are locked.
TEST_F(CircularDialog, ExampleMoveFromThePalette)
{
    frmProgMotCir* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "2D Circular Motion");
    EXPECT_EQ(control<QComboBox>(d, "comboListX")->currentText(), "X");
    EXPECT_EQ(control<QComboBox>(d, "comboListY")->currentText(), "Y");
    EXPECT_EQ(control<QComboBox>(d, "comboListY")->count(), 2);
    EXPECT_EQ(label(d, 4), "+X");
    EXPECT_EQ(label(d, 5), "-Y");
    EXPECT_EQ(control<QPushButton>(d, "btnHelp"), nullptr);

    enterExample(d);
    // The answer has to be set before the click that raises the question. Yes puts AMS at the end
    // of the code; the reopening test below shows that No leaves it out.
    messages.answer(MsgResult::Yes);
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList({"Add {After Move} trippoint to the end of single axis move ?"}));
    EXPECT_EQ(messages.shown()[0].title, "Circular Motion Message");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::None);
    EXPECT_EQ(lastRow(d), ExampleRow);
    const int title = int(rows().indexOf(CircularTitle));
    ASSERT_GE(title, 0);
    EXPECT_EQ(rows().value(title + 1), ExampleRow);
    EXPECT_FALSE(control<QComboBox>(d, "comboListX")->isEnabled());

    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(shownCode(), "VM XY\nES 1000,1000\nVS 1000\nVA 10000\nVD 10000\nVT 1.\nCR 2000,0,90\nVE;BGS;AMS");
    // The record has a leading % and a backslash before VS, neither of which appears in the shown
    // code above.
    EXPECT_EQ(recordAt(title).CmdText, "%VM XY\r\nES 1000,1000\r\n\\VS 1000\r\nVA 10000\r\nVD 10000\r\nVT 1.\r\n"
                                       "CR 2000,0,90\r\nVE;BGS;AMS\r\n");
}

// A negative sweep is turned into a direction: after Add the box holds 90 and clockwise is
// checked, while the row carries the sign as -90 and CW.
TEST_F(CircularDialog, NegativeSweepTurnsClockwise)
{
    frmProgMotCir* d = openDialog();
    ASSERT_NE(d, nullptr);
    enterExample(d);
    control<QLineEdit>(d, "Text1(1)")->setText("-90");
    click(d, "btnAdd");
    EXPECT_EQ(text(d, "Text1(1)"), "90");
    EXPECT_TRUE(control<QRadioButton>(d, "dirOpt(1)")->isChecked());
    EXPECT_TRUE(lastRow(d).contains("sweep angle -90 deg"));
    EXPECT_TRUE(lastRow(d).endsWith("Dir +X, -Y, CW."));
}

// Mirroring one axis reverses the direction written in the row but leaves the dialog's own choice
// at counterclockwise. Adding twice proves it: if the mirror changed the choice itself, the second
// row would turn back to CCW.
TEST_F(CircularDialog, MirroredLabelsMirrorTheRowOnly)
{
    frmProgMotCir* d = openDialog();
    ASSERT_NE(d, nullptr);
    // Calls the label's signal directly, which runs the connected slots without a mouse event.
    control<ClickLabel>(d, "LabDeg1(5)")->clicked();
    EXPECT_EQ(label(d, 5), "+Y");
    enterExample(d);
    messages.answer(MsgResult::Yes);
    click(d, "btnAdd");
    click(d, "btnAdd");
    auto* list = control<QListWidget>(d, "myList");
    // The title and the two moves.
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(1)->text().endsWith("Dir +X, +Y, CW."));
    EXPECT_TRUE(list->item(2)->text().endsWith("Dir +X, +Y, CW."));
    EXPECT_TRUE(list->item(2)->text().contains("sweep angle -90 deg"));
    EXPECT_TRUE(control<QRadioButton>(d, "dirOpt(0)")->isChecked());
}

// Choosing Y for the first axis empties the second, which held Y. Add must then refuse before
// anything is written, so not even the title reaches the list.
TEST_F(CircularDialog, AddNeedsTwoDifferentAxes)
{
    frmProgMotCir* d = openDialog();
    ASSERT_NE(d, nullptr);
    choose(d, "comboListX", "Y");
    EXPECT_TRUE(control<QComboBox>(d, "comboListY")->currentText().isEmpty());
    click(d, "btnAdd");
    EXPECT_EQ(messages.texts(), QStringList({"Please select two different axes for the circular move !!!"}));
    EXPECT_EQ(control<QListWidget>(d, "myList")->count(), 0);
    EXPECT_TRUE(rows().filter("Circular").isEmpty());
}

// A minus is kept in the start angle box and leaves the direction alone. Typed in the speed box it
// isn't entered but switches the direction away from counterclockwise.
TEST_F(CircularDialog, TypingRulesAndTheMinusKey)
{
    frmProgMotCir* d = openDialog();
    ASSERT_NE(d, nullptr);
    auto* ccw = control<QRadioButton>(d, "dirOpt(0)");
    type(d, "Text1(0)", "-");
    EXPECT_EQ(text(d, "Text1(0)"), "-");
    EXPECT_TRUE(ccw->isChecked());
    control<QLineEdit>(d, "Text1(2)")->setText("30");
    type(d, "Text1(2)", "-");
    EXPECT_EQ(text(d, "Text1(2)"), "30");
    EXPECT_FALSE(ccw->isChecked());

    // Text is cut at the first character that isn't accepted, not merely stripped of it: "1-2"
    // gives 1 and not 12, and a leading space leaves nothing. A name after @ is put in capitals.
    const std::pair<const char*, const char*> cases[] = {
        {"12a", "12"}, {"1-2", "1"}, {"@abc", "@ABC"}, {" 5", ""}, {"7\r\n", "7"}};
    for (const auto& [typed, kept] : cases) {
        control<QLineEdit>(d, "Text1(5)")->setText(typed);
        EXPECT_EQ(text(d, "Text1(5)"), kept) << typed;
    }
    messages.clear();
    // These two limits only warn: the message appears, but the value stays in the box.
    control<QLineEdit>(d, "Text1(0)")->setText("40000");
    control<QLineEdit>(d, "Text1(2)")->setText("-5");
    EXPECT_EQ(messages.texts(), QStringList({"Start angle reaches maximum 32000 degrees!",
                                             "Please enter positive value for speed!"}));
    EXPECT_EQ(text(d, "Text1(0)"), "40000");
    EXPECT_EQ(text(d, "Text1(2)"), "-5");
}

// The angle labels follow the axis signs: mirroring Y swaps 90 and 270, and mirroring X puts 180
// at label 0.
TEST_F(CircularDialog, PreviewFollowsTheSignLabelsAndTheAxes)
{
    frmProgMotCir* d = openDialog();
    ASSERT_NE(d, nullptr);
    settle();
    EXPECT_EQ(label(d, 2), "90");
    EXPECT_EQ(label(d, 3), "270");
    int shown = 0;
    // isVisibleTo() asks whether the ball would show along with the dialog, so the count doesn't
    // depend on the window being on screen.
    for (int i = 0; i < 4; ++i)
        shown += control<QWidget>(d, QString("picBall(%1)").arg(i))->isVisibleTo(d) ? 1 : 0;
    EXPECT_EQ(shown, 1);

    control<ClickLabel>(d, "LabDeg1(5)")->clicked();
    settle();
    EXPECT_EQ(label(d, 5), "+Y");
    EXPECT_EQ(label(d, 2), "270");
    EXPECT_EQ(label(d, 3), "90");
    control<ClickLabel>(d, "LabDeg1(4)")->clicked();
    settle();
    EXPECT_EQ(label(d, 4), "-X");
    EXPECT_EQ(label(d, 0), "180");

    type(d, "Text1(0)", "30");
    settle();
    EXPECT_EQ(text(d, "stangle"), "30");
    // The second axis gives way here too, although this time it is the one being changed.
    choose(d, "comboListY", "X");
    EXPECT_TRUE(control<QComboBox>(d, "comboListY")->currentText().isEmpty());
}

// Opens three differently written rows and presses DONE without a change; the list must stay the
// same to the letter.
TEST_F(CircularDialog, ReopenedRowsComeBackUnchanged)
{
    openProgram(3);
    const QString mirrored = "   ~ Radius 2 in, start at 0 deg, sweep angle -90 deg, speed 1 in/s, accel 0 in/s^2, "
                             "smoothness 12, Axis XY, continuous to next. Dir +X, +Y, CW.";
    const QString variable = "   ~ Radius @RAD in, start at 10 deg, sweep angle -@SWP deg, speed 2 in/s, decel 5 "
                             "in/s^2, smoothness 0, Axis XY, no trippoint. Dir +X, -Y, CW.";
    const QString plane = "   ~ Radius 1 in, start at 0 deg, sweep angle 45 deg, speed 1 in/s, smoothness 0, Axis ZX. "
                          "Dir +Z, -X, CCW.";
    const QStringList program{Row::MainHeader, CircularTitle, mirrored, variable, "#ZX Circular Move.", plane, Row::MainEnd};
    // None of the rows holds 77, so a default slipping in where a row has accel 0 or no accel at
    // all would change its text.
    AccelDefaults().DefaultAccel[0] = "77";
    setRows(program);
    for (int row : {2, 3, 5}) {
        reopen(row);
        frmProgMotCir* d = dialog();
        ASSERT_NE(d, nullptr) << row;
        EXPECT_EQ(d->windowTitle(), "2D Circular Motion - Modify");
        EXPECT_FALSE(control<QComboBox>(d, "comboListX")->isEnabled());
        // The rows that end their sequence are asked about the trippoint again.
        if (row != 2)
            messages.answer(row == 3 ? MsgResult::No : MsgResult::Yes);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(rows(), program) << row;
    }
    // Two questions for three rows: the first move is continuous to the next and isn't asked about
    // the trippoint.
    EXPECT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(recordAt(4).CmdText.left(12), "%VM ZX\r\nES 1");
    // Variables lose their @ in the code, and the scale is written out as a product, RAD*1000. The
    // sweep is an angle and stays unscaled. The answer No leaves the ending without AMS.
    EXPECT_TRUE(recordAt(1).CmdText.contains("CR RAD*1000,10,-SWP\r\nVE;BGS\r\n")) << recordAt(1).CmdText.toStdString();
}

// Covers a move continued from the last vector move, whose title has a dash after the axes. Its
// code starts with NO VM, has no ES line, and gives the speed on the CR line itself as < 1000,
// from 1 in/s * 1000.
TEST_F(CircularDialog, ViewCodeShowsTheRebuiltCodeAndChangesNothing)
{
    openProgram(2);
    const QString continued = "   ~ Radius 2 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, Axis XY, continuous "
                              "from last 2D vector move. Dir +X, -Y, CCW.";
    const QStringList program{Row::MainHeader, "#XY- Circular Move.", continued, Row::MainEnd};
    setRows(program);
    EXPECT_EQ(recordAt(1).CmdText, "%NO VM XY\r\n\\CR 2000,0,90 < 1000\r\nVE;BGS;AMS\r\n");
    viewCode(2);
    settle();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
    EXPECT_TRUE(shownCode().startsWith("NO VM XY\n")) << shownCode().toStdString();
    EXPECT_FALSE(shownCode().contains("ES ")) << shownCode().toStdString();
}
