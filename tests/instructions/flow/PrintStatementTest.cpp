// The print and clear-screen statements: the items a row holds, the code the
// rebuild makes of it, and the screen clears' rows.
#include "FlowConditionRebuild.h"

#include "instructions/flow/ClearScreen.h"
#include "instructions/flow/PrintStatement.h"

// Follows print and clear-screen statements from listing row to controller code and back. Items
// are first sorted into code items, which pass unchanged, and messages, which change from braces
// to quotes. The rebuild is checked both by direct calls and through the fixture with registered
// updaters, and the code written by DONE is checked separately because its spacing differs.
TEST(PrintStatement, ItemsOfARow)
{
    struct Case {
        const char* item;
        bool code;
    };
    // What stands in the braces decides. F takes digits with one optional fraction, S takes whole
    // digits only, and ^ takes up to three digits, so {^255} is code and {^1234} a message. {F1
    // FAULT} starts like a format, but the rest makes it a message.
    const Case cases[] = {
        {"POS{F8.2}", true},   {"X{F6}", true},      {"P[2]{F.5}", true}, {"S{S10}", true},
        {"{^7}", true},        {"{^255}", true},     {"{F1 FAULT}", false}, {"{^1234}", false},
        {"{HELLO}", false},    {"{F1.2.3}", false},  {"X{S1.5}", false},  {"{}", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintStatement::IsCodeItem(QString::fromLatin1(c.item)), c.code) << c.item;
}

TEST_F(FlowConditionRebuild, PrintRowsRebuildToTheirCode)
{
    struct Case {
        const char* row;
        const char* code;
    };
    // Commas separate items only outside braces, so {A, B} stays one message. Blanks at the ends
    // of a message and after a separating comma are dropped, and {} still prints an empty string.
    const Case cases[] = {
        {"#PRINT POS{F8.2} {N}.", "%MG POS{F8.2} {N}\r\n"},
        {"#PRINT {F1 FAULT}, {^7}.", "%MG \"F1 FAULT\",{^7}\r\n"},
        {"#PRINT {^13}, X{F6.4}.", "%MG {^13},X{F6.4}\r\n"},
        {"#PRINT { HELLO }.", "%MG \"HELLO\"\r\n"},
        {"#PRINT {A, B}, {^7} {N}.", "%MG \"A, B\",{^7} {N}\r\n"},
        {"#PRINT {Aux. Port} S{S10}, {^13} {N}.", "%MG {P2} S{S10},{^13} {N}\r\n"},
        {"#PRINT {}.", "%MG \"\"\r\n"},
        {"#/PRINT {HELLO}.", ""},
    };
    for (const Case& c : cases) {
        const QString row = QString::fromLatin1(c.row);
        const ProgStatement record = PrintStatement::RebuildStatement(row);
        EXPECT_EQ(record.InstType, 306);
        EXPECT_EQ(record.StmtText, row);
        EXPECT_EQ(record.CmdText, c.code) << c.row;
    }
    // Both updaters are registered before the rebuild, since the program below mixes the two kinds
    // of statement.
    kinds.registerUpdater(UpdaterId::UpdateProgFlowMG, &UpdateProgFlowMG);
    kinds.registerUpdater(UpdaterId::UpdateProgFlowClrScrn, &UpdateProgFlowClrScrn);
    rebuild({"#PRINT POS{F8.2} {N}.", "#Clear Pendra Screen.", "#Clear VXL Terminal Screen."});
    ASSERT_EQ(state->StatementCount, 3);
    EXPECT_EQ(record(0).CmdText, "%MG POS{F8.2} {N}\r\n");
    EXPECT_EQ(record(1).InstType, 315);
    EXPECT_EQ(record(1).StmtText, "#Clear Pendra Screen.");
    EXPECT_EQ(record(1).CmdText, "%MG {^27},{^69} {N}\r\n");
    EXPECT_EQ(record(2).CmdText, "%MG \"MG CLRSCRN\"\r\n");
    // Rows count from 1 and records from 0, so row 2 belongs to record 1.
    EXPECT_EQ(recordOfRow(2), 1);
}

TEST(PrintStatement, DoneRowsAndCode)
{
    using namespace PrintStatement;
    const QStringList items{MessageItem("F1 FAULT"), CharacterItem("7")};
    // The last two arguments are the auxiliary port and the line feed. {N} is written when the
    // line feed is off, so true here leaves it out.
    EXPECT_EQ(ListRow(items, false, true), "#PRINT {F1 FAULT}, {^7}.");
    // DONE keeps the blank after the comma, where the rebuild of the same row gives "F1
    // FAULT",{^7} without it. The two texts cannot be compared character by character.
    EXPECT_EQ(DoneCode(items, false, true), "%MG \"F1 FAULT\", {^7}\r\n");
    EXPECT_EQ(ListRow({MessageItem("HELLO")}, true, false), "#PRINT {Aux. Port} {HELLO} {N}.");
    EXPECT_EQ(DoneCode({MessageItem("HELLO")}, true, false), "%MG {P2} \"HELLO\" {N}\r\n");
    const Line line = ReadRow("#PRINT {Aux. Port} S{S10}, {F1 FAULT} {N}.");
    EXPECT_TRUE(line.auxiliary);
    EXPECT_FALSE(line.lineFeed);
    // A message comes back in quotes and a code item as it stood, which keeps the two apart after
    // the row's braces are gone.
    EXPECT_EQ(line.items, QStringList({"S{S10}", "\"F1 FAULT\""}));
}

TEST(ClearScreen, RowsAndCode)
{
    using namespace ClearScreen;
    struct Case {
        Clear clear;
        const char* row;
        const char* code;
    };
    // The flags are pendra, then auxiliary. The port shows up as {Aux. Port} in the row and as
    // {P2} in the code.
    const Case cases[] = {
        {{false, false}, "#Clear VXL Terminal Screen.", "%MG \"MG CLRSCRN\"\r\n"},
        {{true, false}, "#Clear Pendra Screen.", "%MG {^27},{^69} {N}\r\n"},
        {{true, true}, "#Clear Pendra Screen {Aux. Port}.", "%MG {P2} {^27},{^69} {N}\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListRow(c.clear), c.row);
        EXPECT_EQ(CodeText(c.clear), c.code);
        const Clear read = ReadRow(c.row);
        EXPECT_EQ(read.pendra, c.clear.pendra) << c.row;
        EXPECT_EQ(read.auxiliary, c.clear.auxiliary) << c.row;
        EXPECT_EQ(RebuildStatement(c.row).CmdText, c.code);
    }
    // A slashed row gives no code, as with the print statement.
    EXPECT_EQ(RebuildStatement("#/Clear Pendra Screen.").CmdText, "");
}
