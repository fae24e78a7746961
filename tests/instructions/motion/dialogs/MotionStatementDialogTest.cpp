// The one-row motion dialogs (begin, stop, abort, incremental position,
// disable gearing): DONE's row and code, the rebuild of the row, reopening,
// View Code and the commented-out form.
#include "DialogFixture.h"

#include "core/state/AppState.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <vector>

namespace {

// The tests find a dialog by its form name, and the look-up gives null once the dialog has closed,
// so the same helper proves both opening and closing.
class MotionStatementDialog : public VectorDialogTest {
protected:
    void openFourAxes() { openProgram(4); }
    static QWidget* dialogNamed(const QString& form) { return FindWidget<QWidget>(form); }
    // Looks the control up as QAbstractButton so that one helper can read the axisChk boxes and
    // the endOpt choices alike.
    static bool ticked(QWidget* d, const QString& box) { return control<QAbstractButton>(d, box)->isChecked(); }
    // The program without its statement rows: the rows a DONE adds stand
    // before "#End of Main Program".
    int endRow() const { return int(rows().indexOf(Row::MainEnd)); }
};

// One trip through a dialog: entry and form lead to it, fill sets its controls, and row, code and
// kind are what DONE must leave behind. The answers are queued twice, for the first DONE and for
// the DONE after reopening, so they must suit both.
struct DoneCase {
    const char* entry;
    const char* form;
    std::function<void(QWidget*)> fill;
    QList<MsgResult> answers;
    const char* row;
    const char* code;
    qint16 kind;
};

}  // namespace

TEST_F(MotionStatementDialog, DoneWritesTheRowAndTheRebuildGivesTheSameCode)
{
    // The names are copied into a vector because the returned function runs later, in the loop,
    // when the array behind the initializer_list is gone. The string literals themselves live as
    // long as the program.
    const auto clicks = [](std::initializer_list<const char*> list) {
        return [names = std::vector<const char*>(list)](QWidget* d) {
            for (const char* name : names)
                click(d, name);
        };
    };
    // Boxes 0 to 3 stand for X, Y, Z and W, 4 for the coordinated sequence (S in the code) and 5
    // for all axes. Ticking 5 after 0 drops X, so the code names no axis. With 4 alone the axis
    // list is empty, which leaves two blanks in the row. Yes to the stop question adds the AM
    // part; No puts "no trippoint" in the row instead. Gearing marks its axes by position, so Y
    // and W give ",0,,0".
    const DoneCase cases[] = {
        {" Begin Motion", "frmProgMotBG", clicks({"axisChk(2)", "axisChk(3)"}), {}, "#Begin motion - ZW.",
         "%BG ZW\r\n", 210},
        {" Begin Motion", "frmProgMotBG", clicks({"axisChk(4)"}), {}, "#Begin motion -  and coordinated sequence.",
         "%BGS\r\n", 210},
        {" Begin Motion", "frmProgMotBG", clicks({"axisChk(0)", "axisChk(5)"}), {}, "#Begin all motion.",
         "%BG \r\n", 210},
        {" Stop Motion", "frmProgMotST", clicks({"axisChk(1)", "axisChk(4)"}), {MsgResult::No},
         "#Stop motion - Y and coordinated sequence no trippoint.", "%ST YS\r\n", 209},
        {" Stop Motion", "frmProgMotST", clicks({"axisChk(0)", "axisChk(2)"}), {MsgResult::Yes},
         "#Stop motion - XZ.", "%ST XZ; AM XZ\r\n", 209},
        {" Stop Motion", "frmProgMotST", clicks({"axisChk(5)"}), {}, "#Stop all motion.", "%ST \r\n", 209},
        {" Abort Motion", "frmProgMotAB", clicks({}), {}, "#Abort Motion And Program.", "%AB\r\n", 201},
        {" Abort Motion", "frmProgMotAB", clicks({"endOpt(1)"}), {}, "#Abort Motion Without Aborting Program.",
         "%AB 1\r\n", 201},
        {" Disable Elect. Gearing", "frmProgMotDisGR", clicks({"axisChk(1)", "axisChk(3)"}), {},
         "#Disable Electronic Gearing - YW(,0,,0).", "\\GR ,0,,0\r\n", 213},
        {" Disable Elect. Gearing", "frmProgMotDisGR", clicks({}), {}, "#Disable Electronic Gearing - ().",
         "\\GR \r\n", 213},
        {" Incremental Position", "frmProgMotIP",
         [](QWidget* d) {
             // An axis has to be chosen before its distance is typed, because the box is disabled
             // until then. "abc" stays in the row as typed but counts as 0 in the code.
             click(d, "axisOpt(0)");
             click(d, "axisOpt(1)");
             type(d, "txtER(0)", "abc");
             type(d, "txtER(1)", "2.5");
         },
         {}, "#Incremental Position, X(abc in), Y(2.5 ft).", "%IP 0,30\r\n", 212},
        {" Incremental Position", "frmProgMotIP", clicks({}), {}, "#Incremental Position.", "%IP \r\n", 212},
    };
    openFourAxes();
    // Unit code 1 makes Y read in ft, and the scale of 12 turns its 2.5 into the 30 of the IP
    // code.
    AxisSetup().AxisUnitCode[1] = 1;
    AxisSetup().CntlrScale[1] = 12;
    for (const DoneCase& c : cases) {
        SCOPED_TRACE(c.row);
        messages.clear();
        choosePalette(c.entry);
        QWidget* d = dialogNamed(c.form);
        ASSERT_NE(d, nullptr);
        // Queued ahead of the click, since the question comes up while DONE is being handled.
        for (MsgResult answer : c.answers)
            messages.answer(answer);
        c.fill(d);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(dialogNamed(c.form), nullptr);
        // Rows of earlier cases stay in the list, so this look-up relies on the row texts in the
        // table differing from one another. A new case with a repeated text would find the older
        // row.
        const int at = int(rows().indexOf(c.row));
        ASSERT_GE(at, 0) << rows().join('|').toStdString();
        // An appended row is counted, not rebuilt: its record is the last one.
        const ProgStatement& added = Prog().ProgStatements.at(std::size_t(Prog().StatementCount - 1));
        EXPECT_EQ(added.StmtText, c.row);
        EXPECT_EQ(added.CmdText, c.code);
        EXPECT_EQ(added.InstType, c.kind);
        // Makes the records again from the row texts. From here on the record is looked up by its
        // list row, and it must hold the same code as the one DONE appended.
        window->model().seleEdit();
        EXPECT_EQ(recordAt(at).CmdText, c.code);
        EXPECT_EQ(recordAt(at).InstType, c.kind);
        EXPECT_EQ(recordAt(at).NumLines, 1);

        // DONE without a change by the user has to give back the same row and code, which works
        // only if the dialog can read its own row text back into its controls.
        reopen(at);
        d = dialogNamed(c.form);
        ASSERT_NE(d, nullptr);
        for (MsgResult answer : c.answers)
            messages.answer(answer);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(rows().value(at), c.row);
        EXPECT_EQ(recordAt(at).CmdText, c.code);
    }
}

