// The wait-for-condition dialog on the program window: DONE's rows and code
// for each type, its refusals, the input list, reopening and View Code.
#include "support/window/DialogTest.h"

#include "core/state/AppState.h"
#include "instructions/flow/dialogs/frmProgFlowTpt.h"
#include "instructions/state/ExtendedIo.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

// The trippoint dialog is driven from the palette or from an existing row, and the rows, the
// controller code and the messages it leaves are compared. Most tests open a four-axis program
// with known scales first, because the expected codes are distances multiplied by those scales.
// The dialog is looked up afresh by name after each opening, and a null result is how the tests
// see that it has closed. Table-driven tests hold small fill functions that set the controls just
// before DONE is clicked.
class WaitDialog : public DialogTest {
protected:
    frmProgFlowTpt* dialog() const { return FindWidget<frmProgFlowTpt>("frmProgFlowTpt"); }
    // Four axes, CntlrScale X 1000, Y 500, Z 4000, inch units.
    void openFourAxes()
    {
        openProgram(4);
        // Neighbouring axes differ in scale, so a code computed with the wrong one shows up: 3 in
        // on Y must give 1500, where X would give 3000.
        const float scales[] = {1000, 500, 4000, 1000};
        for (int axis = 0; axis < 4; ++axis) {
            AxisSetup().CntlrScale[axis] = scales[axis];
            AxisSetup().AxisUnitCode[axis] = 0;
        }
        setRows({Row::MainHeader, Row::MainEnd});
    }
    frmProgFlowTpt* openDialog()
    {
        // The base class is named outright to reach its own choosePalette. The result is null if
        // no dialog came up, so callers assert on it before use.
        WindowTest::choosePalette(4, " Wait For Condition");
        return dialog();
    }
    static void setValue(QWidget* d, const QString& box, const QString& text)
    {
        control<QLineEdit>(d, box)->setText(text);
    }
    static void tick(QWidget* d, const QString& box) { control<QCheckBox>(d, box)->setChecked(true); }
    // Drops the first and last rows, taken to be the main header and the main end. With three
    // rows, mid(1, 1) leaves the one statement row between them.
    QStringList statementRows() const { return rows().mid(1, rows().size() - 2); }
};

}  // namespace

