// The define-position and encoder dialogs: rows added one by one, their
// placement in the configuration section, the position check, and
// reopening a row.
#include "ConfigDialogFixture.h"

#include <QLineEdit>

namespace {

// This is the program row that an untouched dialog adds for axis X. The suffix "Configuration."
// marks a row of the configuration section; rows of the main program end without it.
const QString DefaultRow = QStringLiteral("   ~ Axis X, define position ( 0, 0 ) Configuration.");
const QString Refusal = QStringLiteral("Position must be a number within the 32-bit count range !!!");

using PositionDialog = ConfigDialogTest;

}  // namespace

// ADD puts the row into the dialog's listing and into the program, and DONE closes the dialog. The
// program starts with no rows, so the configuration header, the blank separator and the main
// section are expected to appear along with the row.
TEST_F(PositionDialog, TheDefaultAddGivesBothPositions)
{
    openProgram(1);
    QWidget* d = openEntry(" Define Position", "frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(control<QWidget>(d, "btnDone")->isVisible());
    click(d, "btnAdd");
    EXPECT_TRUE(control<QWidget>(d, "btnDone")->isVisible());
    // Frame2 is locked once the listing holds a row and is freed again when that row is removed.
    EXPECT_FALSE(control<QWidget>(d, "Frame2")->isEnabled());
    // The listing spells its title "#Define Position." while the program row is "#Define
    // position.", so the two must be compared with their own spelling.
    EXPECT_EQ(listing(d), (QStringList{"#Define Position.", DefaultRow}));
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgDP"), nullptr);
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Define position.", DefaultRow, QString(), Row::MainHeader,
                                   Row::MainEnd}));
    // One data row gives two commands, DP from the first position and DE from the second. The
    // record is looked up by the row number of its title, here 1.
    EXPECT_EQ(recordAt(1).CmdText, "%\\DPX=0\r\nDEX=0\r\n");
    EXPECT_EQ(recordAt(1).Layer, -1);
}

// Three ADDs in one visit make a single statement: one title, three data rows and one record. The
// second Y row does not replace the first; both stay, and their commands follow in the order they
// were added.
TEST_F(PositionDialog, RowsGoLastIntoTheConfigurationSection)
{
    openProgram(2);
    // The existing statement takes row 1, so the new title lands on row 2, still above the blank
    // row that closes the section.
    setRows({Row::ConfigHeader, "#Reset Controller.", QString(), Row::MainHeader, Row::MainEnd});
    QWidget* d = openEntry(" Define Position", "frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    click(d, "btnAdd");
    click(d, "axisOpt(1)");
    click(d, "btnAdd");
    retype(d, "txtEnc(0)", "12345.67");
    retype(d, "txtEnc(1)", "12345.67");
    click(d, "btnAdd");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Reset Controller.", "#Define position.", DefaultRow,
                                   "   ~ Axis Y, define position ( 0, 0 ) Configuration.",
                                   "   ~ Axis Y, define position ( 12345.67, 12345.67 ) Configuration.", QString(),
                                   Row::MainHeader, Row::MainEnd}));
    // 12345.67 becomes 12345670 counts, a scale of 1000.
    EXPECT_EQ(recordAt(2).CmdText, "%\\DPX=0\r\nDEX=0\r\n\\DPY=0\r\nDEY=0\r\n\\DPY=12345670\r\nDEY=12345670\r\n");
}

// ADD accepts only plain numbers whose count fits 32 bits. "@P1" is no number, "5abc" has trailing
// text, and 3000000 times the default scale of 1000 is 3,000,000,000, above 2,147,483,647.
TEST_F(PositionDialog, PositionsOutsideTheCountRangeAreRefused)
{
    openProgram(1);
    QWidget* d = openEntry(" Define Position", "frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    for (const QString& typed : {QStringLiteral("@P1"), QStringLiteral("5abc"), QStringLiteral("3000000")}) {
        messages.clear();
        retype(d, "txtEnc(0)", typed);
        click(d, "btnAdd");
        EXPECT_EQ(messages.texts(), QStringList{Refusal}) << typed.toStdString();
        EXPECT_EQ(messages.shown().last().title, "Define Position - Message");
    }
    // Only the title is left in the listing, and the program has not even gained its section
    // headers: a refused ADD changes neither.
    EXPECT_EQ(listing(d).size(), 1);
    EXPECT_TRUE(rows().isEmpty());
    // A box the row does not use is not checked.
    click(d, "mainChk(1)");
    retype(d, "txtEnc(1)", "2");
    messages.clear();
    click(d, "btnAdd");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(listing(d).value(1), "   ~ Axis X, define position aux encoder ( 2 ) Configuration.");
}

