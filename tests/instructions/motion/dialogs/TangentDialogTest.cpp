// The tangent motion dialog: DONE's rows and code, the scale rules, HELP,
// reopening and View Code.
#include "DialogFixture.h"

#include "core/help/Help.h"
#include "core/state/AppState.h"
#include "core/help/HelpViewer.h"
#include "instructions/motion/dialogs/frmProgMotTN.h"
#include "setup/AxisSetup.h"
#include "support/SourceHelpFile.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the tangent motion dialog as a user would: a palette choice or a reopened row opens it,
// typed text and clicks fill it, and the program's rows, records, shown code and messages are then
// compared. The fixture holds the common steps, with four axes in mm and one worked example that
// several tests reuse as a finished row. Opening the program comes first in each test, since the
// unit codes and rows are set on top of it. After a click that closes the dialog, settle() runs
// before its absence is checked.
const QString TangentTitle = QStringLiteral("#Tangent Motion.");
const QString ExampleRow = QStringLiteral(
    "   ~ Radius 20 mm, start at 0 deg, sweep angle -90 deg, speed 10 mm/s, accel 100 mm/s^2, decel 100 mm/s^2, "
    "smoothness 0, TNScale 36000, TNOffset 0.");

class TangentDialog : public VectorDialogTest {
protected:
    frmProgMotTN* dialog() const { return FindWidget<frmProgMotTN>("frmProgMotTN"); }
    // Returns null when the palette choice opened nothing, so callers assert the pointer before
    // they type into it.
    frmProgMotTN* openDialog()
    {
        openProgram(3);
        // Code 2 is mm. It is set on all four axes before the dialog opens, so that its unit
        // captions and the finished row agree with ExampleRow.
        for (int axis = 0; axis < 4; ++axis)
            AxisSetup().AxisUnitCode[axis] = 2;
        choosePalette(" Tangent Motion");
        return dialog();
    }
    // Fills in only part of ExampleRow: the start angle, smoothness and TNOffset are left alone,
    // so the zeros in the finished row also check the dialog's starting values.
    void enterExample(frmProgMotTN* d)
    {
        type(d, "Text1(5)", "20");
        type(d, "Text1(1)", "90");
        // The sweep is typed as a plain 90; this option supplies the sign, which gives the -90 in
        // the row and in CR.
        click(d, "dirOpt(1)");
        type(d, "Text1(2)", "10");
        type(d, "Text1(3)", "100");
        type(d, "Text1(4)", "100");
        type(d, "txtTNScale", "36000");
    }
};

}  // namespace

TEST_F(TangentDialog, DoneAddsBothRowsAndTheCode)
{
    frmProgMotTN* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "motUnit(3)"), "mm");
    EXPECT_EQ(text(d, "motUnit(1)"), "mm/s^2");
    enterExample(d);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    const int title = int(rows().indexOf(TangentTitle));
    // indexOf gives -1 for a missing title, and title + 1 would then point at row 0, so the test
    // stops here first.
    ASSERT_GE(title, 0);
    EXPECT_EQ(rows().value(title + 1), ExampleRow);
    // Lengths go out at 1000 counts per mm: speed 10 gives VS 10000 and radius 20 gives CR 20000.
    // TN takes the scale per degree, 36000 / 360 = 100, followed by the offset.
    EXPECT_EQ(shownCode(), "VM XYZ\nES 1,1\nVS 10000\nVA 100000\nVD 100000\nVT 1.\nTN 100.,0\nCR 20000,0,-90\nVE\nBGS");
    const ProgStatement& record = Prog().ProgStatements.at(0);
    EXPECT_EQ(Prog().StatementCount, 1);
    EXPECT_EQ(record.InstType, 208);
    // Two visible rows make one statement, and the record stores them joined with no separator.
    EXPECT_EQ(record.StmtText, TangentTitle + ExampleRow);
}

TEST_F(TangentDialog, EmptyScaleKeepsTheDialogOpenAndTheScaleLimit)
{
    frmProgMotTN* d = openDialog();
    ASSERT_NE(d, nullptr);
    type(d, "Text1(5)", "20");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(), QStringList({"Resolution of tangent(Z) axis is NOT defined !!!"}));
    // The same window must still be there, not a new one, with the typed radius intact and no row
    // added.
    ASSERT_EQ(dialog(), d);
    EXPECT_EQ(text(d, "Text1(5)"), "20");
    EXPECT_TRUE(rows().filter("Tangent").isEmpty());

    messages.clear();
    // The limit itself is accepted without a message, so the bound is inclusive.
    type(d, "txtTNScale", "45720");
    EXPECT_TRUE(messages.shown().isEmpty());
    type(d, "txtTNScale", "1");
    EXPECT_EQ(messages.texts(), QStringList({"Tangent scale factor out of range [-45720,45720] counts/revolution !!!"}));
    // A refused entry does not stay in the box, which falls back to 0.
    EXPECT_EQ(text(d, "txtTNScale"), "0");
}

TEST_F(TangentDialog, HelpOpensTheWindowsTopic)
{
    UseSourceHelpFile();
    frmProgMotTN* d = openDialog();
    ASSERT_NE(d, nullptr);
    click(d, "btnHelp");
    ASSERT_NE(OpenHelpViewer(), nullptr);
    EXPECT_EQ(OpenHelpViewer()->currentTopic(), 2190);
}

