// The data-recording dialog on the program window: records put into the
// list one at a time, the array checks against the program's source, UNDO,
// CANCEL, reopening both forms, View Code, and the hand-over to the
// variable dialog.
#include "ConfigDialogFixture.h"

#include "program/files/SourceGeneration.h"
#include "support/window/ProgramRoundTrip.h"

#include <QPlainTextEdit>

namespace {

// The rows as the program list holds them; the tests compare whole texts, so leading spaces and
// final full stops count.
const QString VariableTitle = QStringLiteral("#Configure Variable and Array, Format 10.4.");
const QString Declared = QStringLiteral("   ~ Declare array(s) - POS[100],ERR[50].");
const QString Title = QStringLiteral("#Record Data.");
const QString First =
    QStringLiteral("   ~1 store Latched Position of axis Z to array POS and 8 ms samples between records.");
const QString Second =
    QStringLiteral("   ~2 store Position Error of axis X to array ERR and 8 ms samples between records.");
// Each record adds an array to RA and a source to RD at the same position, so the order of the
// rows is the order of the code. The source is made of the data type and the axis, as in _RLZ for
// the latched position of Z. RC carries the rate as a power of two: 8 ms gives 3, 4 ms gives 2 and
// 2 ms gives 1.
const QString TwoRecordsCode = QStringLiteral("%RA POS[], ERR[]\r\n\\RD _RLZ, _TEX\r\nRC3\r\n");
const QString NoDeclaration = QStringLiteral(
    "No array declaration in program !!!\r\nChoose [Configuration-Variable and Array] to define the array variable.");
const QString MessageTitle = QStringLiteral("Record Data - Message");

// The helpers set up a program with or without declared arrays, open the dialog on it and work its
// boxes. The tests then compare three views of the same records: the dialog's list, the program
// rows and the code of the rebuilt statement.
class RecordDataDialog : public ConfigDialogTest {
protected:
    // The configuration section declaring POS and ERR, then `program`.
    static QStringList withArrays(const QStringList& program = {Row::MainHeader, Row::MainEnd})
    {
        return QStringList{Row::ConfigHeader, VariableTitle, Declared, QString()} + program;
    }
    // The rows are set before the dialog opens, because it takes its array names from the
    // program's declarations.
    QWidget* openDialog(const QStringList& rows)
    {
        openProgram(3);
        setRows(rows);
        return openEntry(" Record Data", "frmProgCfgRC");
    }
    // Nothing is checked here, so a test may use it for records that are meant to be refused. The
    // array name is typed over whatever the box already shows.
    static void add(QWidget* d, const QString& type, const QString& axis, const QString& array)
    {
        choose(d, "dataType", type);
        choose(d, "axisList", axis);
        retype(d, "CombArray", array);
        click(d, "btnAdd");
    }
    // The two records of the example, at 8 ms.
    static void addTwo(QWidget* d)
    {
        choose(d, "sRate", "8 ms");
        add(d, "Latched Position", "Z", "POS");
        add(d, "Position Error", "X", "ERR");
    }
    static QStringList listed(QWidget* d) { return listing(d, "datalist"); }
    // Record number, data type, axis, array and rate as the boxes show them.
    static void expectShown(QWidget* d, const QStringList& shown)
    {
        EXPECT_EQ((QStringList{text(d, "numlintext"), comboText(d, "dataType"), comboText(d, "axisList"),
                               comboText(d, "CombArray"), comboText(d, "sRate")}),
                  shown);
    }
    static bool enabled(QWidget* d, const QString& name) { return control<QWidget>(d, name)->isEnabled(); }
    // Requires exactly one message since the last clear, then clears it so that the next step is
    // counted from zero. A failed assertion leaves only this helper, not the test that called it.
    void expectOneMessage(const QString& text)
    {
        ASSERT_EQ(messages.shown().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.shown().first().text, text);
        EXPECT_EQ(messages.shown().first().title, MessageTitle);
        messages.clear();
    }
};

}  // namespace

