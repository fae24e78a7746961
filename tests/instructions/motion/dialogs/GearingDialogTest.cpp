// The electronic gearing dialog: the master's signal, master and slaves kept
// consistent, the ratio limit, DONE's two rows and code, its refusals, the
// rebuild and reopening.
#include "DialogFixture.h"

#include "core/state/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString GearingTitle = QStringLiteral("#Electronic Gearing.");
// The ratio list has one place per axis in the order XYZW: ",1.25,,3" leaves X and Z empty. The 3
// is what remains of a ratio of -3 with the direction "-".
const QString GearingDetail = QStringLiteral("   ~ Master axis AUX W, slave axes YW with gear ratio ,1.25,,3 respectively.");
const QString GearCode = QStringLiteral("%GA DW\r\n\\GR ,1.25,,3\r\n");

class GearingDialog : public VectorDialogTest {
protected:
    static QWidget* dialog() { return FindWidget<QWidget>("frmProgMotGear"); }
    QWidget* openDialog(int axes = 4)
    {
        openProgram(axes);
        choosePalette(" Electronic Gearing");
        return dialog();
    }
    static bool enabled(QWidget* d, const QString& name) { return control<QWidget>(d, name)->isEnabled(); }
    // Auxiliary encoder of W as master, Y at 1.25 forward and W at -3 reversed.
    static void fillSample(QWidget* d)
    {
        // The signal comes first, because a click on it clears the master and the slave ticks and
        // would undo the steps below.
        click(d, "gearOpt(1)");
        choose(d, "comboMaster", "W");
        click(d, "checkSlave(1)");
        type(d, "txtRatio(1)", "1.25");
        click(d, "checkSlave(3)");
        type(d, "txtRatio(3)", "-3");
        // The minus of the direction and the minus of the typed -3 cancel out, so the row and the
        // code carry 3. W can be a slave here although it is the master too, because the master is
        // its auxiliary encoder.
        choose(d, "dirS(3)", "-");
    }
};

}  // namespace

TEST_F(GearingDialog, DoneAddsBothRowsAndTheRebuildAndReopenGiveThemBack)
{
    QWidget* d = openDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(enabled(d, "gearOpt(3)"));
    fillSample(d);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(dialog(), nullptr);
    const int at = int(rows().indexOf(GearingTitle));
    ASSERT_GE(at, 0);
    EXPECT_EQ(rows().value(at + 1), GearingDetail);
    // The auxiliary encoder of W is written as DW, with a D before the axis letter.
    EXPECT_EQ(recordAt(at).CmdText, GearCode);
    EXPECT_EQ(recordAt(at).NumLines, 2);
    EXPECT_EQ(recordAt(at).InstType, 204);
    const QStringList program = rows();

    // The rebuild has nothing but the two rows to work from, so their text must be enough to give
    // the same record again.
    window->model().seleEdit();
    EXPECT_EQ(recordAt(at).CmdText, GearCode);
    EXPECT_EQ(recordAt(at).StmtText, GearingTitle + GearingDetail);
    // Title and detail row belong to one statement, so both lead to the same record.
    EXPECT_EQ(Prog().LineToStatement.at(std::size_t(at + 1)), Prog().LineToStatement.at(std::size_t(at)));

    // The detail row holds the product of sign and ratio. What was typed as -3 with "-" therefore
    // comes back as 3 with "+", and DONE still writes the same rows and code.
    reopen(at + 1);
    d = dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QRadioButton>(d, "gearOpt(1)")->isChecked());
    EXPECT_EQ(control<QComboBox>(d, "comboMaster")->currentText(), "W");
    EXPECT_TRUE(enabled(d, "checkSlave(3)"));
    EXPECT_EQ(text(d, "txtRatio(3)"), "3");
    EXPECT_EQ(control<QComboBox>(d, "dirS(3)")->currentText(), "+");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(recordAt(at).CmdText, GearCode);

    viewCode(at + 1);
    settle();
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(shownCode(), "GA DW\nGR ,1.25,,3");
}

// The row keeps the "@" of a variable ratio as typed; the code names the
// variable without it, at DONE and in the rebuild.
TEST_F(GearingDialog, AVariableRatioIsWrittenByItsName)
{
    QWidget* d = openDialog(3);
    ASSERT_NE(d, nullptr);
    choose(d, "comboMaster", "X");
    click(d, "checkSlave(2)");
    type(d, "txtRatio(2)", "@R1");
    click(d, "btnDone");
    settle();
    const int at = int(rows().indexOf(GearingTitle));
    ASSERT_GE(at, 0);
    // One slave gives "slave axis" in the row where several give "slave axes". The two commas keep
    // the places of X and Y, so the ratio stands third, for Z.
    EXPECT_EQ(rows().value(at + 1), "   ~ Master axis X, slave axis Z with gear ratio ,,@R1.");
    EXPECT_EQ(recordAt(at).CmdText, "%GA X\r\n\\GR ,,R1\r\n");
    window->model().seleEdit();
    EXPECT_EQ(recordAt(at).CmdText, "%GA X\r\n\\GR ,,R1\r\n");
}

