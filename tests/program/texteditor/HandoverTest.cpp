// The hand-overs of module and program code into the program, and the way
// back to the editor, on the model alone.
#include "program/texteditor/ImportHandover.h"

#include "support/QtPrinting.h"
#include "program/files/ProgramFileReader.h"
#include "program/files/ProgramFileWriter.h"
#include "program/files/SourceGeneration.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "support/ScriptedMessages.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const QString Main = Rows::MainHeader;
const QString End = Rows::MainEnd;
const QString RowA = "#Import module - A.mod.";
const QString RowB = "#Import module - B.mod.";

// Holds one program in memory with no window: the state with its code tables and statement
// records, the list of rows, and the model working on both. The model is declared last because
// members are built in declaration order, so the state and the list it is given already exist, and
// it is destroyed before them.
class HandoverTest : public ::testing::Test {
protected:
    HandoverTest() : state(std::make_unique<ProgramState>()), model(*state, list, Kinds()) {}

    // The rows with the module codes of their import rows, in order, rebuilt.
    void program(const QStringList& rows, const QStringList& moduleCodes)
    {
        // Entry i of the table belongs to the i-th module import row, and its text carries a
        // leading "%" in front of the code: "SP 1\r\n" is stored as "%SP 1\r\n". The codes go in
        // before the rebuild below, which pairs them with the rows.
        for (int i = 0; i < moduleCodes.size(); ++i)
            state->ModCodeTable[std::size_t(i)].CmdText = "%" + moduleCodes[i];
        list.setRows(rows);
        model.seleEdit();
    }
    QStringList moduleEntries(int count) const
    {
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << state->ModCodeTable[std::size_t(i)].CmdText;
        return entries;
    }
    QString source() const { return GenerateSource(*state); }

    std::unique_ptr<ProgramState> state;
    ProgramList list;
    ScriptedMessages messages;
    ProgramModel model;
};

// The check for an extension ignores case, so "part.Mod" stays as typed, while "PART" gets a
// lower-case ".mod". The dot after the extension closes the row and is no part of the name.
TEST(ImportRowTest, AddsTheExtensionOnlyWhenTheNameLacksIt)
{
    EXPECT_EQ(ModuleImportRow("PART"), QString("#Import module - PART.mod."));
    EXPECT_EQ(ModuleImportRow("PART.MOD"), QString("#Import module - PART.MOD."));
    EXPECT_EQ(ModuleImportRow("part.Mod"), QString("#Import module - part.Mod."));
    EXPECT_EQ(ProgramImportRow("shape"), QString("#Import prg - shape.prg."));
}

TEST_F(HandoverTest, AModuleGoesToTheEndOfTheMainProgramWithItsCode)
{
    program({Main, End}, {});
    EXPECT_EQ(ModuleHandover(model, "SP 100\r\nBG X", "PART"), HandoverResult::Placed);
    EXPECT_EQ(list.rows(), (QStringList{Main, "#Import module - PART.mod.", End}));
    ASSERT_EQ(state->StatementCount, 1);
    // The row and its code are kept twice, in the statement record and in the code table. The
    // record's text ends with a line end that the table entry lacks, though the text handed over
    // had none.
    const ProgStatement& record = state->ProgStatements[0];
    EXPECT_EQ(record.InstType, 0);
    EXPECT_EQ(record.NumLines, 1);
    EXPECT_EQ(record.CmdText, QString("%SP 100\r\nBG X\r\n"));
    EXPECT_EQ(state->ModCodeTable[0].CmdText, QString("%SP 100\r\nBG X"));
    EXPECT_EQ(state->ModCodeCount, 1);
    EXPECT_EQ(source(), QString("SP 100\r\nBG X\r\nEN\r\n"));

    // A rebuild from the list has to give the same source again, which shows that the table entry
    // alone is enough to restore the record.
    model.seleEdit();
    EXPECT_EQ(source(), QString("SP 100\r\nBG X\r\nEN\r\n"));
}

