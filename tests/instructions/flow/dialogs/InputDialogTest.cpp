// The operator-input dialog on the program window: ADD and DONE with the
// rebuilt code, the port of each question, the checks, the close box,
// reopening and View Code.
#include "support/window/DialogTest.h"

#include "core/state/AppState.h"
#include "instructions/flow/dialogs/frmProgFlowIN.h"
#include "setup/AxisSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Fills in the operator-input dialog as a user would and compares the rows it writes, the record
// of the statement and the code shown. A helper adds one question at a time, and DONE or the close
// box then turns the rows into one record. Reopening runs the other way, from a row back into the
// controls, and must leave an unchanged row as it was. Rows count from 0, so the title under the
// main header is row 1.
const QString InputTitle = QStringLiteral("#User Interface.");

class InputDialog : public DialogTest {
protected:
    frmProgFlowIN* dialog() const { return FindWidget<frmProgFlowIN>("frmProgFlowIN"); }
    frmProgFlowIN* openDialog()
    {
        // A second call in the same test reuses the program window; setting the rows afterwards
        // puts the program back to empty for the new pass.
        if (!window)
            openProgram(4);
        setRows({Row::MainHeader, Row::MainEnd});
        WindowTest::choosePalette(4, " User Interface");
        return dialog();
    }
    // An empty name asks for an axis value, with quantity as the index in the motion list and axis
    // 0 to 3 for X, Y, Z, W. With a name given, those two numbers are not used.
    void ask(const QString& prompt, int quantity, int axis, const QString& name, bool auxiliary)
    {
        frmProgFlowIN* d = dialog();
        control<QLineEdit>(d, "txtPrompt")->setText(prompt);
        if (name.isEmpty()) {
            click(d, "inpOpt(0)");
            choose(d, "motPara", control<QComboBox>(d, "motPara")->itemText(quantity));
            choose(d, "axisList", QString(QChar(u"XYZW"[axis])));
        } else {
            click(d, "inpOpt(1)");
            control<QLineEdit>(d, "txtName")->setText(name);
        }
        // The port is chosen for every question, so a choice made for the previous one cannot
        // carry over.
        click(d, auxiliary ? "comPort(1)" : "comPort(0)");
        click(d, "btnAdd");
    }
};

}  // namespace

TEST_F(InputDialog, DoneGivesTheCodeOfTheRowsEachOnItsPort)
{
    for (bool auxiliary : {false, true}) {
        frmProgFlowIN* d = openDialog();
        ASSERT_NE(d, nullptr);
        // The first question stays on the main port in both passes, so the second pass shows that
        // the auxiliary port applies to one question and not to the whole statement.
        ask("speed", 0, 0, "V1", false);
        ask("dist", 3, 1, "", auxiliary);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(dialog(), nullptr);
        const QString second = auxiliary
            ? "   ~ Prompt {DIST} for axis Y incremental displacement input to Aux Port."
            : "   ~ Prompt {DIST} for axis Y incremental displacement input.";
        EXPECT_EQ(rows().mid(1, 3), QStringList({InputTitle, "   ~ Prompt {SPEED} for variable (V1) input.", second}));
        const QString code = auxiliary
            ? "%\\IN \"SPEED->\",V1\r\n\\IN {P2} \"DIST->\",DISPY\r\nPRY=DISPY*SFY\r\n"
            : "%\\IN \"SPEED->\",V1\r\n\\IN \"DIST->\",DISPY\r\nPRY=DISPY*SFY\r\n";
        EXPECT_EQ(recordAt(1).CmdText, code);
        EXPECT_EQ(recordAt(1).NumLines, 3);
        EXPECT_EQ(Prog().StatementCount, 1);
        QString shown = code.mid(2);
        shown.replace("\r\n\\", "\n").replace("\r\n", "\n");
        EXPECT_EQ(shownCode() + "\n", shown);
    }
}