TEST_F(MotionStatementDialog, BeginRefusesAStatementWithoutAxes)
{
    openFourAxes();
    choosePalette(" Begin Motion");
    QWidget* d = dialogNamed("frmProgMotBG");
    ASSERT_NE(d, nullptr);
    const QStringList before = rows();
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList({"Please select axis/axes to begin motion !!!"}));
    EXPECT_EQ(messages.shown().value(0).title, "Begin Motion - Message");
    // Comparing with d shows that the same dialog is still open, not that a new one has taken its
    // place.
    EXPECT_EQ(dialogNamed("frmProgMotBG"), d);
    EXPECT_EQ(rows(), before);
}

TEST_F(MotionStatementDialog, AllAxesAndTheSingleChoicesExcludeEachOther)
{
    openFourAxes();
    for (const char* form : {"frmProgMotBG", "frmProgMotST"}) {
        SCOPED_TRACE(form);
        choosePalette(QString(form) == "frmProgMotBG" ? " Begin Motion" : " Stop Motion");
        QWidget* d = dialogNamed(form);
        ASSERT_NE(d, nullptr);
        // An axis and the sequence are ticked first so that box 5 has both kinds of single choice
        // to clear. The later click on axisChk(3) checks the opposite direction.
        click(d, "axisChk(0)");
        click(d, "axisChk(4)");
        click(d, "axisChk(5)");
        EXPECT_FALSE(ticked(d, "axisChk(0)"));
        EXPECT_FALSE(ticked(d, "axisChk(4)"));
        EXPECT_TRUE(ticked(d, "axisChk(5)"));
        click(d, "axisChk(3)");
        EXPECT_FALSE(ticked(d, "axisChk(5)"));
        EXPECT_TRUE(ticked(d, "axisChk(3)"));
        click(d, "btnCancel");
        settle();
    }
}

TEST_F(MotionStatementDialog, AOneAxisControllerOffersAxisXAndAllAxesOnly)
{
    openProgram(1);
    choosePalette(" Stop Motion");
    QWidget* d = dialogNamed("frmProgMotST");
    ASSERT_NE(d, nullptr);
    // The comparison is exact: the blank at the end belongs to the caption.
    EXPECT_EQ(text(d, "axisChk(5)"), "Stop Program and All Axes ");
    EXPECT_TRUE(control<QCheckBox>(d, "axisChk(0)")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "axisChk(5)")->isEnabled());
    // Box 4 is in the list because the coordinated sequence is not offered with one axis either.
    for (const char* off : {"axisChk(1)", "axisChk(2)", "axisChk(3)", "axisChk(4)"})
        EXPECT_FALSE(control<QCheckBox>(d, off)->isEnabled()) << off;
    EXPECT_FALSE(control<QLabel>(d, "Label1")->isEnabled());
}