TEST_F(TangentDialog, ReopenAndViewCode)
{
    openProgram(3);
    for (int axis = 0; axis < 4; ++axis)
        AxisSetup().AxisUnitCode[axis] = 2;
    // Covers what ExampleRow lacks: a variable as radius, a negative start and offset, a positive
    // sweep, and no accel or decel, for which the code has no VA or VD line.
    const QString negative = "   ~ Radius @RAD mm, start at -30 deg, sweep angle 45 deg, speed 10 mm/s, smoothness 5, "
                             "TNScale 1000, TNOffset -200.";
    const QStringList program{Row::MainHeader, TangentTitle, ExampleRow, TangentTitle, negative, Row::MainEnd};
    setRows(program);
    // Rows 2 and 4 are the detail rows of the two statements. DONE without an edit must rewrite
    // each one in place and leave its neighbour alone.
    for (int row : {2, 4}) {
        reopen(row);
        ASSERT_NE(dialog(), nullptr) << row;
        click(dialog(), "btnDone");
        settle();
        EXPECT_EQ(rows(), program) << row;
    }
    // Row 3 is the second title. Smoothness 5 gives VT 1 - 5/256 = .9805, TNScale 1000 gives 1000
    // / 360 = 2.7778, and the variable radius becomes the product RAD*1000, left for the
    // controller to work out.
    EXPECT_EQ(recordAt(3).CmdText, "%\\VM XYZ\r\nES 1,1\r\nVS 10000\r\nVT .9805\r\nTN 2.7778,-200\r\n"
                                   "CR RAD*1000,-30,45\r\nVE\r\nBGS\r\n");

    viewCode(2);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
    // Messages are not cleared anywhere in this test, so this covers both reopens as well as View
    // Code.
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(shownCode().contains("CR 20000,0,-90")) << shownCode().toStdString();
}

TEST_F(TangentDialog, ViewCodeOfARowWithoutScaleReportsAndCloses)
{
    openProgram(3);
    // Works on a copy, because replace() edits in place and ExampleRow is shared. The row keeps
    // its "TNScale" label with no number after it.
    const QString row = QString(ExampleRow).replace("TNScale 36000", "TNScale ");
    const QStringList program{Row::MainHeader, TangentTitle, row, Row::MainEnd};
    setRows(program);
    viewCode(2);
    settle();
    EXPECT_EQ(messages.texts(), QStringList({"Resolution of tangent(Z) axis is NOT defined !!!"}));
    // Unlike DONE, which leaves the dialog open on the same message, View Code closes it.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
}

TEST_F(TangentDialog, ReopeningARowWithSmoothnessAbove255ShowsNoMessage)
{
    openProgram(3);
    const QString row = QString(ExampleRow).replace("smoothness 0", "smoothness 300");
    setRows({Row::MainHeader, TangentTitle, row, Row::MainEnd});
    reopen(2);
    ASSERT_NE(dialog(), nullptr);
    // Loading 300 from a row raises nothing; the range check answers to typing, as the last step
    // shows with the same value.
    EXPECT_EQ(messages.texts(), QStringList());
    type(dialog(), "txtSmooth", "300");
    EXPECT_EQ(messages.texts(), QStringList({"Input value exceeds the range (0-255) !!!"}));
}

TEST_F(TangentDialog, ACloseKeepsWhatItsUnloadVariantKeeps)
{
    // The two flags act independently: one decides whether the three edit modes survive the close,
    // the other whether the active form's name does. What is not kept becomes 0 or "frmProg".
    const struct {
        const char* name;
        unsigned keeps;
        qint16 modes;
        const char* activeFormName;
    } cases[] = {
        {"common unload", InstructionDialog::KeepNothing, 0, "frmProg"},
        {"hand-over", InstructionDialog::KeepEditModes, -1, "frmProg"},
        {"active form left alone", InstructionDialog::KeepActiveFormName, 0, "frmProgFlowSub"},
        {"both", InstructionDialog::KeepEditModes | InstructionDialog::KeepActiveFormName, -1, "frmProgFlowSub"},
    };
    openProgram(3);
    for (const auto& c : cases) {
        choosePalette(" Tangent Motion");
        frmProgMotTN* d = dialog();
        ASSERT_NE(d, nullptr) << c.name;
        // Set after the dialog is open and to values that differ from the reset ones, so that a
        // kept value and a reset one can be told apart.
        Prog().ModifyMode = -1;
        Prog().InsertMode = -1;
        Prog().InsertPointSet = -1;
        App().ActiveFormName = "frmProgFlowSub";
        d->setUnloadKeeps(c.keeps);
        click(d, "btnCancel");
        settle();
        EXPECT_EQ(dialog(), nullptr) << c.name;
        EXPECT_EQ(Prog().ModifyMode, c.modes) << c.name;
        EXPECT_EQ(Prog().InsertMode, c.modes) << c.name;
        EXPECT_EQ(Prog().InsertPointSet, c.modes) << c.name;
        EXPECT_EQ(App().ActiveFormName, c.activeFormName) << c.name;
    }
}