TEST_F(HandoverTest, AnInsertBeforeAModuleShiftsTheLaterCodes)
{
    // The new row takes index 2, where RowB stood, so it is the second module row and its code
    // must become table entry 1. "%SP 2\r\n" has to move to entry 2, or RowB would generate the
    // code of C.
    program({Main, RowA, RowB, End}, {"SP 1\r\n", "SP 2\r\n"});
    // An insert needs both flags at -1 and the target row set. A placed insert ends the mode, so
    // InsertMode is 0 afterwards.
    state->InsertMode = -1;
    state->InsertPointSet = -1;
    state->InsertRow = 2;
    state->SelectedRow = 2;
    EXPECT_EQ(ModuleHandover(model, "SP 3", "C"), HandoverResult::Placed);
    EXPECT_EQ(list.rows(), (QStringList{Main, RowA, "#Import module - C.mod.", RowB, End}));
    EXPECT_EQ(moduleEntries(3), (QStringList{"%SP 1\r\n", "%SP 3\r\n", "%SP 2\r\n"}));
    EXPECT_EQ(source(), QString("SP 1\r\nSP 3\r\nSP 2\r\nEN\r\n"));
    EXPECT_EQ(state->InsertMode, 0);
}

TEST_F(HandoverTest, ARefusedInsertLeavesTheCodeTableAsItWas)
{
    // Row 1 is the note under the configuration header, and the main program starts only at row 3,
    // so an insert at row 1 falls in the configuration part.
    program({Rows::ConfigHeader, "#/ note.", "", Main, RowA, End}, {"SP 1\r\n"});
    state->InsertMode = -1;
    state->InsertPointSet = -1;
    state->InsertRow = 1;
    state->SelectedRow = 1;
    EXPECT_EQ(ModuleHandover(model, "SP 9", "C"), HandoverResult::Refused);
    EXPECT_EQ(messages.texts(), QStringList{"This module cannot be inserted to Configuration!"});
    // The empty second entry shows that no code was shifted before the refusal. Had "SP 9" been
    // stored first, the rebuild below would give RowA the wrong code.
    EXPECT_EQ(moduleEntries(2), (QStringList{"%SP 1\r\n", ""}));
    EXPECT_EQ(state->ModCodeCount, 1);
    model.seleEdit();
    EXPECT_EQ(source(), QString("SP 1\r\nEN\r\n"));
}

TEST_F(HandoverTest, AReopenedModuleIsChangedInPlace)
{
    program({Main, RowA, RowB, End}, {"SP 1\r\n", "SP 2\r\n"});
    // Row 2 is the second module import, so the reopened code must come from table entry 1. The
    // "%" that starts the entry is not part of the code handed to the editor.
    state->SelectedRow = 2;
    state->ModifyMode = -1;
    const ReopenedImport reopened = ReopenImport(model, RowB, ImportTable::Modules);
    EXPECT_EQ(reopened.name, std::optional<QString>("B.mod"));
    EXPECT_EQ(reopened.label, std::optional<QString>("Module File Name:"));
    EXPECT_EQ(reopened.code, QString("SP 2\r\n"));

    // The name comes back as "B.mod" with its extension, so handing it over unchanged builds the
    // same row text. The row is replaced where it stands and nothing is shifted.
    EXPECT_EQ(ModuleHandover(model, "SP 22", *reopened.name), HandoverResult::Placed);
    EXPECT_EQ(list.rows(), (QStringList{Main, RowA, RowB, End}));
    EXPECT_EQ(source(), QString("SP 1\r\nSP 22\r\nEN\r\n"));
    EXPECT_EQ(state->ModifyMode, 0);
}

TEST_F(HandoverTest, AReopenedProgramKeepsItsName)
{
    // The program table is filled by hand here, because the helper above writes only to the module
    // table. Program imports have entries of their own, counted from 0 apart from the modules.
    state->PrgCodeTable[0].CmdText = "%XQ\r\n";
    list.setRows({Main, "#Import prg - shape.prg.", End});
    model.seleEdit();
    state->SelectedRow = 1;
    state->ModifyMode = -1;
    const ReopenedImport reopened = ReopenImport(model, "#Import prg - shape.prg.", ImportTable::Programs);
    EXPECT_EQ(reopened.name, std::optional<QString>("shape.prg"));
    EXPECT_EQ(reopened.label, std::optional<QString>("PRG File Name:"));
    EXPECT_EQ(reopened.code, QString("XQ\r\n"));

    // Both a name and a path are given, and the name wins: the row stays "shape.prg" although the
    // path ends in "other.PRG". Only the code changes.
    EXPECT_EQ(ProgramHandover(model, "HX", *reopened.name, "/elsewhere/other.PRG"), HandoverResult::Placed);
    EXPECT_EQ(list.rows(), (QStringList{Main, "#Import prg - shape.prg.", End}));
    EXPECT_EQ(source(), QString("HX\r\nEN\r\n"));
}