// The section has a single statement and the program has no end row. Only the presence of both
// rows is checked here, not their order.
TEST_F(PositionDialog, ASectionHoldingOneStatementKeepsIt)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Reset Controller.", QString(), Row::MainHeader});
    QWidget* d = openEntry(" Define Position", "frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    click(d, "btnAdd");
    click(d, "btnDone");
    settle();
    EXPECT_TRUE(rows().contains("#Reset Controller.")) << rows().join('|').toStdString();
    EXPECT_TRUE(rows().contains(DefaultRow)) << rows().join('|').toStdString();
}

// ADD has already put the row into the program, so closing without DONE must still turn it into a
// statement with code. Otherwise the program would show a row that has no command behind it.
TEST_F(PositionDialog, RowsOfADialogClosedByItsCloseBoxAreRebuilt)
{
    openProgram(1);
    QWidget* d = openEntry(" Define Position", "frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    click(d, "btnAdd");
    d->close();
    settle();
    EXPECT_EQ(Prog().StatementCount, 1);
    EXPECT_EQ(recordAt(1).InstType, 14);
    EXPECT_EQ(recordAt(1).CmdText, "%\\DPX=0\r\nDEX=0\r\n");
}

// Reopening goes by the data row, number 2, while the record is still found by its title on row 1.
// Only the changed position differs afterwards: 1.5 becomes 1500 counts and the second stays 0.
TEST_F(PositionDialog, AReopenedRowIsReplaced)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Define position.", DefaultRow, QString(), Row::MainHeader, Row::MainEnd});
    reopen(2);
    QWidget* d = loaded("frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    // While a row is being edited DONE replaces that one row, so ADD is not offered.
    EXPECT_FALSE(control<QWidget>(d, "btnAdd")->isVisible());
    EXPECT_EQ(text(d, "txtEnc(0)"), "0");
    retype(d, "txtEnc(0)", "1.5");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(2), "   ~ Axis X, define position ( 1.5, 0 ) Configuration.");
    EXPECT_EQ(recordAt(1).CmdText, "%\\DPX=1500\r\nDEX=0\r\n");
    // DONE must end the editing state, which is kept on the program and not in the dialog.
    EXPECT_EQ(Prog().ModifyMode, 0);
}

// The test makes a configuration row, then a main program row of the same kind, then reopens the
// second. Main and auxiliary types are added into one CE value: 2 and 4 give CEZ=6.
TEST_F(PositionDialog, EncoderDefaultsAndAProgramRow)
{
    openProgram(3);
    QWidget* d = openEntry(" Encoder", "frmProgCfgENC");
    ASSERT_NE(d, nullptr);
    // The program has three axes, so the fourth choice, index 3, is disabled.
    EXPECT_FALSE(control<QWidget>(d, "axisOpt(3)")->isEnabled());
    click(d, "btnAdd");
    click(d, "btnDone");
    settle();
    const QString row = "   ~ Axis X encoder type ( main, aux ) = ( 0, 0 ).Configuration.";
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, "#Configure Encoder.", row, QString(), Row::MainHeader,
                                   Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%\\CEX=0\r\n");

    d = openEntry(" Encoder", "frmProgCfgENC");
    ASSERT_NE(d, nullptr);
    // This selects the main program, so the row below has no "Configuration." suffix and its
    // record has layer 0 instead of -1.
    click(d, "btnLoc(1)");
    click(d, "axisOpt(2)");
    click(d, "encoder(2)");
    click(d, "auxEnc(1)");
    click(d, "btnAdd");
    click(d, "btnDone");
    settle();
    const QString programRow = "   ~ Axis Z encoder type ( main, aux ) = ( 2, 4 ).";
    // The title now occurs in both sections, so the search runs from the end. The configuration
    // statement fills rows 1 and 2 and the blank row is 3, so a result above 3 proves that the
    // main program's title was found.
    const int title = int(rows().lastIndexOf("#Configure Encoder."));
    ASSERT_GT(title, 3);
    EXPECT_EQ(rows().value(title + 1), programRow);
    EXPECT_EQ(recordAt(title).CmdText, "%\\CEZ=6\r\n");
    EXPECT_EQ(recordAt(title).Layer, 0);

    reopen(title + 1);
    d = loaded("frmProgCfgENC");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Encoder - Modify");
    EXPECT_TRUE(control<QAbstractButton>(d, "axisOpt(2)")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>(d, "encoder(2)")->isChecked());
    // The second auxiliary choice, index 1, stands for the value 4 in the row, so reopening has to
    // map the value back to its button.
    EXPECT_TRUE(control<QAbstractButton>(d, "auxEnc(1)")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>(d, "btnLoc(0)")->isEnabled());
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().value(title + 1), programRow);
}

