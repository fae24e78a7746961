// The analog feedback, latch, extended I/O, dedicated inputs and stepper
// pulse dialogs: their rows and codes, the question without axes, the
// section lock of a reopened row and the banks the extended I/O sets.
#include "ConfigDialogFixture.h"

#include "instructions/state/ExtendedIo.h"
#include "support/LayoutCheck.h"
#include "support/window/ProgramRoundTrip.h"

#include <QCheckBox>

// Takes the input, output and communication dialogs through one cycle: open from the palette or
// from a row, choose, press DONE, then compare the rows, the command text and the section. Most
// statements can stand in the configuration or in the main program; btnLoc(0) and btnLoc(1) choose
// between them, and a reopened row disables the button of the other section. The extended I/O
// dialog also leaves its choice in shared state, and the communication entry is a chooser that
// leads on to one of two further dialogs.
TEST_F(ConfigDialogTest, AnalogFeedbackOfTwoAxesInTheConfiguration)
{
    openProgram(3);
    QWidget* d = openEntry(" Analog Feedback", "frmProgCfgAF");
    ASSERT_NE(d, nullptr);
    // The dialog starts on the configuration section, which is also why the row below ends in
    // "Configuration."; a row in the main program lacks that word.
    EXPECT_TRUE(control<QAbstractButton>(d, "btnLoc(0)")->isChecked());
    EXPECT_FALSE(control<QWidget>(d, "axisChk(3)")->isEnabled());
    click(d, "axisChk(0)");
    click(d, "axisChk(2)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Set Analog Feedback - XZ Configuration.", QString(),
                                   Row::MainHeader, Row::MainEnd}));
    // The row names the ticked axes by letter, but the command carries four flags even on three
    // axes.
    EXPECT_EQ(recordAt(1).CmdText, "%AF 1,0,1,0\r\n");

    reopen(1);
    d = loaded("frmProgCfgAF");
    ASSERT_NE(d, nullptr);
    // Moving an existing statement to the other section is not offered.
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(1)")->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>(d, "axisChk(0)")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>(d, "axisChk(1)")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>(d, "axisChk(2)")->isChecked());
}

TEST_F(ConfigDialogTest, AnalogFeedbackNamesAllFourAxesOnOneAxis)
{
    openProgram(1);
    QWidget* d = openEntry(" Analog Feedback", "frmProgCfgAF");
    ASSERT_NE(d, nullptr);
    click(d, "axisChk(0)");
    click(d, "btnDone");
    settle();
    // The count of flags does not follow the axis count: a one-axis program still writes four.
    EXPECT_EQ(recordAt(1).CmdText, "%AF 1,0,0,0\r\n");
}

TEST_F(ConfigDialogTest, ARowNamingAnAxisAboveTheCountKeepsIt)
{
    openProgram(2);
    // W is above the two axes of this program, yet its tick survives the reopening and DONE writes
    // the same row with 0,0,0,1. The four-flag command has a place for it whatever the axis count
    // is.
    setRows({Row::MainHeader, "#Set Analog Feedback - W.", Row::MainEnd});
    reopen(1);
    QWidget* d = loaded("frmProgCfgAF");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "btnLoc(1)")->isChecked());
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(0)")->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>(d, "axisChk(3)")->isChecked());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Set Analog Feedback - W.", Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%AF 0,0,0,1\r\n");
}

