// The flow updaters inside the editor's rebuild: records, sections, the
// open-routine stack and the loop pairing, all made from the rows in list order.
#include "instructions/flow/FlowUpdaters.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Held as QString so that they can stand in braced row lists beside plain literals.
const QString MH = QString(Rows::MainHeader);
const QString EOM = QString(Rows::MainEnd);
const QString SH = QString(Rows::SubHeader);
const QString CH = QString(Rows::ConfigHeader);

}  // namespace

// Registers the whole set of flow updaters, and takes complete row lists, so a test lays out the
// configuration, main and subroutine sections itself.
class FlowRebuild : public ::testing::Test {
protected:
    FlowRebuild() : state(std::make_unique<ProgramState>()), model(*state, list, kinds) { RegisterFlowUpdaters(kinds); }

    void rebuild(const QStringList& rows)
    {
        list.setRows(rows);
        model.seleEdit();
    }
    // Looks the record up by list position, where header rows and blank rows count too: the first
    // row after a header at the top is row 1.
    const ProgStatement& recordAt(int row) const
    {
        return state->ProgStatements.at(std::size_t(state->LineToStatement.at(std::size_t(row))));
    }

    std::unique_ptr<ProgramState> state;
    ProgramList list;
    KindRegistry kinds;
    ScriptedMessages messages;
    ProgramModel model;
};

TEST_F(FlowRebuild, EveryKindGetsItsRecordAndCode)
{
    struct Case {
        const char* row;
        qint16 kind;
        const char* code;
    };
    // A row starting with "#/" is commented out: it keeps its kind and its text but gets empty
    // code. For two or more interrupt inputs the code carries a bit mask, input n adding 2 to the
    // power n-1, so inputs 4 and 6 give 8 + 32 = 40. The wait row keeps its stored leading zero in
    // the code.
    const Case cases[] = {
        {"#Label #HOME.", 305, "%#HOME\r\n"},
        {"#/Label #HOME.", 305, ""},
        {"#Jump to label #HOME, when input #6 goes LOW.", 304, "%JP #HOME,@IN[6]=0\r\n"},
        {"#Call Subroutine #INIT, when input #4 goes High.", 304, "%JS #INIT,@IN[4]=1\r\n"},
        {"#Call Subroutine #INIT.", 304, "%JS #INIT\r\n"},
        {"#Jump to Label #LP, if dist>5 is true.", 304, "%JP #LP,dist>5\r\n"},
        {"#Call subroutine #INIT.", 304, "%JS #INIT\r\n"},
        {"#Input interrupt - IN# 4 + IN# 6.", 303, "%II ,,40\r\n"},
        {"#Wait 0250 ms.", 310, "%WT 0250\r\n"},
        {"#Execute Drive, thread 2.", 301, "%XQ #Drive,2\r\n"},
        {"#Execute Restore, thread 2.", 301, "%XQ #Restore,2\r\n"},
        {"#Halt program thread 0.", 302, "%HX0\r\n"},
        {"#Return subroutine stack to original condition.", 313, "%ZS\r\n"},
        {"#Eliminate one return on subroutine stack.", 313, "%ZS1\r\n"},
    };
    for (const Case& c : cases) {
        // Every row is rebuilt alone between the main header and its end, so the count of 1 below
        // also shows that these two rows make no statement.
        rebuild({MH, c.row, EOM});
        const ProgStatement& record = recordAt(1);
        EXPECT_EQ(record.InstType, c.kind) << c.row;
        EXPECT_EQ(record.StmtText, c.row);
        EXPECT_EQ(record.CmdText, c.code) << c.row;
        EXPECT_EQ(state->StatementCount, 1) << c.row;
    }
}

TEST_F(FlowRebuild, ConfigurationRowsKeepTheirSection)
{
    const QString automatic = "#Automatically execute program in EEPROM after recycling power.";
    rebuild({CH, automatic, "#Label #START configuration.", "#Input interrupt - IN# 3 Configuration. ", "", MH,
             "#Wait 250 ms.", EOM});
    // Rows under the configuration header get Layer -1, and the wait row in the main section gets
    // 0. Four statements come from eight rows, since the two headers, the blank row and the end
    // row make none.
    EXPECT_EQ(recordAt(1).InstType, 314);
    EXPECT_EQ(recordAt(1).CmdText, "%#AUTO\r\n");
    EXPECT_EQ(recordAt(1).Layer, -1);
    EXPECT_EQ(recordAt(2).CmdText, "%#START\r\n");
    EXPECT_EQ(recordAt(2).Layer, -1);
    EXPECT_EQ(recordAt(3).CmdText, "%II 3\r\n");
    EXPECT_EQ(recordAt(3).Layer, -1);
    EXPECT_EQ(recordAt(6).Layer, 0);
    EXPECT_EQ(state->StatementCount, 4);
}