TEST_F(MotionStatementDialog, ViewCodeOfAStopAsksNothingAndLeavesTheList)
{
    openFourAxes();
    const QStringList program = {Row::MainHeader, "#Stop motion - Y and coordinated sequence no trippoint.",
                                 "#Stop motion - XY.", Row::MainEnd};
    setRows(program);
    // The row text settles the trippoint here, in place of the question: the row ending in "no
    // trippoint" gives the stop alone, the other one gets its AM part. The code is shown without
    // the leading "%" and the line end that the record holds.
    for (const auto& [row, shown] : {std::pair{1, "ST YS"}, std::pair{2, "ST XY; AM XY"}}) {
        messages.clear();
        viewCode(row);
        settle();
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(shownCode(), shown);
        EXPECT_EQ(rows(), program);
        EXPECT_EQ(dialogNamed("frmProgMotST"), nullptr);
    }
    // Modify still asks.
    reopen(1);
    QWidget* d = dialogNamed("frmProgMotST");
    ASSERT_NE(d, nullptr);
    // Yes overrides the ending the row came with: "no trippoint" leaves the row and AM enters the
    // code. The stop then names Y and S, while AM names S alone.
    messages.answer(MsgResult::Yes);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList({"Add {After Move} trippoint to the end of single axis move ?"}));
    EXPECT_EQ(rows().value(1), "#Stop motion - Y and coordinated sequence.");
    EXPECT_EQ(recordAt(1).CmdText, "%ST YS; AM S\r\n");
}

TEST_F(MotionStatementDialog, ACommentedOutStatementStaysCommentedOut)
{
    openFourAxes();
    const QStringList program = {Row::MainHeader, "#/Begin motion - ZW.", "#/Begin all motion.",
                                 "#/Incremental Position, Y(2 in).", "#/Disable Electronic Gearing - X(0).",
                                 "#/Abort Motion Without Aborting Program.", "#/Stop all motion.", Row::MainEnd};
    setRows(program);
    // The box is one that the dialog must tick from the row text; for "ZW" it is box 2, which is
    // Z. Finding it ticked shows that the "/" after the "#" does not disturb the reading.
    const struct {
        int row;
        const char* form;
        const char* box;
    } cases[] = {{1, "frmProgMotBG", "axisChk(2)"}, {2, "frmProgMotBG", "axisChk(5)"},
                 {4, "frmProgMotDisGR", "axisChk(0)"},
                 {5, "frmProgMotAB", "endOpt(1)"},  {6, "frmProgMotST", "axisChk(5)"}};
    // Row 3 has no entry in the table, so its empty code is checked here.
    EXPECT_EQ(recordAt(3).CmdText, "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(recordAt(c.row).CmdText, "");
        reopen(c.row);
        QWidget* d = dialogNamed(c.form);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(ticked(d, c.box));
        click(d, "btnDone");
        settle();
        // The whole list is compared, so a lost "/" and a change to a neighbouring row would both
        // fail.
        EXPECT_EQ(rows(), program);
        EXPECT_EQ(recordAt(c.row).CmdText, "");
    }
}

TEST_F(MotionStatementDialog, IncrementalDistancesReplaceTheZeroAndKeepTheGroupsApart)
{
    openFourAxes();
    AxisSetup().AxisUnitCode[2] = 2;
    choosePalette(" Incremental Position");
    QWidget* d = dialogNamed("frmProgMotIP");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtER(2)"), "0");
    EXPECT_EQ(text(d, "Label1(2)"), "mm");
    EXPECT_FALSE(control<QLineEdit>(d, "txtER(2)")->isEnabled());
    click(d, "axisOpt(2)");
    EXPECT_TRUE(control<QLineEdit>(d, "txtER(2)")->isEnabled());
    // The first key replaces the "0". Brackets and commas are dropped: the row text sets its axis
    // groups apart with them, as in "X(abc in), Y(2.5 ft)", and inside a value they would blur
    // where a group ends.
    type(d, "txtER(2)", "-2(x),1");
    EXPECT_EQ(text(d, "txtER(2)"), "-2x1");
    control<QLineEdit>(d, "txtER(2)")->setText("-2");
    click(d, "btnDone");
    settle();
    EXPECT_GE(rows().indexOf("#Incremental Position, Z(-2 mm)."), 0);
    // The two commas hold the places of X and Y. Going from -2 to -2000 takes a factor of 1000
    // that this test does not set itself, so it depends on the set-up it starts from.
    EXPECT_EQ(Prog().ProgStatements.at(std::size_t(Prog().StatementCount - 1)).CmdText, "%IP ,,-2000\r\n");
}