TEST_F(HandoverTest, AProgramIntoAnEmptyListStartsItsTableAtTheFirstEntry)
{
    // A count left over from earlier work must not decide where the code goes. With no rows in the
    // list the program is the first import, so it takes entry 0 and the count becomes 1 instead of
    // 4.
    state->PrgCodeCount = 3;
    EXPECT_EQ(ProgramHandover(model, "A\r\nB", "", "/home/u/run.1/shape.PRG"), HandoverResult::Placed);
    // The main header and end rows are created along with the import. With an empty name the row's
    // name comes from the path: the dot in the folder "run.1" is passed over and ".PRG" gives way
    // to ".prg".
    EXPECT_EQ(list.rows(), (QStringList{Main, "#Import prg - shape.prg.", End}));
    EXPECT_EQ(state->PrgCodeTable[0].CmdText, QString("%A\r\nB"));
    EXPECT_EQ(state->PrgCodeCount, 1);
    EXPECT_EQ(state->ProgStatements[0].InstType, 555);
}

TEST_F(HandoverTest, NothingIsAddedForAnEmptyTextOrARefusedName)
{
    // An empty text ends the hand-over quietly, without a message. A refused name shows one
    // message for each try, and neither case touches the rows or the count.
    program({Main, End}, {});
    EXPECT_EQ(ModuleHandover(model, "", "PART"), HandoverResult::Nothing);
    EXPECT_EQ(ProgramHandover(model, "", "", "/d/A.PRG"), HandoverResult::Nothing);
    EXPECT_TRUE(messages.shown().isEmpty());

    EXPECT_EQ(ModuleHandover(model, "SP 1", "A. B"), HandoverResult::NameRefused);
    EXPECT_EQ(ProgramHandover(model, "SP 1", "", "/d/A#B.PRG"), HandoverResult::NameRefused);
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("The file name \"A. B\" cannot stand in the program list!"));
    EXPECT_EQ(messages.shown()[0].title, QString("File Editor Message"));
    EXPECT_EQ(list.rows(), (QStringList{Main, End}));
    EXPECT_EQ(state->ModCodeCount, 0);
}

TEST_F(HandoverTest, ASavedAndReopenedProgramGivesItsImportsTheirCode)
{
    program({Main, End}, {});
    ASSERT_EQ(ModuleHandover(model, "SP 100\r\nBG X", "PART.MOD"), HandoverResult::Placed);
    ASSERT_EQ(ProgramHandover(model, "PR 5\r\nBG", "", "/d/shape.PRG"), HandoverResult::Placed);
    model.seleEdit();
    const QString generated = source();
    EXPECT_EQ(generated, QString("SP 100\r\nBG X\r\nPR 5\r\nBG\r\nEN\r\n"));

    // Only the statement records are passed to the file writer, not the code tables, so the code
    // of both imports has to travel inside the records.
    const QByteArray file = ProgramFileBytes("app", "", state->ProgStatements, state->StatementCount);
    const ProgramFileContents read = ReadProgramFile(file);
    ASSERT_TRUE(read.readable);

    // The second state, list and model share nothing with the first, so whatever code they
    // generate can only have come from the file's records.
    auto reopened = std::make_unique<ProgramState>();
    ProgramList reopenedList;
    ProgramModel reopenedModel(*reopened, reopenedList, Kinds());
    for (std::size_t i = 0; i < read.Statements.size(); ++i)
        reopened->ProgStatements[i] = read.Statements[i];
    reopened->StatementCount = qint16(read.Statements.size());
    // The order matters: the list is loaded from the records first, and the rebuild comes last,
    // since it works from the rows. Equal source at the end shows that each import row found its
    // code again.
    reopenedModel.LoadToList();
    reopenedModel.viewProg();
    reopenedModel.seleEdit();

    EXPECT_EQ(reopenedList.rows(),
              (QStringList{Main, "#Import module - PART.MOD.", "#Import prg - shape.prg.", End}));
    EXPECT_EQ(GenerateSource(*reopened), generated);
}

}  // namespace