// Follows one statement from the empty dialog through ADD and DONE to saving and reading back.
// Each ADD changes the program at once, so DONE has no rows left to place.
TEST_F(RecordDataDialog, RecordsGoIntoTheListOneByOneAndTheRebuildGivesTheirCode)
{
    openProgram(3);
    setRows(withArrays());
    // The flag is set after the rows and before the dialog opens, which is why openDialog is not
    // used here.
    Prog().ProgSaved = -1;
    QWidget* d = openEntry(" Record Data", "frmProgCfgRC");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(items(d, "CombArray"), (QStringList{"POS", "ERR"}));
    EXPECT_EQ(comboText(d, "CombArray"), "POS");
    EXPECT_EQ(items(d, "axisList"), (QStringList{"X", "Y", "Z"}));
    // The code view shows the source the names are checked against; the
    // program still counts as saved.
    EXPECT_TRUE(window->progEdit()->toPlainText().contains("DM POS[100],ERR[50]"));
    EXPECT_EQ(Prog().ProgSaved, -1);

    choose(d, "sRate", "8 ms");
    add(d, "Latched Position", "Z", "POS");
    // A statement has one rate for all its records, so the first record fixes it and locks the box
    // with its label.
    EXPECT_FALSE(enabled(d, "sRate"));
    EXPECT_FALSE(enabled(d, "Label1(1)"));
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, Row::MainEnd}));
    add(d, "Position Error", "X", "ERR");
    EXPECT_EQ(listed(d), (QStringList{Title, First, Second}));
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, Second, Row::MainEnd}));
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgRC"), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    const QStringList made = withArrays({Row::MainHeader, Title, First, Second, Row::MainEnd});
    EXPECT_EQ(rows(), made);
    EXPECT_EQ(recordAt(5).CmdText, TwoRecordsCode);
    EXPECT_EQ(recordAt(5).NumLines, 2);
    EXPECT_EQ(recordAt(5).Layer, 0);

    // The rows and the code must both survive being written out and read again.
    ASSERT_TRUE(SaveAndOpenAgain(window->model()));
    EXPECT_EQ(rows(), made);
    EXPECT_EQ(recordAt(5).CmdText, TwoRecordsCode);
}

// The subroutine has no end row, so the new statement goes to the very end of the list. Its title
// is third from last, and the record found there belongs to layer 1 instead of 0.
TEST_F(RecordDataDialog, InASubroutineTheRecordsGiveTheirSourceWithoutBackslash)
{
    QWidget* d = openDialog(withArrays({Row::MainHeader, Row::MainEnd, QString(),
                                        QStringLiteral("---------- Subroutine(s) ----------"),
                                        QStringLiteral("#Subroutine [REC].")}));
    ASSERT_NE(d, nullptr);
    addTwo(d);
    click(d, "btnDone");
    settle();
    EXPECT_EQ(rows().mid(rows().size() - 4), (QStringList{"#Subroutine [REC].", Title, First, Second}));
    EXPECT_EQ(recordAt(int(rows().size()) - 3).Layer, 1);
    // Here the generated source is checked, not the record's own text: RD stands at the start of
    // its line without the backslash.
    EXPECT_TRUE(GenerateSource(Prog()).endsWith("RA POS[], ERR[]\r\nRD _RLZ, _TEX\r\nRC3\r\n"))
        << GenerateSource(Prog()).toStdString();
}