TEST_F(ConfigDialogTest, LatchOfEveryAxisAndOfOneInTheProgram)
{
    openProgram(4);
    QWidget* d = openEntry(" Arm Latch", "frmProgCfgAL");
    ASSERT_NE(d, nullptr);
    for (const char* box : {"axisChk(0)", "axisChk(1)", "axisChk(2)", "axisChk(3)"})
        click(d, box);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Set Arm Latch - XYZW Configuration.");
    // The latch command takes the axis letters themselves, not flags.
    EXPECT_EQ(recordAt(1).CmdText, "%AL XYZW\r\n");

    d = openEntry(" Arm Latch", "frmProgCfgAL");
    ASSERT_NE(d, nullptr);
    // Puts the second statement into the main program, so its row has no "Configuration" at the
    // end.
    click(d, "btnLoc(1)");
    click(d, "axisChk(1)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Set Arm Latch - XYZW Configuration.", QString(),
                                   Row::MainHeader, "#Set Arm Latch - Y.", Row::MainEnd}));
    window->model().seleEdit();
    // recordAt takes the position in the listing, with headers and the blank row counted: the
    // latch of Y is the second statement but stands at 4.
    EXPECT_EQ(recordAt(4).CmdText, "%AL Y\r\n");
    // Layer is 0 for a statement of the main program and -1 for one of the configuration section,
    // as the check after reopening shows for both rows.
    EXPECT_EQ(recordAt(4).Layer, 0);

    // Commented out, the program row stays in the main program through Save and Open.
    const QStringList commented = {Row::ConfigHeader, "#Set Arm Latch - XYZW Configuration.", QString(),
                                   Row::MainHeader, "#/Set Arm Latch - Y.", Row::MainEnd};
    setRows(commented);
    ASSERT_TRUE(SaveAndOpenAgain(window->model()));
    EXPECT_EQ(rows(), commented);
    EXPECT_EQ(recordAt(1).CmdText, "%AL XYZW\r\n");
    EXPECT_EQ(recordAt(1).Layer, -1);
    // The commented row comes back without a command, so its section cannot be told from the code;
    // it must still be filed under the main program.
    EXPECT_EQ(recordAt(4).CmdText, "");
    EXPECT_EQ(recordAt(4).Layer, 0);
}

TEST_F(ConfigDialogTest, NoAxisCheckedAsksBeforeClosing)
{
    struct Case {
        QString entry;
        QString formName;
        QString question;
        QString title;
    };
    const QList<Case> cases = {
        {" Analog Feedback", "frmProgCfgAF", "No axis is selected for analog feedback ! Are you sure ?",
         "Analog Feedback - Message"},
        {" Arm Latch", "frmProgCfgAL", "No axis is selected for position latch ! Are you sure ?",
         "Arm Latch - Message"},
    };
    openProgram(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formName.toStdString());
        QWidget* d = openEntry(c.entry, c.formName);
        ASSERT_NE(d, nullptr);
        // Answering No must leave the very same dialog open; answering Yes closes it and adds no
        // statement.
        messages.answer(MsgResult::No);
        click(d, "btnDone");
        settle();
        ASSERT_EQ(messages.texts().value(0), c.question);
        EXPECT_EQ(messages.shown().last().title, c.title);
        EXPECT_EQ(loaded(c.formName), d);
        messages.answer(MsgResult::Yes);
        click(d, "btnDone");
        settle();
        EXPECT_EQ(loaded(c.formName), nullptr);
        EXPECT_TRUE(rows().isEmpty());
        // The question is looked up as the first message, so those of this case must be gone
        // before the next one.
        messages.clear();
    }
}

TEST_F(ConfigDialogTest, ExtendedIoSetsTheBanksTheOutputsOffer)
{
    openProgram(2);
    QWidget* d = openEntry(" Extended I/O", "frmProgCfgEIO");
    ASSERT_NE(d, nullptr);
    // The first and third banks are set to input and the middle one is left on its opening choice,
    // output.
    click(d, "OptBLock3(1)");
    click(d, "optBLock5(1)");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(1), "#Set 25 - 32 points as input,33 - 40 points as output, and 41 - 48 points as Input.");
    // The command adds 1, 2 and 4 for the banks that are outputs: with the middle bank alone this
    // gives 0 + 2 + 0 = 2.
    EXPECT_EQ(recordAt(1).CmdText, "%CO 2\r\n");
    EXPECT_EQ(recordAt(1).Layer, -1);
    // DONE also records the choice in the shared ExtendedIo state, where a bank holds 1 for output
    // and 2 for input, so 2, 1, 2 matches the row.
    EXPECT_EQ(ExtendedIo().ExtIOEnabled, -1);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir1, 2);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir2, 1);
    EXPECT_EQ(ExtendedIo().ExtIOBankDir3, 2);

    reopen(1);
    d = loaded("frmProgCfgEIO");
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(control<QAbstractButton>(d, "OptBLock3(1)")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>(d, "optBLock4(0)")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>(d, "optBLock5(1)")->isChecked());
}

