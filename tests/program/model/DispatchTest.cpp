// Which loaders a row opens, in which order, and what the dispatch leaves
// behind when it opens none.
#include "ModelFixture.h"
#include "program/model/RowGrammar.h"

using L = LoaderId;

namespace {
// The text of a refusal. The tests also check where it must not appear, since some rows open
// nothing without a message.
const QString CannotBeModified = QStringLiteral("The selected program statement cannot be modified!");
}  // namespace

// Replaces the real loaders with ones that only note their call, so a test sees which loaders
// SelectLoad() picks for a row, and in which order, without opening a dialog. SelectLoad() gets
// the row's text, but for some rows it also reads the list around state->SelectedRow, so such
// tests set both to agree.
class EditDispatchTest : public ModelTest {
protected:
    // What one loader was given. The text is held as a copy, so it can be checked after the
    // dispatch has ended.
    struct Call {
        LoaderId id;
        QString Temp;
        qint16 LinNum;
    };

    // Registers a recorder under every id from 0 to kLoaderCount - 1, so each row that matches a
    // test has something to open. The id is captured by value because the loop variable changes,
    // and doneClearsModify is read at the time of the call, so a test can set it later.
    EditDispatchTest()
    {
        for (int id = 0; id < kLoaderCount; ++id) {
            kinds.registerLoader(LoaderId(id), [this, id](ProgramModel&, const QString& Temp, qint16 LinNum) {
                calls.push_back({LoaderId(id), Temp, LinNum});
                // This happens inside the dispatch, so tests further down the table already see
                // the cleared mode.
                if (doneClearsModify)
                    state->ModifyMode = 0;
            });
        }
    }

    // Only the call log is emptied. Messages, ModifyMode and SelectedRow carry over from an
    // earlier dispatch, so a test with several dispatches resets those it depends on.
    std::vector<LoaderId> dispatch(const QString& row)
    {
        calls.clear();
        model.SelectLoad(row);
        std::vector<LoaderId> ids;
        for (const Call& call : calls)
            ids.push_back(call.id);
        return ids;
    }

    std::vector<Call> calls;
    bool doneClearsModify = false;  // what a loader's DONE does in view-code mode
};