TEST_F(FlowRebuild, TheOpenRoutineStackIsWhatTheRowsGive)
{
    // Rebuilt first, before a live subroutine row has set the flag in the shared state, to show
    // that a commented-out row leaves it at 0.
    rebuild({MH, EOM, "", SH, "#/Subroutine [A]."});
    EXPECT_EQ(state->SubroutineCreated, 0);
    rebuild({MH, EOM, "", SH, "#Subroutine [A]."});
    EXPECT_EQ(state->SubroutineCreated, -1);
    EXPECT_EQ(recordAt(4).CmdText, "%#A\r\n");
    struct Case {
        QStringList subroutines;
        const char* stack;
    };
    // The stack is a string with one digit for each routine still open, in opening order: [A]
    // gives 1 and MCTIME gives 3, so both open read "13". An end row takes the routine off again,
    // so in the second case the interrupt routine's 2 is all that remains. Commented-out rows
    // neither open nor close a routine.
    const Case cases[] = {
        {{"#Subroutine limit switch [LIMSWI].", "#Wait 250 ms."}, "5"},
        {{"#Subroutine [A].", "#End of Subroutine.", "", "#Subroutine interrupt [ININT]."}, "2"},
        {{"#Subroutine [A].", "#Subroutine in_position [MCTIME]."}, "13"},
        {{"#Subroutine interrupt [ININT].", "#Execute INIT, thread 3."}, ""},
        {{"#Subroutine [A].", "#End of MCTIME.", "#End of Subroutine."}, ""},
        {{"#/Subroutine [A]."}, ""},
        {{"#Subroutine [A].", "#/End of Subroutine."}, "1"},
    };
    for (const Case& c : cases) {
        QStringList rows{MH, EOM, "", SH};
        rows += c.subroutines;
        // The same state is rebuilt three times: a stack carried over from the previous pass would
        // grow, for example from "5" to "55".
        for (int again = 0; again < 3; ++again) {
            rebuild(rows);
            EXPECT_EQ(state->SubStack, c.stack) << c.subroutines.join('|').toStdString();
        }
    }
}

TEST_F(FlowRebuild, EndsGetTheirReturnCommands)
{
    rebuild({MH, EOM, "", SH, "#Subroutine interrupt [ININT].", "#End of Interrupt Subroutine and Clear Interrupt Trippoint.",
             "", "#Subroutine position error [POSERR].", "#End of Position Error Subroutine and Restores Trippoint."});
    // Row 5 is the first end row, counted from the main header at row 0. The routine's kind
    // selects the command, RI for the interrupt and RE for the position error, and the wording
    // after it decides the argument.
    EXPECT_EQ(recordAt(5).InstType, 300);
    EXPECT_EQ(recordAt(5).CmdText, "%RI\r\n");
    EXPECT_EQ(recordAt(8).CmdText, "%RE 1\r\n");
    // Each end row closed the routine opened before it, so nothing is left open.
    EXPECT_EQ(state->SubStack, "");
}