// One row can carry an encoder type and positions together. It must open the encoder dialog
// although its text also contains "define position", and DONE without changes must not lose the
// positions.
TEST_F(PositionDialog, AnEncoderRowWithPositionsKeepsThem)
{
    openProgram(2);
    // The scale of axis Y is set before the rows, because setting them builds the code: 1.5 times
    // 2000 is 3000 and 4 times 2000 is 8000.
    AxisSetup().CntlrScale[1] = 2000;
    const QString row = "   ~ Axis Y encoder type ( main, aux ) = ( 2, 0 ), define position ( 1.5, 4 ).";
    setRows({Row::MainHeader, "#Configure Encoder.", row, Row::MainEnd});
    EXPECT_EQ(recordAt(1).CmdText, "%\\CEY=2\r\nDPY=3000\r\nDEY=8000\r\n");
    reopen(2);
    EXPECT_EQ(loaded("frmProgCfgDP"), nullptr);
    QWidget* d = loaded("frmProgCfgENC");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "txtEnc(0)"), "1.5");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows(), (QStringList{Row::MainHeader, "#Configure Encoder.", row, Row::MainEnd}));
    EXPECT_EQ(recordAt(1).CmdText, "%\\CEY=2\r\nDPY=3000\r\nDEY=8000\r\n");
}

// REMOVE needs a selected row and refuses row 0, the title. It works on the listing only: the
// program row placed by ADD is still there afterwards.
TEST_F(PositionDialog, RemoveTakesListingRowsButNeverTheTitle)
{
    openProgram(1);
    QWidget* d = openEntry(" Define Position", "frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    auto* listingBox = control<QListWidget>(d, "myList");
    ASSERT_NE(listingBox, nullptr);
    click(d, "btnRemove");
    EXPECT_EQ(messages.texts(), QStringList{"Please make selection first !!!"});
    messages.clear();
    listingBox->setCurrentRow(0);
    click(d, "btnRemove");
    EXPECT_EQ(messages.texts(), QStringList{"Cannot delete module header !!!"});
    EXPECT_EQ(messages.shown().last().title, "Define Position - Message");
    click(d, "btnAdd");
    EXPECT_FALSE(control<QWidget>(d, "Frame2")->isEnabled());
    listingBox->setCurrentRow(1);
    click(d, "btnRemove");
    EXPECT_EQ(listing(d), QStringList{"#Define Position."});
    EXPECT_TRUE(control<QWidget>(d, "Frame2")->isEnabled());
    EXPECT_TRUE(rows().contains(DefaultRow));
}

// DONE compares the program row with the one the dialog was opened on. If they differ, it reports
// this and leaves the row, so a change made in between is not overwritten.
TEST_F(PositionDialog, ARowChangedWhileItIsEditedIsNotReplaced)
{
    openProgram(1);
    setRows({Row::ConfigHeader, "#Define position.", DefaultRow, QString(), Row::MainHeader, Row::MainEnd});
    reopen(2);
    QWidget* d = loaded("frmProgCfgDP");
    ASSERT_NE(d, nullptr);
    const QString changed = "   ~ Axis X, define position ( 7, 7 ) Configuration.";
    window->list().replace(2, changed);
    retype(d, "txtEnc(0)", "1.5");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(messages.texts(),
              QStringList{"The statement being modified has been changed in the program list meanwhile! The change "
                          "is not applied."});
    EXPECT_EQ(rows().value(2), changed);
}