TEST_F(EditDispatchTest, RowsOpenTheLoadersOfEveryTestThatHoldsInTableOrder)
{
    struct Case {
        const char* row;
        std::vector<LoaderId> loaders;
    };
    // A row can open more than one loader: the stop row opens LoadProgMotAB and then
    // LoadProgMotST. Many other rows hold words that belong to another statement, such as "Drive"
    // in a printed text, "Stop" in a comment or the "store" inside "Restore", and these must not
    // open a second loader. The wording also separates close relatives: a jump on an input opens
    // LoadProgFlowJPBasic, one on an expression LoadProgFlowJP.
    const Case cases[] = {
        {"#Wait 100 ms.", {L::LoadProgFlowWT}},
        {"#Stop motion of axes X And Y.", {L::LoadProgMotAB, L::LoadProgMotST}},
        {"  store Position of axis X to array ARR.", {L::NewLoadProgCfgRC, L::LoadProgCfgRC}},
        {"   ~1 store Stop Code of axis X to array A and 2 ms samples between records.", {L::NewLoadProgCfgRC}},
        {"#Record Data (4 ms). {1. store Stop Code of axis X to array A.}", {L::LoadProgCfgRC}},
        {"   ~ Linear, Axis X 10, Y 20, Radius 5, TNOffset 1.", {L::LoadProgMotLI}},
        {"   ~ Axis X 10 @D", {L::LoadProgMotLI}},
        {"#Jump to label #LOOP.", {L::LoadProgFlowJP}},
        {"#Call Subroutine #GO.", {L::LoadProgFlowJPBasic}},
        {"#Jump to label #A, when input #1 goes HIGH.", {L::LoadProgFlowJPBasic}},
        {"#Call subroutine #A, if @IN[1]=1 is true.", {L::LoadProgFlowJP}},
        {"#Import module - Drive.mod.", {L::LoadEditor}},
        {"#Import prg - Stop Begin.prg.", {L::LoadEditor_prg}},
        {"#PRINT {Drive on}.", {L::LoadProgFlowMG}},
        {"#/ Stop and find the drive.", {L::LoadProgcomm}},
        {"#Label #DRIVE.", {L::LoadProgFlowLabel}},
        {"#Subroutine [FIND].", {L::LoadProgFlowSub}},
        {"#End of Subroutine.", {L::LoadProgFlowEn}},
        {"#End of Interrupt Subroutine and Restores Trippoint.", {L::LoadProgFlowEn}},
        {"#End of Interrupt Subroutine and restore interrupt without restoring trippoint.", {L::LoadProgFlowEn}},
        {"#End of Interrupt Subroutine and restore trippoint without restoring interrupt.", {L::LoadProgFlowEn}},
        {"#Execute Drive, thread 2.", {L::LoadProgFlowXQ}},
        {"#Execute Restore, thread 2.", {L::LoadProgFlowXQ}},
        {"   ~ Prompt {Find the Drive} for variable (V) input.", {L::LoadProgFlowIN}},
        {"#Configure Motor Type (1,2).", {L::LoadProgCfgMT}},
        {"#Set Axes Acceleration (1000).", {L::LoadProgCfgADC}},
        {"#XY Circular Move, Radius 10.", {L::LoadProgMotCir}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dispatch(QString::fromLatin1(c.row)), c.loaders) << c.row;
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(EditDispatchTest, RoutineEndsThatRestoreAreNoRecordDataRows)
{
    // Each row contains "store" within "Restores" or "restore", which must not be taken for a data
    // row. None of them is a subroutine end in the exact form that LoadProgFlowEn takes, so they
    // are refused.
    for (const char* row : {"#End of Limit Switch Subroutine and Restores Trippoint.",
                            "#/End of Interrupt Subroutine and Restores Trippoint.",
                            "#/End of Interrupt Subroutine and restore interrupt without restoring trippoint."}) {
        // Messages add up over the loop, and the check expects exactly one for each row.
        messages.clear();
        EXPECT_EQ(dispatch(QString::fromLatin1(row)), std::vector<LoaderId>{}) << row;
        EXPECT_EQ(messages.texts(), QStringList{CannotBeModified}) << row;
    }
}

TEST_F(EditDispatchTest, ADataRowShownInViewCodeLeavesNoModifyModeBehind)
{
    list.setRows({MH, QStringLiteral("#Record Data."),
                  QStringLiteral("   ~1 store Stop Code of axis X to array A and 2 ms samples between records."), EOM});
    // Row 2 is the data row passed to dispatch() below, so the selection and the text describe the
    // same row.
    state->SelectedRow = 2;
    state->ViewCodeMode = -1;
    doneClearsModify = true;
    EXPECT_EQ(dispatch(list.text(2)), std::vector<LoaderId>{L::NewLoadProgCfgRC});
    // The loader cleared the mode during the call, and the dispatch must not set it again
    // afterwards.
    EXPECT_EQ(state->ModifyMode, 0);
}

TEST_F(EditDispatchTest, ATypedSourceLineHoldingStoreStaysASourceLine)
{
    list.setRows({MH, QStringLiteral("#VXL Source Code."), QStringLiteral("   ~MG \"store\""), EOM});
    state->SelectedRow = 2;
    // The title above the row decides, not the word "store" in the typed line, so no record data
    // loader is called.
    EXPECT_EQ(dispatch(list.text(2)), std::vector<LoaderId>{L::LoadProg2Let});
}

TEST_F(EditDispatchTest, LoadersOfNeighbouringRowsGetTheSelectedRow)
{
    // No rows are set here, so the 7 checked below can only come from the selection and not from
    // looking the text up in the list.
    state->SelectedRow = 7;
    dispatch(QStringLiteral("#Hold execution until input #1 is high."));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, L::LoadProgFlowTpt);
    EXPECT_EQ(calls[0].LinNum, 7);
    EXPECT_EQ(calls[0].Temp, QStringLiteral("#Hold execution until input #1 is high."));
}

TEST_F(EditDispatchTest, UpwardSearchFindsTheStatementTitle)
{
    // From row 4 the search passes row 3 and reaches the source title at row 2. From row 6 it
    // meets the equation title at row 5 first, so the source title further up has no say.
    list.setRows({MH, QStringLiteral("#Wait 1 ms."), QStringLiteral("#VXL Source Code."), QStringLiteral("   ~SP 1000"),
                  QStringLiteral("   ~BG X"), QStringLiteral("#Mathematical Equation."), QStringLiteral("   ~X=1."), EOM});
    state->SelectedRow = 4;
    EXPECT_EQ(dispatch(QStringLiteral("   ~BG X")), (std::vector<LoaderId>{L::LoadProg2Let}));
    // The first dispatch opened a loader that left ModifyMode set, so it is put back before the
    // next row is tried.
    state->ModifyMode = 0;
    state->SelectedRow = 6;
    EXPECT_EQ(dispatch(QStringLiteral("   ~X=1.")), (std::vector<LoaderId>{L::LoadProgMath}));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(EditDispatchTest, TheUpwardSearchEndsAtTheRowThatEndsTheStatement)
{
    // A typed source line opens the source loader only, whatever its words.
    list.setRows({MH, QStringLiteral("#VXL Source Code."), QStringLiteral("   ~SP 1000"),
                  QStringLiteral("   ~MG \"Stop\""), EOM});
    state->SelectedRow = 3;
    // "Stop" in the typed text must not bring in the loaders of the stop-motion statement.
    EXPECT_EQ(dispatch(QStringLiteral("   ~MG \"Stop\"")), (std::vector<LoaderId>{L::LoadProg2Let}));

    // A row of another statement below a source statement is not its row.
    state->ModifyMode = 0;
    // From row 4 the search meets "#Record data." at row 3 and ends there, so the source title at
    // row 1 is never reached. The row then opens nothing, and no message is shown either.
    list.setRows({MH, QStringLiteral("#VXL Source Code."), QStringLiteral("   ~SP 1000"),
                  QStringLiteral("#Record data."), QStringLiteral("   ~BG X"), EOM});
    state->SelectedRow = 4;
    EXPECT_TRUE(dispatch(QStringLiteral("   ~BG X")).empty());
    EXPECT_TRUE(messages.shown().isEmpty());

    // The title row itself opens nothing.
    state->ModifyMode = 0;
    // Unlike the row before, a title that opens nothing is refused with the message.
    state->SelectedRow = 1;
    EXPECT_TRUE(dispatch(QStringLiteral("#VXL Source Code.")).empty());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().at(0).text, CannotBeModified);
}

TEST_F(EditDispatchTest, SourceRowFarBelowItsTitleOpensNothingAndSaysNothing)
{
    QStringList rows{MH, QStringLiteral("#VXL Source Code.")};
    // The rows fill indexes 0 to 519 and the end row follows at 520. Selected row 510 is thus 509
    // rows below its title at row 1, farther than the upward search goes. The test does not fix
    // the exact limit.
    while (rows.size() < 520)
        rows << QStringLiteral("   ~SP 1000");
    rows << EOM;
    list.setRows(rows);
    state->SelectedRow = 510;
    EXPECT_TRUE(dispatch(QStringLiteral("   ~SP 1000")).empty());
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(state->ModifyMode, 0);
}

TEST_F(EditDispatchTest, RowsNoLoaderTakesAreRefused)
{
    // These rows have no loader to edit them: a comment row under a motion title, two fixed
    // configuration statements, a heading, an empty row and the end row. Each must give one
    // message and leave ModifyMode at 0.
    const char* rows[] = {"   ~/ Axis X 10.", "#Use Setup Settings.",
                          "#Automatically execute program in EEPROM after recycling power.",
                          "---------- Main Program ----------", "", "#End of Main Program"};
    for (const char* row : rows) {
        messages.clear();
        EXPECT_TRUE(dispatch(QString::fromLatin1(row)).empty()) << row;
        ASSERT_EQ(messages.shown().size(), 1) << row;
        EXPECT_EQ(messages.shown().at(0).text, CannotBeModified);
        EXPECT_EQ(messages.shown().at(0).title, QStringLiteral("Program - Message"));
        EXPECT_EQ(messages.shown().at(0).icon, MsgIcon::Information);
        EXPECT_EQ(state->ModifyMode, 0);
    }
}

TEST_F(EditDispatchTest, ADispatchThatOpensNothingGivesModifyModeBack)
{
    state->ModifyMode = -1;  // a dialog opened before is still open
    dispatch(QStringLiteral("#Use Setup Settings."));
    // The value from before the dispatch comes back, not a plain 0, because the dialog opened
    // earlier still relies on it.
    EXPECT_EQ(state->ModifyMode, -1);
    EXPECT_EQ(messages.texts(), QStringList{CannotBeModified});

    // A family that is not built yet opens nothing either.
    KindRegistry empty;
    // This model shares the state and the list but has no loaders registered, so a row can match a
    // test and still open nothing.
    ProgramModel bare(*state, list, empty);
    state->ModifyMode = 0;
    messages.clear();
    const DispatchResult result = bare.SelectLoad(QStringLiteral("#Wait 100 ms."));
    ASSERT_EQ(result.loaders.size(), 1);
    // The match is reported with its test number even though nothing opened, and the dispatch as a
    // whole counts as refused.
    EXPECT_FALSE(result.loaders[0].opened);
    EXPECT_EQ(result.loaders[0].test, 43);
    EXPECT_TRUE(result.refused);
    EXPECT_EQ(state->ModifyMode, 0);
}

TEST_F(EditDispatchTest, ViewCodeModeShowsNoMessageAndEndsCleared)
{
    state->ViewCodeMode = -1;
    EXPECT_TRUE(dispatch(QStringLiteral("#Use Setup Settings.")).empty());
    EXPECT_TRUE(messages.shown().isEmpty());
    // The mode lasts for one dispatch only, which is why it is set again before the next one.
    EXPECT_EQ(state->ViewCodeMode, 0);
    EXPECT_EQ(state->ModifyMode, 0);

    // The first loader's DONE gives modify mode back, so the input-layout test
    // may hold after the expression-layout loader ran.
    state->ViewCodeMode = -1;
    doneClearsModify = true;
    // The same row opens only LoadProgFlowJP in the table test above, where the recorders leave
    // ModifyMode alone. Here the first call clears it, and the later input-layout test then holds
    // as well.
    EXPECT_EQ(dispatch(QStringLiteral("#Jump to label #LOOP.")),
              (std::vector<LoaderId>{L::LoadProgFlowJP, L::LoadProgFlowJPBasic}));
}

TEST_F(EditDispatchTest, TheListKeepsItsViewAfterAnOpenedLoader)
{
    list.setRows(QStringList(10, QStringLiteral("#Wait 1 ms.")));
    state->SelectedRow = 5;
    state->LastListMouseY = 400;
    dispatch(QStringLiteral("#Wait 1 ms."));
    // With ten rows, row 5 selected and a last mouse position of 400, the list index ends at 3 and
    // not at the selected row.
    EXPECT_EQ(list.listIndex(), 3);
    // An opened loader that does not clear the mode leaves it at -1 after the dispatch.
    EXPECT_EQ(state->ModifyMode, -1);
}
