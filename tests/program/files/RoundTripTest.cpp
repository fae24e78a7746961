// A program saved and opened again is the same program.
#include "FilesFixture.h"

namespace {

// Layers -1, 0 and 1 put records in the configuration, main and subroutine sections. NumLines
// counts the title with its rows, so the record with two parameter rows has 3. The import, the
// comment with empty code and the loop numbered 4 are there for their special handling on opening.
std::vector<ProgStatement> sample()
{
    return {
        {-1, 100, 1, QStringLiteral("#Set Error Limit (100) Configuration."), QStringLiteral("%ER 100\r\n")},
        {0, 211, 3, QStringLiteral("#Motion Parameters.   ~ Parameters: X 1.   ~ Parameters: Y 2."),
         QStringLiteral("%\\SP 1\r\n\\SP ,2\r\n")},
        {0, 306, 1, QStringLiteral("#PRINT {Hi}."), QStringLiteral("%MG \"Hi\"\r\n")},
        {0, 309, 3, QStringLiteral("#User Interface.   ~ Prompt {A} to V1.   ~ Prompt {B} to V2."),
         QStringLiteral("%\\IN \"A->\",V1\r\n\\IN \"B->\",V2\r\n")},
        {0, 555, 1, QStringLiteral("#Import prg - lib.PRG."), QStringLiteral("%SP 9\r\n")},
        {0, 1001, 1, QStringLiteral("#/ a note."), QString()},
        {0, 311, 1, QStringLiteral("#Repeat(4) 2 times."), QStringLiteral("%#REPEAT4\r\n")},
        {1, 307, 1, QStringLiteral("#Subroutine [S]."), QStringLiteral("%#S\r\n")},
        {1, 300, 1, QStringLiteral("#End of Subroutine."), QStringLiteral("%EN\r\n")},
    };
}

}  // namespace

TEST_F(FilesTest, ASavedProgramOpensAgainWithItsRecordsAndRows)
{
    program(sample(), QStringLiteral("Mover"), QStringLiteral("Two axes"));
    // Taken before the save, because starting a new program replaces the list.
    const QStringList rows = list.rows();
    chooser.saveNames << path(QStringLiteral("trip"));
    ASSERT_TRUE(commands.btnSaveAs_Click());
    const QByteArray saved = bytesOf(path(QStringLiteral("trip.SRC")));

    commands.btnNew_Click();
    // With the program shown to be empty, the records compared below can come from nowhere but the
    // file.
    ASSERT_EQ(state->StatementCount, 0);
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("trip.SRC"))));

    // This uses the fixture's operator==, so row text and code are compared as well as the
    // numbers.
    EXPECT_EQ(records(), sample());
    EXPECT_EQ(list.rows(), rows);
    EXPECT_EQ(state->PrgCodeTable[0].CmdText, QStringLiteral("%SP 9\r\n"));
    // One above the loop numbered 4 in the sample.
    EXPECT_EQ(state->NextRepeatNo, 5);
    EXPECT_EQ(window.appName, QStringLiteral("Mover"));
    EXPECT_EQ(window.description, QStringLiteral("Two axes"));
    EXPECT_EQ(window.caption, QStringLiteral("Program - ") + path(QStringLiteral("trip.SRC")));
    EXPECT_EQ(files.ProgFilePath, path(QStringLiteral("trip.SRC")));
    // The window sets ProgSaved to 0 whenever its texts are filled, so opening must mark the
    // program saved after that, not before.
    EXPECT_EQ(state->ProgSaved, -1);
    EXPECT_TRUE(messages.shown().isEmpty());

    // Saving the opened program writes the same file again.
    ASSERT_TRUE(commands.btnSave_Click());
    // The one queued name is used up, and a further save dialog would count as cancelled, so this
    // save has to reuse the path of the opened file.
    EXPECT_EQ(bytesOf(path(QStringLiteral("trip.SRC"))), saved);
}

TEST_F(FilesTest, ATwoLineDescriptionReadsBackWithItsLineBreak)
{
    // The line break is stored inside the quoted field, so the reader must go on to the closing
    // quote; stopping at the line end would cut the description and misplace the records after it.
    program(sample(), QStringLiteral("Mover"), QStringLiteral("Two axes\r\nand a spindle"));
    chooser.saveNames << path(QStringLiteral("lines"));
    ASSERT_TRUE(commands.btnSaveAs_Click());

    commands.btnNew_Click();
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("lines.SRC"))));
    EXPECT_EQ(window.description, QStringLiteral("Two axes\r\nand a spindle"));
    EXPECT_EQ(records(), sample());
}