TEST_F(GearingDialog, DoneRefusesAndStaysOpen)
{
    // Each case stops at one requirement. The first lacks master and slave and is asked for the
    // master, so the master is checked before the slave.
    const struct {
        const char* name;
        std::function<void(QWidget*)> fill;
        const char* refusal;
    } cases[] = {
        {"no master", [](QWidget*) {}, "Please select master axis !!!"},
        {"no slave", [](QWidget* d) { choose(d, "comboMaster", "X"); }, "Please select slave axis !!!"},
        {"the master's own box",
         [](QWidget* d) {
             // Y is ticked first and then made the master, which takes its tick away again, so no
             // slave is left.
             click(d, "checkSlave(1)");
             choose(d, "comboMaster", "Y");
         },
         "Please select slave axis !!!"},
        {"a ratio that is no number",
         [](QWidget* d) {
             choose(d, "comboMaster", "X");
             click(d, "checkSlave(1)");
             // "2;XQ" begins with a number, but the text as a whole has to be one.
             control<QLineEdit>(d, "txtRatio(1)")->setText("2;XQ");
         },
         "Invalid gear ratio of slave axis Y !!!"},
        {"an empty ratio",
         [](QWidget* d) {
             choose(d, "comboMaster", "X");
             click(d, "checkSlave(2)");
             control<QLineEdit>(d, "txtRatio(2)")->clear();
         },
         "Invalid gear ratio of slave axis Z !!!"},
    };
    QWidget* d = openDialog();
    ASSERT_NE(d, nullptr);
    const QStringList before = rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same dialog serves all cases, so the click on the signal clears the master and the
        // ticks of the case before. A tick left on Y would bring up the refusal for Y in the last
        // case, which expects the one for Z.
        click(d, "gearOpt(0)");
        messages.clear();
        c.fill(d);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(messages.texts(), QStringList({c.refusal}));
        EXPECT_EQ(messages.shown().value(0).title, "Electronic Gearing - Message");
        EXPECT_EQ(dialog(), d);
        EXPECT_EQ(rows(), before);
    }
}

TEST_F(GearingDialog, TheRatioIsLimitedAndTheHandlersKeepTheBoxesConsistent)
{
    QWidget* d = openDialog(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(control<QComboBox>(d, "comboMaster")->count(), 2);
    EXPECT_FALSE(enabled(d, "checkSlave(2)"));
    EXPECT_FALSE(enabled(d, "txtRatio(3)"));

    click(d, "checkSlave(0)");
    EXPECT_TRUE(enabled(d, "txtRatio(0)"));
    EXPECT_TRUE(enabled(d, "dirS(0)"));
    // 150 is beyond the limit, so the box takes the nearest bound, 127.9999. All three keys
    // together raise one message.
    type(d, "txtRatio(0)", "150");
    EXPECT_EQ(messages.texts(), QStringList({"Gear ratio is limited between -127.9999 and 127.9999."}));
    EXPECT_EQ(text(d, "txtRatio(0)"), "127.9999");
    control<QLineEdit>(d, "txtRatio(0)")->setText("-300");
    EXPECT_EQ(text(d, "txtRatio(0)"), "-127.9999");
    messages.clear();
    // 1e2 is 100 and within the limit, so no message comes. The box keeps the exponent form in
    // capitals, while the row below writes 100.
    control<QLineEdit>(d, "txtRatio(0)")->setText("1e2");
    EXPECT_EQ(text(d, "txtRatio(0)"), "1E2");
    EXPECT_EQ(messages.texts(), QStringList());

    // On the first signal an axis cannot follow itself, so choosing X as master locks the slave
    // box of X.
    choose(d, "comboMaster", "X");
    EXPECT_FALSE(enabled(d, "checkSlave(0)"));
    // Changing the signal frees the box of X, but also takes its tick off, locks its ratio and
    // empties the master, so the master has to be chosen again.
    click(d, "gearOpt(1)");
    EXPECT_TRUE(enabled(d, "checkSlave(0)"));
    EXPECT_FALSE(control<QCheckBox>(d, "checkSlave(0)")->isChecked());
    EXPECT_FALSE(enabled(d, "txtRatio(0)"));
    EXPECT_EQ(control<QComboBox>(d, "comboMaster")->currentIndex(), -1);
    // With the auxiliary encoder as master, X may be master and slave at once, so its box stays
    // open.
    choose(d, "comboMaster", "X");
    EXPECT_TRUE(enabled(d, "checkSlave(0)"));

    // The ratio box kept 1E2 while its tick was off, so ticking X again is enough to get the ratio
    // 100.
    click(d, "checkSlave(0)");
    click(d, "btnDone");
    settle();
    const int at = int(rows().indexOf(GearingTitle));
    ASSERT_GE(at, 0);
    EXPECT_EQ(rows().value(at + 1), "   ~ Master axis AUX X, slave axis X with gear ratio 100.");
    EXPECT_EQ(recordAt(at).CmdText, "%GA DX\r\n\\GR 100\r\n");
}

TEST_F(GearingDialog, ARowWithoutSlavesKeepsBothRowsAndHasNoCode)
{
    // The detail row names no slave and no ratio but still belongs to the title before it. The
    // statement keeps its two rows with empty code, and the abort row at 3 gets a record of its
    // own.
    openProgram(4);
    const QStringList program = {Row::MainHeader, GearingTitle, "   ~ Master axis X, slave axis  with gear ratio .",
                                 "#Abort Motion And Program.", Row::MainEnd};
    setRows(program);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(recordAt(1).InstType, 204);
    EXPECT_EQ(recordAt(1).StmtText, program[1] + program[2]);
    EXPECT_EQ(recordAt(1).CmdText, "");
    EXPECT_EQ(recordAt(3).CmdText, "%AB\r\n");
    window->model().seleEdit();
    EXPECT_EQ(rows(), program);
}