TEST_F(FlowRebuild, LoopsPairInListOrder)
{
    rebuild({MH, "#Repeat(2) 5 times.", "#Repeat(5) when input #3 is HIGH.", "#Wait 1 ms.", "#End Repeat(5).",
             "#End Repeat(2).", EOM});
    EXPECT_EQ(recordAt(1).InstType, 311);
    EXPECT_EQ(recordAt(1).CmdText, "%\\RPTIDX2=0\r\n#REPEAT2\r\n");
    EXPECT_EQ(recordAt(4).InstType, 312);
    // The end row itself holds just a number; the jump condition comes from the head paired with
    // it, here the one waiting on input 3. The inner loop must close first for the outer end to
    // find its own head.
    EXPECT_EQ(recordAt(4).CmdText, "%RPTIDX5=RPTIDX5+1\r\nJP #REPEAT5,@IN[3]=1\r\n");
    EXPECT_EQ(recordAt(5).CmdText, "%RPTIDX2=RPTIDX2+1\r\nJP #REPEAT2,RPTIDX2<5\r\n");
    // The next free number is one above the highest in use: 5 + 1.
    EXPECT_EQ(state->NextRepeatNo, 6);
    EXPECT_EQ(state->OpenRepeatDepth, 0);

    // A lone head keeps its number from being given again.
    rebuild({MH, "#Repeat(2) 5 times.", "#End Repeat(2).", "#Repeat(7) 2 times.", "#Repeat(5) 1 times.",
             "#End Repeat(5).", EOM});
    // The head numbered 7 has no end, yet it counts, so the result is 7 + 1 and not 5 + 1.
    EXPECT_EQ(state->NextRepeatNo, 8);

    // An end without its head gets no code, also where an earlier rebuild
    // left a head of its number in the stack's cells.
    rebuild({MH, "#Repeat(1) 2 times.", "#Repeat(9) 4 times.", "#End Repeat(9).", "#End Repeat(1).", EOM});
    // The rebuild before this one put head 1 and then head 9 on the stack. Pairing must go by the
    // heads opened in the current pass, or the 9 left in its cell would match one of these end
    // rows.
    rebuild({MH, "#End Repeat(9).", "#Repeat(1) 2 times.", "#End Repeat(1).", "#End Repeat(9).", EOM});
    EXPECT_EQ(recordAt(1).CmdText, "");
    EXPECT_EQ(recordAt(1).InstType, 312);
    EXPECT_EQ(recordAt(3).CmdText, "%RPTIDX1=RPTIDX1+1\r\nJP #REPEAT1,RPTIDX1<2\r\n");
    EXPECT_EQ(recordAt(4).CmdText, "");
    // Still 9 + 1, although number 9 now stands on end rows without a head.
    EXPECT_EQ(state->NextRepeatNo, 10);

    // Commented-out loop rows give no code and no number.
    rebuild({MH, "#/Repeat(40) 5 times.", "#/End Repeat(40).", EOM});
    EXPECT_EQ(recordAt(1).InstType, 311);
    EXPECT_EQ(recordAt(1).CmdText, "");
    EXPECT_EQ(recordAt(2).InstType, 312);
    EXPECT_EQ(state->NextRepeatNo, 10) << "left as the earlier rebuild set it";
}

TEST_F(FlowRebuild, OpenHeadsDoNotPileUpAcrossRebuilds)
{
    // Twice as many passes as the stack has cells: a depth that was not restarted with each
    // rebuild would run past the end.
    for (int i = 0; i < 200; ++i)
        rebuild({MH, "#Repeat(0) 2 times.", EOM});
    EXPECT_EQ(state->OpenRepeatDepth, 1);
}

TEST_F(FlowRebuild, HeadsBeyondTheStackGetNoCode)
{
    QStringList rows{MH};
    // Head i lands on row i + 1. The stack has 100 cells, so heads 0 to 99 on rows 1 to 100 fit,
    // and head 100 on row 101 does not.
    for (int i = 0; i < 101; ++i)
        rows << QStringLiteral("#Repeat(%1) 2 times.").arg(i);
    // The ends run backwards so that each one closes the innermost open head.
    for (int i = 100; i >= 0; --i)
        rows << QStringLiteral("#End Repeat(%1).").arg(i);
    rows << EOM;
    rebuild(rows);
    EXPECT_EQ(recordAt(100).CmdText, "%\\RPTIDX99=0\r\n#REPEAT99\r\n");
    EXPECT_EQ(recordAt(101).CmdText, "");
    // A head without a cell loses its code but keeps its record and text, so the program list
    // still matches the statements.
    EXPECT_EQ(recordAt(101).StmtText, "#Repeat(100) 2 times.");
    EXPECT_EQ(recordAt(102).CmdText, "") << "the end of the head that had no cell";
    // The refused head must not disturb the stack: the next end still pairs with head 99, the last
    // one that got a cell.
    EXPECT_EQ(recordAt(103).CmdText, "%RPTIDX99=RPTIDX99+1\r\nJP #REPEAT99,RPTIDX99<2\r\n");
    // 101 heads and 101 ends, the two without code included.
    EXPECT_EQ(state->StatementCount, 202);
}