TEST_F(WaitDialog, DoneAndTheRebuildGiveEachForm)
{
    using Fill = std::function<void(frmProgFlowTpt*)>;
    // rows may hold two entries for one statement, because speed and clock waits put a title row
    // above a detail row.
    struct Case {
        const char* what;
        Fill fill;
        QStringList rows;
        const char* code;
    };
    const Case cases[] = {
        {"reverse",
         [](frmProgFlowTpt* d) {
             d->btnAbs_Click();
             click(d, "absOpt(1)");
             click(d, "axisOpt(1)");
             // 3 in on Y at 500 per inch gives MRY=1500.
             setValue(d, "txtValue(1)", "3");
         },
         {"#Hold execution until reverse motion to axis Y position passes 3 in."}, "%MRY=1500\r\n"},
        {"relative distance",
         [](frmProgFlowTpt* d) {
             d->btnIncr_Click();
             // The sign is kept through the scaling: -2.5 times 1000 gives ADX=-2500.
             setValue(d, "txtValue(0)", "-2.5");
         },
         {"#Hold execution until relative distance, -2.5 in, of axis X has reached."}, "%ADX=-2500\r\n"},
        {"from last",
         [](frmProgFlowTpt* d) {
             d->btnIncr_Click();
             click(d, "incrOpt(1)");
             click(d, "axisOpt(2)");
             // A variable has no value yet when the code is made, so the scale goes into the code
             // as a product, D*4000.
             setValue(d, "txtValue(2)", "@D");
         },
         {"#Hold execution until distance, @D in, of axis Z from last distance trippoint has reached."},
         "%ARZ=D*4000\r\n"},
        {"vector distance",
         [](frmProgFlowTpt* d) {
             d->btnIncr_Click();
             click(d, "incrOpt(2)");
             // Box 4 belongs to the vector. The factor here is 500 per inch, so 2 in gives AV
             // 1000, and 2.5 in/s in the next case gives VS 1250.
             setValue(d, "txtValue(4)", "2");
         },
         {"#Hold execution until relative vector distance, 2 in has reached."}, "%AV 1000\r\n"},
        {"vector speed",
         [](frmProgFlowTpt* d) {
             click(d, "tripOpt(1)");
             d->veclbl_Click();
             setValue(d, "txtValue(4)", "2.5");
         },
         {"#At speed.", "   ~ Hold execution until vector speed reaches 2.5 in/s."}, "%VS 1250\r\n\\AS S\r\n"},
        {"clock",
         [](frmProgFlowTpt* d) {
             click(d, "tripOpt(2)");
             setValue(d, "txtTime(0)", "20");
             // Both times go into one statement with two commands, the reference first and the
             // wait after it. The second command starts with a backslash instead of a percent
             // sign.
             setValue(d, "txtTime(1)", "500");
         },
         {"#At time - reference time is 20 ms.", "   ~ Wait 500 ms after reference time."}, "%AT 20\r\n\\AT 500\r\n"},
        {"motion",
         [](frmProgFlowTpt* d) {
             click(d, "tripOpt(3)");
             // Check box 4 stands for the S sequence, following the boxes for the axes.
             tick(d, "axisChk(4)");
         },
         {"#Wait until motion of S sequence is completed."}, "%AM S\r\n"},
        {"in position",
         [](frmProgFlowTpt* d) {
             click(d, "tripOpt(3)");
             click(d, "motOpt(1)");
             tick(d, "axisChk(2)");
         },
         {"#Wait until motion of Z axis is completed and the encoder reaches or passes the specified position."},
         "%MC Z\r\n"},
        {"input",
         [](frmProgFlowTpt* d) {
             click(d, "tripOpt(4)");
             control<QComboBox>(d, "inList")->setEditText("#50");
             control<QComboBox>(d, "inStatus")->setCurrentIndex(1);
         },
         {"#Wait until input port #50 goes HIGH."}, "%AI 50\r\n"},
    };
    openFourAxes();
    for (const Case& c : cases) {
        // The program is emptied for each case, so that statementRows holds this case's rows and
        // nothing from the one before.
        setRows({Row::MainHeader, Row::MainEnd});
        frmProgFlowTpt* d = openDialog();
        ASSERT_NE(d, nullptr) << c.what;
        c.fill(d);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(dialog(), nullptr) << c.what;
        EXPECT_EQ(statementRows(), c.rows) << c.what;
        const ProgStatement done = recordAt(1);
        EXPECT_EQ(done.CmdText, c.code) << c.what;
        // Going back to edit mode rebuilds the records from the rows. Both the text, with its rows
        // joined without a separator, and the code must match what DONE produced.
        window->model().seleEdit();
        EXPECT_EQ(recordAt(1).StmtText, c.rows.join(QString())) << c.what;
        EXPECT_EQ(recordAt(1).CmdText, c.code) << c.what;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WaitDialog, Refusals)
{
    using Fill = std::function<void(frmProgFlowTpt*)>;
    struct Case {
        Fill fill;
        const char* message;
    };
    // The first case fills in nothing: a distance wait needs the absolute or relative button
    // pressed before DONE accepts it.
    const Case cases[] = {
        {[](frmProgFlowTpt*) {}, "Please select absolute or relative distance trippoint !!!"},
        {[](frmProgFlowTpt* d) { click(d, "tripOpt(3)"); }, "Please select axis first !!!"},
        {[](frmProgFlowTpt* d) {
             click(d, "tripOpt(4)");
             control<QComboBox>(d, "inList")->setEditText("#5");
         },
         "Please select input port logic level !!!"},
        {[](frmProgFlowTpt* d) {
             click(d, "tripOpt(4)");
             // Port 30 is refused with the extended I/O as it stands, although port 50 is accepted
             // in the test above. A level is chosen so that the port is the one thing missing.
             control<QComboBox>(d, "inList")->setEditText("#30");
             control<QComboBox>(d, "inStatus")->setCurrentIndex(0);
         },
         "Please select input port !!!"},
        {[](frmProgFlowTpt* d) {
             click(d, "tripOpt(1)");
             setValue(d, "txtValue(0)", "");
         },
         "Please enter a number or @ and a variable name !!!"},
        {[](frmProgFlowTpt* d) {
             d->btnAbs_Click();
             // An at sign needs a variable name after it, so a lone one is refused just like an
             // empty box.
             setValue(d, "txtValue(0)", "@");
         },
         "Please enter a number or @ and a variable name !!!"},
        {[](frmProgFlowTpt* d) {
             d->btnAbs_Click();
             // A blank between digits is refused; the text is not cut at the blank and read as 1.
             setValue(d, "txtValue(0)", "1 0");
         },
         "Please enter a number or @ and a variable name !!!"},
        {[](frmProgFlowTpt* d) {
             click(d, "tripOpt(2)");
             // Distances take a variable but clock times do not, so @T counts as out of range. So
             // does 1.5 in the next case, which is not a whole number.
             setValue(d, "txtTime(0)", "@T");
         },
         "Wait time out of range !!!"},
        {[](frmProgFlowTpt* d) {
             click(d, "tripOpt(2)");
             setValue(d, "txtTime(1)", "1.5");
         },
         "Wait time out of range !!!"},
    };
    openFourAxes();
    for (const Case& c : cases) {
        messages.clear();
        frmProgFlowTpt* d = openDialog();
        ASSERT_NE(d, nullptr);
        c.fill(d);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(messages.texts(), QStringList({c.message}));
        // value(0) yields a default entry when the list is empty, so a missing message fails the
        // comparison instead of crashing the run.
        EXPECT_EQ(messages.shown().value(0).title, "Trippoint Control - Message");
        EXPECT_EQ(dialog(), d) << c.message;
        EXPECT_EQ(statementRows(), QStringList()) << c.message;
        // The refused dialog is still open and has to go before the next case looks one up by the
        // same name.
        d->close();
        settle();
    }

    messages.clear();
    frmProgFlowTpt* d = openDialog();
    click(d, "tripOpt(2)");
    // The minus sign is dealt with during typing, before DONE: a message appears and 5 remains in
    // the box.
    type(d, "txtTime(0)", "-5");
    EXPECT_EQ(messages.texts(), QStringList({"Please enter positive value!!!"}));
    EXPECT_EQ(text(d, "txtTime(0)"), "5");
    click(d, "tripOpt(0)");
    d->btnAbs_Click();
    checkVariableNameCut(d, "txtValue(0)");
}

TEST_F(WaitDialog, InputListFollowsTheExtendedIo)
{
    openFourAxes();
    frmProgFlowTpt* d = openDialog();
    click(d, "tripOpt(4)");
    auto* inputs = control<QComboBox>(d, "inList");
    inputs->showPopup();
    EXPECT_EQ(inputs->count(), 56);
    inputs->hidePopup();
    // The list is checked on opening the popup again, after these settings have changed. Entries
    // rise from 56 to 80: index 8 is #25 and index 79 is #96, which makes 72 ports after the first
    // eight.
    ExtendedIo().ExtIOEnabled = -1;
    ExtendedIo().ExtIOBankDir1 = 2;
    ExtendedIo().ExtIOBankDir2 = 2;
    ExtendedIo().ExtIOBankDir3 = 2;
    inputs->showPopup();
    EXPECT_EQ(inputs->count(), 80);
    EXPECT_EQ(inputs->itemText(8), "#25");
    EXPECT_EQ(inputs->itemText(79), "#96");
    inputs->hidePopup();
    // The extended I/O state is shared beyond this test, so it is put back to its defaults. The
    // checks above are EXPECTs, which do not return early, so a failed one still reaches this
    // line.
    ExtendedIo() = ExtendedIoState();
}

TEST_F(WaitDialog, ReopenedWaitIsItsWholeStatement)
{
    openFourAxes();
    const QString clockTitle = "#At time - reference time is 20 ms.";
    const QString clockWait = "   ~ Wait 500 ms after reference time.";
    const QString speedTitle = "#At speed.";
    const QString speedRow = "   ~ Hold execution until speed of axis Z reaches 2 in/s.";
    const QString motion = "#Wait until motion of XS sequence is completed.";
    setRows({Row::MainHeader, clockTitle, clockWait, speedTitle, speedRow, motion, Row::MainEnd});

    // Either row of a two-row statement must open the dialog with both times, not just the one
    // written in that row.
    for (int row : {1, 2}) {
        reopen(row);
        ASSERT_NE(dialog(), nullptr) << row;
        EXPECT_EQ(text(dialog(), "txtTime(0)"), "20") << row;
        EXPECT_EQ(text(dialog(), "txtTime(1)"), "500") << row;
        dialog()->close();
        settle();
    }
    reopen(1);
    setValue(dialog(), "txtTime(0)", "30");
    click(dialog(), "btnDone");
    settle();
    // Only the reference time was changed, yet both rows are written again, and the second must
    // come out the same.
    EXPECT_EQ(rows().mid(1, 2), QStringList({"#At time - reference time is 30 ms.", clockWait}));

    reopen(3);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(control<QRadioButton>(dialog(), "axisOpt(2)")->isChecked());
    EXPECT_EQ(text(dialog(), "txtValue(2)"), "2");
    // The statement changes from a two-row speed wait to a one-row position wait. The motion row
    // therefore moves up from row 5 to row 4, where the next step reopens it.
    click(dialog(), "tripOpt(0)");
    dialog()->btnAbs_Click();
    setValue(dialog(), "txtValue(2)", "7");
    click(dialog(), "btnDone");
    settle();
    EXPECT_EQ(rows().mid(3, 2),
              QStringList({"#Hold execution until absolute position of axis Z passes 7 in.", motion}));

    reopen(4);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(control<QCheckBox>(dialog(), "axisChk(0)")->isChecked());
    EXPECT_TRUE(control<QCheckBox>(dialog(), "axisChk(4)")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(dialog(), "axisChk(1)")->isChecked());
    click(dialog(), "btnDone");
    settle();
    EXPECT_EQ(rows().value(4), motion);
    EXPECT_EQ(recordAt(4).CmdText, "%AM XS\r\n");

    const QStringList before = rows();
    // Row 2 is the detail row of the clock wait, yet the code of the whole statement is shown. The
    // leading percent sign and backslash are left out, and no dialog may open.
    viewCode(2);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(shownCode(), "AT 30\nAT 500");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WaitDialog, EveryFormReopenedAndDoneUnchangedGivesItsRowsBack)
{
    openFourAxes();
    // A reference time of 0 stands alone without a detail row, while the two speed waits take two
    // rows each.
    const QStringList program{
        Row::MainHeader,
        "#Hold execution until forward motion to axis X position passes 10 in.",
        "#Hold execution until absolute position of axis Z passes @P in.",
        "#Hold execution until relative distance, -2.5 in, of axis X has reached.",
        "#Hold execution until distance, @D in, of axis Z from last distance trippoint has reached.",
        "#Hold execution until relative vector distance, 2 in has reached.",
        "#At speed.",
        "   ~ Hold execution until vector speed reaches 2.5 in/s.",
        "#At speed.",
        "   ~ Hold execution until speed of axis Y reaches -1.5 in/s.",
        "#At time - reference time is 0 ms.",
        "#Wait until motion of XY axes is completed and the encoder reaches or passes the specified position.",
        "#Wait until input port #5 goes LOW.",
        Row::MainEnd,
    };
    setRows(program);
    // The loop covers rows 1 to 12, leaving out the header and the end, so both rows of each speed
    // wait are reopened. Comparing the whole program each time catches a lost or doubled row as
    // well as a changed one.
    for (int row = 1; row + 1 < int(program.size()); ++row) {
        reopen(row);
        ASSERT_NE(dialog(), nullptr) << row;
        click(dialog(), "btnDone");
        settle();
        EXPECT_EQ(dialog(), nullptr) << row;
        EXPECT_EQ(rows(), program) << row;
    }
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(WaitDialog, EachTypeLeavesItsControls)
{
    struct Case {
        const char* type;
        bool absoluteButton;
        bool axisOption;
        bool axisCheck;
        bool vectorLabel;
        const char* vectorCaption;
        const char* unit;
        const char* frame;  // the one of frMot, frInp, frClk enabled, or ""
    };
    // One dialog goes through these types in this order, so each click starts from the state the
    // previous one left. The speed caption is still expected for the last three types, where the
    // vector label is disabled.
    const Case cases[] = {
        {"tripOpt(0)", true, true, false, false, " Vector  distance", "in", ""},
        {"tripOpt(1)", false, true, false, true, " Vector  speed", "in/s", ""},
        {"tripOpt(2)", false, false, false, false, " Vector  speed", "", "frClk"},
        {"tripOpt(3)", false, false, true, false, " Vector  speed", "", "frMot"},
        {"tripOpt(4)", false, false, false, false, " Vector  speed", "", "frInp"},
    };
    openFourAxes();
    frmProgFlowTpt* d = openDialog();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        click(d, c.type);
        EXPECT_EQ(control<QWidget>(d, "btnAbs")->isVisible(), c.absoluteButton) << c.type;
        // An axis option may be hidden or merely disabled, and either one counts as not being
        // offered.
        EXPECT_EQ(control<QWidget>(d, "axisOpt(1)")->isEnabled() && control<QWidget>(d, "axisOpt(1)")->isVisible(),
                  c.axisOption)
            << c.type;
        EXPECT_EQ(control<QWidget>(d, "axisChk(1)")->isVisible(), c.axisCheck) << c.type;
        EXPECT_EQ(control<QWidget>(d, "axisChk(4)")->isVisible(), c.axisCheck) << c.type;
        EXPECT_EQ(control<QWidget>(d, "Line2")->isVisible(), c.axisCheck) << c.type;
        EXPECT_EQ(control<QWidget>(d, "vecLbl")->isEnabled(), c.vectorLabel) << c.type;
        EXPECT_EQ(text(d, "vecLbl"), c.vectorCaption) << c.type;
        EXPECT_EQ(text(d, "unitLbl(1)"), c.unit) << c.type;
        // QLatin1String compares the characters, where comparing the char pointers would compare
        // addresses. An empty frame name matches none, so all three frames must then be disabled.
        for (const char* frame : {"frMot", "frInp", "frClk"})
            EXPECT_EQ(control<QWidget>(d, frame)->isEnabled(), QLatin1String(frame) == QLatin1String(c.frame))
                << c.type << frame;
    }
    EXPECT_EQ(d->tripType(), 4);
    // Mode 0 means that neither the absolute nor the relative button has been pressed. Passing
    // through the types does not change it.
    EXPECT_EQ(d->distMode(), 0);
    click(d, "tripOpt(0)");
    d->btnIncr_Click();
    EXPECT_EQ(d->distMode(), 2);
    EXPECT_TRUE(control<QWidget>(d, "incrOpt(2)")->isEnabled());
    EXPECT_TRUE(control<QWidget>(d, "Line3")->isVisible());
    EXPECT_FALSE(control<QWidget>(d, "absOpt(0)")->isEnabled());
    // Choosing vector distance moves the entry from the axis box to box 4, and the axis box must
    // stop taking input.
    click(d, "incrOpt(2)");
    EXPECT_TRUE(control<QWidget>(d, "txtValue(4)")->isEnabled());
    EXPECT_FALSE(control<QWidget>(d, "txtValue(0)")->isEnabled());
}

TEST_F(WaitDialog, OneAxisOffersNoVectorTrippoint)
{
    // A vector needs more than one axis. No scales are set because this test never reaches DONE.
    openProgram(1);
    setRows({Row::MainHeader, Row::MainEnd});
    frmProgFlowTpt* d = openDialog();
    ASSERT_NE(d, nullptr);
    d->btnIncr_Click();
    EXPECT_FALSE(control<QWidget>(d, "incrOpt(2)")->isEnabled());
    click(d, "tripOpt(1)");
    EXPECT_FALSE(control<QWidget>(d, "vecLbl")->isEnabled());
    EXPECT_FALSE(control<QWidget>(d, "axisOpt(1)")->isEnabled());
}