TEST_F(ConfigDialogTest, DedicatedInputsKeepTheirSection)
{
    openProgram(2);
    WindowTest::choosePalette(2, " Dedicated Inputs");
    QWidget* d = loaded("frmProgIOSW");
    ASSERT_NE(d, nullptr);
    click(d, "btnLoc(1)");
    click(d, "lmtOpt(1)");
    click(d, "btnDone");
    settle();
    // The second option of a group gives 1 and the first gives -1, so one click on the limit
    // switches yields (1,-1,-1).
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Dedicated Inputs (1,-1,-1).", Row::MainEnd}));
    // No blank follows CN here, unlike in the stepper pulse command, which uses the same two
    // letters.
    EXPECT_EQ(recordAt(1).CmdText, "%CN1,-1,-1\r\n");
    EXPECT_EQ(window->model().state().CurLayer, 0);

    reopen(1);
    d = loaded("frmProgIOSW");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(0)")->isEnabled());
    EXPECT_TRUE(control<QAbstractButton>(d, "lmtOpt(1)")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>(d, "homeOpt(0)")->isChecked());
    // Closed before the rows are replaced, so that the next lookup finds the dialog opened for the
    // new row.
    click(d, "btnCancel");
    settle();

    // In the configuration section the row starts with "Configure", and the dialog must recognise
    // both wordings and lock the matching section.
    setRows({Row::ConfigHeader, "#Configure Dedicated Inputs (1,1,1).", QString(), Row::MainHeader, Row::MainEnd});
    reopen(1);
    d = loaded("frmProgIOSW");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(1)")->isEnabled());
    for (const char* high : {"lmtOpt(1)", "homeOpt(1)", "latchOpt(1)"})
        EXPECT_TRUE(control<QAbstractButton>(d, high)->isChecked()) << high;
}

TEST_F(ConfigDialogTest, StepperPulseReopensAtItsDuration)
{
    struct Case {
        QString row;
        QString chosen;
        QString code;
    };
    // The option index is the number in the row less one, so 3 ticks stepOpt(2). A number without
    // an option, such as 7, falls back to stepOpt(0), and DONE then rewrites it as 1. The three
    // commas leave the earlier fields of the command empty.
    const QList<Case> cases = {
        {"#Configure Switches 3.", "stepOpt(2)", "%CN ,,,3\r\n"},
        {"#Configure Switches 2.", "stepOpt(1)", "%CN ,,,2\r\n"},
        {"#Configure Switches 7.", "stepOpt(0)", "%CN ,,,1\r\n"},
    };
    openProgram(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        setRows({Row::ConfigHeader, c.row, QString(), Row::MainHeader, Row::MainEnd});
        reopen(1);
        QWidget* d = loaded("frmProgCfgCN");
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(control<QAbstractButton>(d, c.chosen)->isChecked());
        click(d, "btnDone");
        settle();
        EXPECT_EQ(recordAt(1).CmdText, c.code);
        EXPECT_EQ(recordAt(1).Layer, -1);
    }
}