TEST_F(InputDialog, ChecksAndTheUnitLabel)
{
    frmProgFlowIN* d = openDialog();
    ASSERT_NE(d, nullptr);
    // The unit codes are set before axis and quantity are chosen, so the label can pick them up:
    // code 2 on X gives mm/s for speed, code 4 on Z gives CT for a position.
    AxisSetup().AxisUnitCode[0] = 2;
    AxisSetup().AxisUnitCode[2] = 4;
    click(d, "btnAdd");
    choose(d, "motPara", "Acceleration");
    click(d, "btnAdd");
    click(d, "inpOpt(1)");
    click(d, "btnAdd");
    // Each ADD stops at the first thing missing and gives one message, and the rows stay without
    // even a title.
    EXPECT_EQ(messages.texts(), QStringList({"Please select motion parameter !!!",
                                             "Please select axis for Acceleration !!!",
                                             "Please specify variable name !!!"}));
    EXPECT_EQ(messages.shown().value(0).title, "Variable Input - Message");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, Row::MainEnd}));

    click(d, "inpOpt(0)");
    choose(d, "motPara", "Speed");
    choose(d, "axisList", "X");
    EXPECT_EQ(text(d, "unitLbl"), "(mm/s)");
    choose(d, "motPara", "Absolute Position");
    choose(d, "axisList", "Z");
    EXPECT_EQ(text(d, "unitLbl"), "(CT)");

    struct Typed {
        const char* box;
        const char* text;
        bool pasted;
        const char* kept;
        const char* message;
    };
    // Pasted and typed text differ: pasting 1ABC is refused as a whole, while typing it loses only
    // the 1 and keeps ABC. Quotes and braces are barred from prompts, where they enclose the text
    // in the code and in the row.
    const Typed typed[] = {
        {"txtName", "1ABC", true, "", "First character must be a letter (A-Z/a-z) !!!"},
        {"txtName", "1ABC", false, "ABC", "First character must be a letter (A-Z/a-z) !!!"},
        {"txtName", "ABCDEFGH", false, "ABCDEFG", "Maximum 7 characters for variable name !!!"},
        {"txtName", "ABCDEF[12]", false, "ABCDEF[12]", nullptr},
        {"txtPrompt", "go\"", false, "GO", "Quote sign (\") is reserved for system !!!"},
        {"txtPrompt", "P2}", true, "P2", "Brace sign ({ or }) is reserved for system !!!"},
    };
    click(d, "inpOpt(1)");
    for (const Typed& t : typed) {
        // Cleared for each case, so value(0) is this case's message, or empty when the text was
        // accepted.
        messages.clear();
        control<QLineEdit>(d, t.box)->clear();
        if (t.pasted)
            control<QLineEdit>(d, t.box)->insert(t.text);
        else
            type(d, t.box, t.text);
        EXPECT_EQ(text(d, t.box), t.kept) << t.text;
        EXPECT_EQ(messages.texts().value(0), t.message ? QString::fromUtf8(t.message) : QString()) << t.text;
        EXPECT_EQ(messages.shown().value(0).title, t.message ? "Variable Input - Message" : "") << t.text;
    }
}

TEST_F(InputDialog, CloseBoxKeepsTheRowsWithTheirRecord)
{
    frmProgFlowIN* d = openDialog();
    ASSERT_NE(d, nullptr);
    ask("go", 4, 2, "", true);
    // Closing without DONE must still leave a complete record, not just the row.
    d->close();
    settle();
    EXPECT_EQ(rows().mid(1, 2),
              QStringList({InputTitle, "   ~ Prompt {GO} for axis Z absolute position input to Aux Port."}));
    EXPECT_EQ(recordAt(1).CmdText, "%\\IN {P2} \"GO->\",ABSPZ\r\nPAZ=ABSPZ*SFZ\r\n");
}

TEST_F(InputDialog, ReopenAndViewCode)
{
    openProgram(4);
    const QStringList program{Row::MainHeader,
                              InputTitle,
                              "   ~ Prompt {SPEED} for variable (V1) input.",
                              "   ~ Prompt {GO} for axis Z absolute position input to Aux Port.",
                              "   ~ Prompt {A} for vector acceleration input.",
                              Row::MainEnd};
    setRows(program);
    // The title row holds no question, so reopening it brings up no dialog.
    reopen(1);
    EXPECT_EQ(dialog(), nullptr);
    messages.clear();
    // One variable question and one axis question on the auxiliary port: DONE without a change
    // must write back the same row and leave its neighbours alone.
    for (int row : {2, 3}) {
        reopen(row);
        ASSERT_NE(dialog(), nullptr) << row;
        EXPECT_EQ(dialog()->windowTitle(), "User Interface - Modify");
        click(dialog(), "btnDone");
        settle();
        EXPECT_EQ(dialog(), nullptr) << row;
        EXPECT_EQ(rows(), program) << row;
    }
    reopen(4);
    ASSERT_NE(dialog(), nullptr);
    // The dialog's motion list has no entry for a vector quantity, so nothing is selected and DONE
    // is refused. Closing the dialog then keeps the stored row.
    EXPECT_EQ(control<QComboBox>(dialog(), "motPara")->currentIndex(), -1);
    click(dialog(), "btnDone");
    EXPECT_EQ(messages.texts().value(0), "Please select motion parameter !!!");
    dialog()->close();
    settle();
    EXPECT_EQ(rows(), program);

    viewCode(3);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(rows(), program);
    // Only the chosen question's two lines are shown, while the record checked below still holds
    // the code of all three questions.
    EXPECT_EQ(shownCode(), "IN {P2} \"GO->\",ABSPZ\nPAZ=ABSPZ*SFZ");
    EXPECT_EQ(recordAt(1).CmdText,
              "%\\IN \"SPEED->\",V1\r\n\\IN {P2} \"GO->\",ABSPZ\r\nPAZ=ABSPZ*SFZ\r\n"
              "\\IN \"A->\",VACC\r\nVA=VACC*SFV\r\n");
}