// ADD compares the whole name, in upper case, with the declared arrays. "PO" is only the beginning
// of POS, "a" becomes A, which is declared as a variable and not as an array, and a name typed
// with its size does not match either. An empty box has its own message.
TEST_F(RecordDataDialog, NamesThatNoDimensionDeclaresAreRefused)
{
    const QStringList program = {Row::ConfigHeader, VariableTitle, "~ Declare variable(s) - A.   ", Declared, QString(),
                                 Row::MainHeader, Row::MainEnd};
    QWidget* d = openDialog(program);
    ASSERT_NE(d, nullptr);
    const QString chooseLine =
        QStringLiteral("\r\nChoose [Configuration-Variable and Array] to define the array variable.");
    struct Case {
        const char* typed;
        QString message;
    };
    const QList<Case> cases = {
        {"", "Please specify array name for data acquisition"},
        {"PO", "PO is NOT in array declaration !!!" + chooseLine},
        {"a", "A is NOT in array declaration !!!" + chooseLine},
        {"x[10]", "X[10] is NOT in array declaration !!!" + chooseLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(d, "CombArray", c.typed);
        click(d, "btnAdd");
        expectOneMessage(c.message);
        EXPECT_TRUE(listed(d).isEmpty());
        // Not even the title may be left behind by a refused record.
        EXPECT_EQ(rows(), program);
    }
    // Typed in lower case, a declared name is taken in upper case.
    add(d, "Position", "Y", "err");
    EXPECT_EQ(listed(d).value(1), "   ~1 store Position of axis Y to array ERR and 2 ms samples between records.");
}

// The limit counts records and not arrays, since POS may be used four times. The list then has
// five entries, the title and four records, and the program has grown by the same five rows.
TEST_F(RecordDataDialog, AFifthRecordIsRefused)
{
    QWidget* d = openDialog(withArrays());
    ASSERT_NE(d, nullptr);
    for (int i = 0; i < 4; ++i)
        add(d, "Torque", "Y", "POS");
    add(d, "Torque", "Y", "ERR");
    expectOneMessage("Controller can only acquire maximum 4 data at a time !!!");
    EXPECT_EQ(listed(d).size(), 5);
    EXPECT_EQ(listed(d).last(), "   ~4 store Torque of axis Y to array POS and 2 ms samples between records.");
    EXPECT_EQ(rows().size(), withArrays().size() + 5);
}

// UNDO always works on the last record and keeps both lists in step. The numbering must follow, so
// a record added after an UNDO gets number 2 again and not 3.
TEST_F(RecordDataDialog, UndoTakesTheLastRecordBackOutOfBothLists)
{
    QWidget* d = openDialog(withArrays());
    ASSERT_NE(d, nullptr);
    addTwo(d);
    click(d, "btnRemove");
    EXPECT_EQ(listed(d), (QStringList{Title, First}));
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, Row::MainEnd}));
    add(d, "Position Error", "X", "ERR");
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, Second, Row::MainEnd}));

    // Taking back the first record takes the title too; the next record
    // starts the statement again at the rate then chosen.
    click(d, "btnRemove");
    click(d, "btnRemove");
    EXPECT_TRUE(listed(d).isEmpty());
    EXPECT_EQ(rows(), withArrays());
    EXPECT_TRUE(enabled(d, "sRate"));
    // With nothing left to take back, another UNDO changes nothing and gives no message.
    click(d, "btnRemove");
    EXPECT_EQ(rows(), withArrays());
    choose(d, "sRate", "2 ms");
    add(d, "Torque", "Y", "ERR");
    const QString again = QStringLiteral("   ~1 store Torque of axis Y to array ERR and 2 ms samples between records.");
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, again, Row::MainEnd}));
    click(d, "btnDone");
    settle();
    // The new statement holds nothing of the one taken back: one array, one source, and RC1 for
    // its own rate of 2 ms.
    EXPECT_EQ(recordAt(5).CmdText, "%RA ERR[]\r\n\\RD _TTY\r\nRC1\r\n");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// UNDO removes a program row only while it still has the text that was placed. Row 7 is the second
// record; after the change it stays in the program, although the dialog's list drops its entry.
TEST_F(RecordDataDialog, UndoLeavesARowChangedSinceItWasPlaced)
{
    QWidget* d = openDialog(withArrays());
    ASSERT_NE(d, nullptr);
    addTwo(d);
    const QString changed = QStringLiteral("   ~2 store Torque of axis X to array ERR and 8 ms samples between records.");
    window->list().replace(7, changed);
    click(d, "btnRemove");
    EXPECT_EQ(listed(d), (QStringList{Title, First}));
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, changed, Row::MainEnd}));
}

// CANCEL does not take back records already added. They are in the program from the moment of ADD,
// so both ways of leaving must rebuild the statement, or the row would be saved without its code.
TEST_F(RecordDataDialog, RowsLeftByCancelOrTheCloseBoxAreRebuiltAndSaved)
{
    openProgram(3);
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "CANCEL");
        // Both passes share one open program, so the rows are reset to remove the record left by
        // the first pass.
        setRows(withArrays());
        QWidget* d = openEntry(" Record Data", "frmProgCfgRC");
        ASSERT_NE(d, nullptr);
        choose(d, "sRate", "8 ms");
        add(d, "Latched Position", "Z", "POS");
        if (closeBox)
            d->close();
        else
            click(d, "btnCancel");
        settle();
        EXPECT_EQ(loaded("frmProgCfgRC"), nullptr);
        EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, Row::MainEnd}));
        EXPECT_EQ(recordAt(5).CmdText, "%RA POS[]\r\n\\RD _RLZ\r\nRC3\r\n");
        ASSERT_TRUE(SaveAndOpenAgain(window->model()));
        EXPECT_EQ(recordAt(5).CmdText, "%RA POS[]\r\n\\RD _RLZ\r\nRC3\r\n");
    }
}