TEST_F(ConfigDialogTest, TheChooserOpensThePortTwoDialog)
{
    openProgram(2);
    QWidget* d = openEntry(" Communication", "frmProgCfgCOMM");
    ASSERT_NE(d, nullptr);
    // With its opening choice the chooser leads to the port dialog: it closes itself and the next
    // form takes its place.
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgCOMM"), nullptr);
    d = loaded("frmProgCfgCC");
    ASSERT_NE(d, nullptr);
    click(d, "OKButton");
    settle();
    EXPECT_EQ(rows().value(1), "#Configure Port 2 - Baud rate 9600, No Handshake, General, Echo Off Configuration.");
    // After the baud rate come handshake, mode and echo; the zeros stand for the first option in
    // each group.
    EXPECT_EQ(recordAt(1).CmdText, "%CC 9600,0,0,0\r\n");

    // Each setting differs from the opening choice, so a dialog that ignored the row would fail
    // the checks below.
    setRows({Row::MainHeader, "#Configure Port 2 - Baud rate 19200, Handshake, Daisy Chain, Echo On.", Row::MainEnd});
    reopen(1);
    d = loaded("frmProgCfgCC");
    ASSERT_NE(d, nullptr);
    for (const char* chosen : {"baudOpt(4)", "shakeOpt(1)", "modeOpt(1)", "Echo(1)", "btnLoc(1)"})
        EXPECT_TRUE(control<QAbstractButton>(d, chosen)->isChecked()) << chosen;
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(0)")->isEnabled());
}

TEST_F(ConfigDialogTest, TheInterruptRowOpensOnlyTheInterruptDialog)
{
    openProgram(2);
    QWidget* d = openEntry(" Communication", "frmProgCfgCOMM");
    ASSERT_NE(d, nullptr);
    click(d, "endOpt(1)");
    click(d, "btnDone");
    settle();
    d = loaded("frmProgCfgCI");
    ASSERT_NE(d, nullptr);
    // The options do not map to the command by index: port1(3), clear buffer, is written as -1,
    // port2(2) as 2, and liveDataOpt(1), which disables the operator data mode, as 0. This gives
    // "CI -1,2,0".
    for (const char* choice : {"port1(3)", "port2(2)", "liveDataOpt(1)", "btnLoc(1)"})
        click(d, choice);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader,
                                   "#Configure Communication Interrupt,  Port 1 clear buffer, Port 2 interrupt on any "
                                   "character, Disable operator data mode for port 1.",
                                   Row::MainEnd}));
    window->model().seleEdit();
    EXPECT_EQ(recordAt(1).CmdText, "%CI -1,2,0\r\n");

    reopen(1);
    // The interrupt row also contains the words "Port 2", so it must not be taken for a port setup
    // row; reopening goes straight to the interrupt dialog, past the chooser.
    EXPECT_EQ(loaded("frmProgCfgCC"), nullptr);
    d = loaded("frmProgCfgCI");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "btnLoc(0)")->isEnabled());
    for (const char* chosen : {"port1(3)", "port2(2)", "liveDataOpt(1)"})
        EXPECT_TRUE(control<QAbstractButton>(d, chosen)->isChecked()) << chosen;
}

TEST_F(ConfigDialogTest, DialogsOpenedOnlyByTheirLoadersKeepTheLayoutRule)
{
    struct Case {
        QString row;
        QString formName;
    };
    // One row for each dialog; reopening it is the way in here, as the palette is not used.
    const QList<Case> cases = {
        {"#Configure Port 2 - Baud rate 9600, No Handshake, General, Echo Off.", "frmProgCfgCC"},
        {"#Configure Communication Interrupt,  Port 1 no interrupt, Port 2 no interrupt, Enable operator data mode "
         "for port 1.",
         "frmProgCfgCI"},
        {"#Configure Switches 2.", "frmProgCfgCN"},
        {"#Set Output Bit #3.", "frmProgIOOP"},
        {"#Send Data 5 to Output Port.", "frmProgCfgSDOP"},
    };
    openProgram(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formName.toStdString());
        setRows({Row::ConfigHeader, c.row, QString(), Row::MainHeader, Row::MainEnd});
        reopen(1);
        QWidget* d = loaded(c.formName);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(LayoutProblems(d), QStringList());
        // The port dialog names its cancel button differently from the others. Each dialog is
        // closed before the next row is set, and the check below confirms that it is gone.
        click(d, c.formName == "frmProgCfgCC" ? "CancelButton" : "btnCancel");
        settle();
        EXPECT_EQ(loaded(c.formName), nullptr);
    }
}
