// The kind registry's tables against each other, the fixed wording of rows that
// carry user text, and a family's registration.
#include "ModelFixture.h"
#include "program/model/DispatchTests.h"
#include "program/model/KindTable.h"
#include "program/model/RebuildKeys.h"
#include "program/model/RowGrammar.h"

#include <algorithm>

namespace {

// Kind and updater must be found in the same entry. An updater listed under another kind does not
// count, which is what lets the test below catch a key with the wrong kind.
bool kindHasUpdater(int kind, UpdaterId id)
{
    const auto& entries = KindEntries();
    return std::any_of(entries.begin(), entries.end(), [&](const KindEntry& e) {
        return e.kind == kind && std::find(e.updaters.begin(), e.updaters.end(), id) != e.updaters.end();
    });
}

// Unlike the updater check, this accepts the loader under whatever kind it is listed, as a
// DispatchTest is checked here by number and loader alone.
bool someKindHasLoader(LoaderId id)
{
    const auto& entries = KindEntries();
    return std::any_of(entries.begin(), entries.end(), [&](const KindEntry& e) {
        return std::find(e.loaders.begin(), e.loaders.end(), id) != e.loaders.end();
    });
}

}  // namespace

TEST(KindRegistryTables, EveryRebuildKeyNamesAnUpdaterOfItsKind)
{
    for (const ExactKey& key : RebuildExactKeys()) {
        EXPECT_TRUE(kindHasUpdater(key.kind, key.updater)) << updaterName(key.updater).toStdString();
    }
    for (const RebuildTest& test : RebuildTests()) {
        EXPECT_TRUE(kindHasUpdater(test.kind, test.updater)) << "test " << test.number;
        // A test may choose between two updaters. The second is optional and is read only when
        // present; it must belong to the same kind as the first.
        if (test.second) {
            EXPECT_TRUE(kindHasUpdater(test.kind, *test.second)) << "test " << test.number;
        }
    }
}

TEST(KindRegistryTables, DispatchTestsRunInTheirNumberedOrderAndNameKnownLoaders)
{
    // Counts along with the table, so a gap, a repeat or a swap in the numbers fails at the test
    // where it occurs.
    int expected = 1;
    for (const DispatchTest& test : DispatchTests()) {
        EXPECT_EQ(test.number, expected++);
        EXPECT_TRUE(someKindHasLoader(test.loader)) << "test " << test.number;
    }
    // After the loop the counter stands one past the last number, hence the subtraction: 75 - 1 =
    // 74. Adding a dispatch test means changing this figure as well.
    EXPECT_EQ(expected - 1, 74);
    EXPECT_EQ(RebuildExactKeys().size(), 9u);
    // This is the number carried by the last test, not the size of the table.
    EXPECT_EQ(RebuildTests().back().number, 64);
}

TEST(RowGrammar, FixedWordingCutsTheUsersText)
{
    // A row as it stands in the list and what must be left once the user's part is cut out.
    struct Case {
        const char* row;
        const char* fixed;
    };
    // Where the user's text stands in the middle, the wording after it survives: cutting
    // "@IN[1]=1" from the call leaves two blanks between "if" and "is". Import, PRINT, Prompt and
    // Execute rows lose everything from the user's text on. Axis names and plain numbers are not
    // cut, so the stop, wait and "~SP" rows come back unchanged.
    const Case cases[] = {
        {"#Import module - Drive.mod.", "#Import module -"},
        {"#Import prg - Stop And Find.prg.", "#Import prg -"},
        {"#/Import module - Drive.mod.", "#/Import module -"},
        {"#PRINT {Drive on}.", "#PRINT"},
        {"#PRINT {Aux. Port} S{S10}, {^13} {N}.", "#PRINT"},
        {"#Label #DRIVE.", "#Label #"},
        {"#Subroutine [STOPAND].", "#Subroutine ["},
        {"#Jump to label #LOOP, when input #1 goes HIGH.", "#Jump to label #, when input #1 goes HIGH."},
        {"#Call subroutine #FIND, if @IN[1]=1 is true.", "#Call subroutine #, if  is true."},
        {"#Call Subroutine #GO.", "#Call Subroutine #."},
        {"   ~ Prompt {Drive speed} for axis X speed input.", "   ~ Prompt {"},
        {"#/ Stop here and find the drive.", "#/ "},
        {"#Wait 100 ms.", "#Wait 100 ms."},
        {"#Execute Drive, thread 2.", "#Execute"},
        {"#/Execute Restore, thread 2.", "#/Execute"},
        {"#Stop motion of axis X And Y.", "#Stop motion of axis X And Y."},
        {"   ~SP 1000", "   ~SP 1000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows::FixedWording(QString::fromLatin1(c.row)), QString::fromLatin1(c.fixed)) << c.row;
}

TEST_F(ModelTest, ARegisteredUpdaterBuildsTheRecordInPlaceOfThePlaceholder)
{
    // An updater that writes its record by hand: it fills the slot at StatementCount, maps the row
    // to that slot and raises the count last. With the count at 0, row 1 maps to record 0 and the
    // count becomes 1; raising it earlier would map the row to the next slot.
    kinds.registerUpdater(UpdaterId::UpdateProgFlowWT, [](ProgramModel& m, qint16 LinNum) {
        ProgramState& s = m.state();
        s.ProgStatements[s.StatementCount] = {0, 310, 1, m.list().text(LinNum), QStringLiteral("%WT 100\r\n")};
        s.LineToStatement[LinNum] = s.StatementCount;
        s.CurLinNum = LinNum;
        ++s.StatementCount;
    });
    list.setRows({QString(Rows::MainHeader), QStringLiteral("#Wait 100 ms."), QString(Rows::MainEnd)});
    model.seleEdit();
    // Exactly one record: the one from the updater, with no second record for the same row.
    ASSERT_EQ(state->StatementCount, 1);
    EXPECT_EQ(state->ProgStatements[0].CmdText, QStringLiteral("%WT 100\r\n"));
}

TEST_F(ModelTest, RegisteredRebuildStartsResetTheirStateBeforeTheFirstRow)
{
    QStringList seen;
    // Two separate starts, one for each field, so the test also shows that a later registration
    // does not replace an earlier one.
    kinds.registerRebuildStart([](ProgramState& s) { s.SubStack.clear(); });
    kinds.registerRebuildStart([](ProgramState& s) { s.OpenRepeatDepth = 0; });
    kinds.registerUpdater(UpdaterId::UpdateProgFlowWT, [&seen](ProgramModel& m, qint16 LinNum) {
        ProgramState& s = m.state();
        // Notes the state as found, then dirties it. Without the resets the first walk would see
        // "12" and 3, giving "123"; if only the second walk missed them, it would see "11".
        seen << s.SubStack + QString::number(s.OpenRepeatDepth);
        s.SubStack += u'1';
        ++s.OpenRepeatDepth;
        s.CurLinNum = LinNum;
    });
    list.setRows({QString(Rows::MainHeader), QStringLiteral("#Wait 100 ms."), QString(Rows::MainEnd)});
    state->SubStack = QStringLiteral("12");
    state->OpenRepeatDepth = 3;
    model.seleEdit();
    model.seleEdit();
    EXPECT_EQ(seen, QStringList({"0", "0"}));
}