// Editing touches a single record of the statement. ADD, UNDO and the rate are locked because they
// would affect its other rows; after DONE the whole statement's code is built again, with the
// first record unchanged and _TEX turned into _TEY.
TEST_F(RecordDataDialog, AReopenedDataRowIsReplacedByItsDone)
{
    openProgram(3);
    setRows(withArrays({Row::MainHeader, Title, First, Second, Row::MainEnd}));
    reopen(7);
    QWidget* d = loaded("frmProgCfgRC");
    ASSERT_NE(d, nullptr);
    expectShown(d, {"2", "Position Error", "X", "ERR", "8 ms"});
    EXPECT_FALSE(enabled(d, "btnAdd"));
    EXPECT_FALSE(enabled(d, "btnRemove"));
    EXPECT_FALSE(enabled(d, "sRate"));

    // DONE checks the name as ADD does.
    retype(d, "CombArray", "PO");
    click(d, "btnDone");
    expectOneMessage("PO is NOT in array declaration !!!\r\nChoose [Configuration-Variable and Array] to define "
                     "the array variable.");
    // The refused DONE must leave the dialog open and still editing, since the steps below correct
    // the same row.
    ASSERT_EQ(loaded("frmProgCfgRC"), d);

    choose(d, "axisList", "Y");
    retype(d, "CombArray", "pos");
    click(d, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgRC"), nullptr);
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First,
                                  "   ~2 store Position Error of axis Y to array POS and 8 ms samples between records.",
                                  Row::MainEnd}));
    EXPECT_EQ(recordAt(5).CmdText, "%RA POS[], POS[]\r\n\\RD _RLZ, _TEY\r\nRC3\r\n");
    EXPECT_EQ(Prog().ModifyMode, 0);
}

// Row 6 is only the first record, but the code shown is that of the whole statement, with both
// arrays. Looking at it must leave no dialog open and no editing state behind.
TEST_F(RecordDataDialog, ViewCodeOnADataRowShowsItsStatementsCodeAndChangesNothing)
{
    openProgram(3);
    const QStringList program = withArrays({Row::MainHeader, Title, First, Second, Row::MainEnd});
    setRows(program);
    viewCode(6);
    settle();
    EXPECT_EQ(loaded("frmProgCfgRC"), nullptr);
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(shownCode(), "RA POS[], ERR[]\nRD _RLZ, _TEX\nRC3");
    EXPECT_EQ(Prog().ModifyMode, 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The older form keeps the rate and all its records in one row. It still gives code, with RC2 for
// 4 ms, but the dialog can show only one record at a time, so it shows the first and leaves the
// record number empty.
TEST_F(RecordDataDialog, TheOlderFormOpensAtItsFirstRecordAndCanOnlyBeCancelled)
{
    openProgram(3);
    const QString older = QStringLiteral(
        "#Record Data (4 ms). {1. store Position of axis X to array A.}, {2. store Torque of axis Y to array B.}, "
        "{3. store Stop Code of axis Z to array C.}");
    const QStringList program = {Row::MainHeader, older, Row::MainEnd};
    setRows(program);
    EXPECT_EQ(recordAt(1).CmdText, "%RA A[], B[], C[]\r\n\\RD _TPX, _TTY, _SCZ\r\nRC2\r\n");
    reopen(1);
    QWidget* d = loaded("frmProgCfgRC");
    ASSERT_NE(d, nullptr);
    // The row also contains the words "Stop Code", and that must not lead it to frmProgMotST.
    EXPECT_EQ(loaded("frmProgMotST"), nullptr);
    expectShown(d, {"", "Position", "X", "A", "4 ms"});
    EXPECT_FALSE(enabled(d, "btnDone"));
    // ADD would put a current-form row in place of the statement's one row.
    EXPECT_FALSE(enabled(d, "btnAdd"));
    click(d, "btnCancel");
    settle();
    EXPECT_EQ(rows(), program);
    EXPECT_EQ(recordAt(1).CmdText, "%RA A[], B[], C[]\r\n\\RD _TPX, _TTY, _SCZ\r\nRC2\r\n");
    EXPECT_TRUE(messages.texts().isEmpty());
}

// With no array declared there is nothing to choose from, so the first typed character brings the
// message and opens the variable dialog. The record dialog stays loaded behind it until the
// variable dialog is done, and both are then gone.
TEST_F(RecordDataDialog, WithoutADeclarationTypingHandsOverToTheVariableDialog)
{
    QWidget* d = openDialog({Row::MainHeader, Row::MainEnd});
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(items(d, "CombArray").isEmpty());
    type(d, "CombArray", "A");
    expectOneMessage(NoDeclaration);
    ASSERT_NE(loaded("frmProgCfgVF"), nullptr);
    EXPECT_EQ(loaded("frmProgCfgRC"), d);
    // ADD gives the same message while the variable dialog is already open, and places no record.
    click(d, "btnAdd");
    expectOneMessage(NoDeclaration);
    EXPECT_TRUE(listed(d).isEmpty());

    QWidget* variables = loaded("frmProgCfgVF");
    type(variables, "txtAname", "A[10]");
    click(variables, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgVF"), nullptr);
    EXPECT_EQ(loaded("frmProgCfgRC"), nullptr);
    // The declaration brings its own configuration section in front of the main program. No record
    // row appears, as none was accepted.
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, VariableTitle, "~ Declare array(s) - A[10].   ", QString(),
                                   Row::MainHeader, Row::MainEnd}));
}

// An existing record may name an array that is not declared. Opening it is quiet; only typing in
// the array box starts the hand-over.
TEST_F(RecordDataDialog, AReopenedRowWithoutADeclarationKeepsItsPlaceThroughTheHandOver)
{
    openProgram(3);
    const QString row = QStringLiteral("   ~1 store Stop Code of axis X to array Q and 2 ms samples between records.");
    setRows({Row::MainHeader, Title, row, Row::MainEnd});
    reopen(2);
    QWidget* d = loaded("frmProgCfgRC");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(loaded("frmProgCfgVF"), nullptr);
    EXPECT_EQ(loaded("frmProgMotST"), nullptr);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(comboText(d, "dataType"), "Stop Code");

    retype(d, "CombArray", "Q");
    expectOneMessage(NoDeclaration);
    QWidget* variables = loaded("frmProgCfgVF");
    ASSERT_NE(variables, nullptr);
    type(variables, "txtAname", "Q[10]");
    click(variables, "btnDone");
    settle();
    EXPECT_EQ(loaded("frmProgCfgRC"), nullptr);
    // The new configuration section moves the record from row 2 to row 6. Its text is unchanged,
    // as the edit was given up and not applied.
    EXPECT_EQ(rows(), (QStringList{Row::ConfigHeader, VariableTitle, "~ Declare array(s) - Q[10].   ", QString(),
                                   Row::MainHeader, Title, row, Row::MainEnd}));
    // The record dialog closed without its own DONE, so the hand-over has to end the editing
    // state.
    EXPECT_EQ(Prog().ModifyMode, 0);
}

// Insertion is pointed at row 1, inside the configuration section, where this statement may not
// go. The dialog must notice the refusal: a record listed but missing from the program would put
// later UNDOs out of step, and the rate must stay free because no statement was started.
TEST_F(RecordDataDialog, ARecordTheProgramListRefusesIsNotListed)
{
    QWidget* d = openDialog(withArrays());
    ASSERT_NE(d, nullptr);
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 1;
    add(d, "Torque", "Y", "POS");
    EXPECT_EQ(messages.texts(), QStringList{"This module cannot be inserted to configuration!"});
    EXPECT_TRUE(listed(d).isEmpty());
    EXPECT_TRUE(enabled(d, "sRate"));
    EXPECT_EQ(rows(), withArrays());
}

// Insertion starts at row 5, in front of "#Wait 5 ms.". The title and two records push that row
// down to 8, and the insertion row moves on with them.
TEST_F(RecordDataDialog, UndoInInsertModeStepsTheInsertionRowBack)
{
    QWidget* d = openDialog(withArrays({Row::MainHeader, "#Wait 5 ms.", Row::MainEnd}));
    ASSERT_NE(d, nullptr);
    Prog().InsertMode = -1;
    Prog().InsertPointSet = -1;
    Prog().InsertRow = 5;
    addTwo(d);
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, Second, "#Wait 5 ms.", Row::MainEnd}));
    click(d, "btnRemove");
    click(d, "btnRemove");
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, "#Wait 5 ms.", Row::MainEnd}));
    // The two UNDOs took out three rows, so the insertion row must be back at 5. If it had stayed
    // further down, this record would not land in front of the wait row again.
    add(d, "Latched Position", "Z", "POS");
    EXPECT_EQ(rows(), withArrays({Row::MainHeader, Title, First, "#Wait 5 ms.", Row::MainEnd}));
}
