// The program file's bytes, its escapes, and how the reader takes a file back.
#include "FilesFixture.h"
#include "program/files/ProgramFileReader.h"
#include "program/files/ProgramFileWriter.h"
#include "program/model/RowGrammar.h"

namespace {

const QByteArray Header = "\"@Kestrane Program File\"\r\n";

// Name and description go in as given, so a caller passes them already escaped, and each record
// must bring its own line end. The @ inside the quotes stays even for an empty field, which gives
// "@".
QByteArray fileOf(const QByteArray& name, const QByteArray& description, const QByteArray& records)
{
    return Header + "\"@" + name + "\"\r\n\"@" + description + "\"\r\n" + records;
}

}  // namespace

TEST_F(FilesTest, SaveAsWritesTheHeaderLinesAndOneLinePerStatement)
{
    // The numbers are Layer, InstType and NumLines, in the order in which the file line lists
    // them, followed by the row text and the code.
    program({{0, 210, 1, QStringLiteral("#Begin all motion."), QStringLiteral("%BG \r\n")}}, QStringLiteral("App"),
            QStringLiteral("Desc"));
    // The chosen name has no extension, so saving must add .SRC for the program and .PRG for the
    // code beside it.
    chooser.saveNames << path(QStringLiteral("prog"));
    ASSERT_TRUE(commands.btnSaveAs_Click());

    EXPECT_EQ(bytesOf(path(QStringLiteral("prog.SRC"))),
              QByteArray("\"@Kestrane Program File\"\r\n\"@App\"\r\n\"@Desc\"\r\n"
                         "0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n"));
    // The code file drops the % that starts the stored code and closes with EN and an empty line:
    // "%BG " becomes "BG ", then EN.
    EXPECT_EQ(bytesOf(path(QStringLiteral("prog.PRG"))), QByteArray("BG \r\nEN\r\n\r\n"));
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(FilesTest, EmptyHeaderFieldsAndNoStatementsGiveTheHeaderLinesOnly)
{
    // The whole statement table is passed, so the count of 0, not the size of the table, must
    // decide how many records are written.
    EXPECT_EQ(ProgramFileBytes(QString(), QString(), state->ProgStatements, 0), fileOf("", "", ""));

    writeBytes(path(QStringLiteral("empty.SRC")), fileOf("", "", ""));
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("empty.SRC"))));
    EXPECT_EQ(state->StatementCount, 0);
    EXPECT_EQ(window.appName, QString());
    EXPECT_EQ(window.description, QString());
    // An empty program that opened still shows the header and end rows of the main section,
    // whereas a refused open leaves no rows at all.
    EXPECT_EQ(list.rows(), (QStringList{QString(Rows::MainHeader), QString(Rows::MainEnd)}));
}

// Each case: a record as the program holds it and its line in the file.
struct StoredForm {
    const char* name;
    ProgStatement record;
    QByteArray line;
};

class QuoteEscapeTest : public FilesTest, public ::testing::WithParamInterface<StoredForm> {};

// One stored form is checked in both directions: the record must give exactly this line, and the
// line must give back an equal record. A plain quote would end the field early, so it is stored as
// \x11$. In the code of operator inputs, kind 309, a prompt is put in braces instead: "P->"
// becomes {P->}, while the port {P2}, which had braces from the start, must come back with them.
TEST_P(QuoteEscapeTest, IsStoredWithoutQuotesAndReadsBackWhole)
{
    const StoredForm& form = GetParam();
    const QByteArray bytes = ProgramFileBytes(QString(), QString(), {form.record}, 1);
    EXPECT_EQ(bytes, fileOf("", "", form.line + "\r\n"));

    const ProgramFileContents read = ReadProgramFile(bytes);
    ASSERT_EQ(read.Statements.size(), 1u);
    EXPECT_EQ(read.Statements[0], form.record);
}

// Each form's name becomes the suffix of its test name, so a new form needs a unique one made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, QuoteEscapeTest,
    ::testing::Values(
        StoredForm{"Print", {0, 306, 1, QStringLiteral("#PRINT {Hi}."), QStringLiteral("%MG \"Hi\"\r\n")},
                   "0,306,1,\"#PRINT {Hi}.\",\"%MG \x11$Hi\x11$\r\n\""},
        StoredForm{"OperatorInputMainPort",
                   {0, 309, 2, QStringLiteral("#User Interface.   ~ Prompt {ENTER} to V1."),
                    QStringLiteral("%\\IN \"ENTER->\",V1\r\n")},
                   "0,309,2,\"#User Interface.   ~ Prompt {ENTER} to V1.\",\"%\\IN {ENTER->},V1\r\n\""},
        StoredForm{"OperatorInputAuxPortTwoPrompts",
                   {0, 309, 3, QStringLiteral("#User Interface.   ~ Prompt {P} to A to Aux Port.   ~ Prompt {Q} to B to Aux Port."),
                    QStringLiteral("%\\IN {P2} \"P->\",A\r\n\\IN {P2} \"Q->\",B\r\n")},
                   "0,309,3,\"#User Interface.   ~ Prompt {P} to A to Aux Port.   ~ Prompt {Q} to B to Aux Port.\","
                   "\"%\\IN {P2} {P->},A\r\n\\IN {P2} {Q->},B\r\n\""},
        StoredForm{"TwoLetterSourceWithMG",
                   {0, 501, 2, QStringLiteral("#VXL Source Code.   ~ MG \"A\""), QStringLiteral("%\\MG \"A\"\r\n")},
                   "0,501,2,\"#VXL Source Code.   ~ MG \x11$A\x11$\",\"%\\MG \x11$A\x11$\r\n\""},
        StoredForm{"JumpCondition",
                   {0, 304, 1, QStringLiteral("#Jump to Label #A, if @IN[1]=\"x\" is true."),
                    QStringLiteral("%JP #A,@IN[1]=\"x\"\r\n")},
                   "0,304,1,\"#Jump to Label #A, if @IN[1]=\x11$x\x11$ is true.\",\"%JP #A,@IN[1]=\x11$x\x11$\r\n\""},
        // Kinds the original escape did not cover keep their quotes too.
        StoredForm{"Equation",
                   {0, 500, 1, QStringLiteral("#Mathematical Equation.   ~_ V=\"AB\""), QStringLiteral("%V=\"AB\"\r\n")},
                   "0,500,1,\"#Mathematical Equation.   ~_ V=\x11$" "AB\x11$\",\"%V=\x11$" "AB\x11$\r\n\""},
        StoredForm{"SourceWithMGInALaterRow",
                   {0, 501, 3, QStringLiteral("#VXL Source Code.   ~ SP 1   ~ MG \"B\""),
                    QStringLiteral("%\\SP 1\r\n\\MG \"B\"\r\n")},
                   "0,501,3,\"#VXL Source Code.   ~ SP 1   ~ MG \x11$" "B\x11$\",\"%\\SP 1\r\n\\MG \x11$" "B\x11$\r\n\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, HeaderFieldsWithQuotesReadBackWhole)
{
    // The comma after the second quote in the description checks that an escaped quote does not
    // end the field, since the rest would then be lost.
    program({}, QStringLiteral("My \"best\" app"), QStringLiteral("Say \"hi\", then go"));
    chooser.saveNames << path(QStringLiteral("quoted.SRC"));
    ASSERT_TRUE(commands.btnSaveAs_Click());
    EXPECT_EQ(bytesOf(path(QStringLiteral("quoted.SRC"))),
              fileOf("My \x11$" "best\x11$ app", "Say \x11$hi\x11$, then go", ""));

    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("quoted.SRC"))));
    EXPECT_EQ(window.appName, QStringLiteral("My \"best\" app"));
    EXPECT_EQ(window.description, QStringLiteral("Say \"hi\", then go"));
    // The texts must reach the program state as well as the window boxes.
    EXPECT_EQ(state->ProgAppName, window.appName);
    EXPECT_EQ(state->ProgDescription, window.description);
}

TEST_F(FilesTest, FilesWrittenTheOriginalWayReadAsBefore)
{
    // Escapes only where the original writer put them, prompts in braces, a
    // comment record with empty code.
    const QByteArray records =
        "0,304,1,\"#Call Subroutine [S] when input #1 is \x11$ON\x11$.\",\"%JS #S,@IN[1]=1\r\n\"\r\n"
        "0,309,2,\"#User Interface.   ~ Prompt {GO} to V.\",\"%\\IN {GO->},V\r\n\"\r\n"
        "0,1001,1,\"#/ note.\",\"\"\r\n"
        "0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n";
    // The reader is called directly, without window or model, so the result shows what parsing
    // alone makes of the bytes.
    const ProgramFileContents read = ReadProgramFile(fileOf("App", "", records));
    ASSERT_TRUE(read.readable);
    EXPECT_EQ(read.AppName, QStringLiteral("App"));
    EXPECT_EQ(read.rest, ProgramFileContents::Rest::None);
    const std::vector<ProgStatement> expected{
        {0, 304, 1, QStringLiteral("#Call Subroutine [S] when input #1 is \"ON\"."), QStringLiteral("%JS #S,@IN[1]=1\r\n")},
        {0, 309, 2, QStringLiteral("#User Interface.   ~ Prompt {GO} to V."), QStringLiteral("%\\IN \"GO->\",V\r\n")},
        {0, 1001, 1, QStringLiteral("#/ note."), QString()},
        {0, 210, 1, QStringLiteral("#Begin all motion."), QStringLiteral("%BG \r\n")}};
    // The prompt {GO->} comes back in quotes in the code but keeps its braces in the row text.
    // QString compares null and empty as equal, so the comment record may have either as its code.
    EXPECT_EQ(read.Statements, expected);
}

TEST_F(FilesTest, ARecordWithoutHashEndsTheReading)
{
    const QByteArray records = "0,210,1,\"#A.\",\"%BG \r\n\"\r\n"
                               "0,210,1,\"#B.\",\"%BG \r\n\"\r\n"
                               "0,210,1,\"#C.\",\"%BG \r\n\"\r\n"
                               "0,210,1,\"no title\",\"%BG \r\n\"\r\n"
                               "0,210,1,\"#E.\",\"%BG \r\n\"\r\n";
    // The fourth record is well formed apart from the missing # at the start of its text. Reading
    // ends there, so the fifth is not taken although it is valid, and 3 statements remain. This
    // counts as a normal end, hence Rest::None, unlike a damaged record, which is reported.
    const ProgramFileContents read = ReadProgramFile(fileOf("", "", records));
    EXPECT_EQ(read.Statements.size(), 3u);
    EXPECT_EQ(read.rest, ProgramFileContents::Rest::None);

    // The same rule holds for the first record: the file is then read as having no statements.
    EXPECT_TRUE(ReadProgramFile(fileOf("", "", "0,210,1,\"plain\",\"\"\r\n")).Statements.empty());
}

TEST_F(FilesTest, NextRepeatNoIsOneAboveTheHighestLoopRead)
{
    // The loops close in reverse order, so the last record names loop 1. The next number must come
    // from the highest loop, 2, which gives 3, and not from the last one seen, which would give 2.
    const QByteArray loops = "0,311,1,\"#Repeat(1) 5 times.\",\"%\r\n\"\r\n"
                             "0,311,1,\"#Repeat(2) 3 times.\",\"%\r\n\"\r\n"
                             "0,312,1,\"#End Repeat(2).\",\"%\r\n\"\r\n"
                             "0,312,1,\"#End Repeat(1).\",\"%\r\n\"\r\n";
    writeBytes(path(QStringLiteral("loops.SRC")), fileOf("", "", loops));
    // Starting above the expected result shows that opening sets the number, and does not merely
    // raise it when the file holds a higher one.
    state->NextRepeatNo = 7;
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("loops.SRC"))));
    EXPECT_EQ(state->NextRepeatNo, 3);

    // Without a loop in the file the number stays.
    writeBytes(path(QStringLiteral("plain.SRC")), fileOf("", "", "0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n"));
    // The first open left 3 here, so the number is set again before the second.
    state->NextRepeatNo = 7;
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("plain.SRC"))));
    EXPECT_EQ(state->NextRepeatNo, 7);
}

TEST_F(FilesTest, ReadingStopsAtTheEndOfTheTableAndSaysSo)
{
    QByteArray records;
    // Two records more than the table holds: reading must stop at the limit and must not write
    // past the end of the table.
    for (int i = 0; i < kStatementLimit + 2; ++i)
        records += "0,210,1,\"#Begin all motion.\",\"%BG \r\n\"\r\n";
    writeBytes(path(QStringLiteral("long.SRC")), fileOf("", "", records));
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("long.SRC"))));
    EXPECT_EQ(state->StatementCount, kStatementLimit);
    ASSERT_FALSE(messages.shown().isEmpty());
    // The number is written out in the expected text, so this line does not follow a change of
    // kStatementLimit by itself.
    EXPECT_EQ(messages.shown().last().text,
              QStringLiteral("The program file holds more than 1001 statements! The rest of the file was not read."));

    // Exactly as many as the table holds: nothing left unread.
    messages.clear();
    // The records are all of one length, so the size divided by their number is the length of one.
    // Cutting off twice that leaves kStatementLimit whole records.
    records.chop(records.size() / (kStatementLimit + 2) * 2);
    writeBytes(path(QStringLiteral("full.SRC")), fileOf("", "", records));
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("full.SRC"))));
    EXPECT_EQ(state->StatementCount, kStatementLimit);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(FilesTest, ADamagedRecordEndsTheReadingAndSaysSo)
{
    const QByteArray first = "0,210,1,\"#A.\",\"%BG \r\n\"\r\n";
    // Each second record breaks one rule: a first field that is no number, a number in quotes, a
    // kind too large at 99999, a text without its closing quote, missing fields, and a row and a
    // code line one character too long. The code line reaches 16385 because its leading % counts
    // with the 16384 that follow.
    for (const QByteArray& second : {QByteArray("x,210,1,\"#B.\",\"\"\r\n"), QByteArray("0,\"210\",1,\"#B.\",\"\"\r\n"),
                                     QByteArray("0,99999,1,\"#B.\",\"\"\r\n"), QByteArray("0,210,1,\"#B.\",\"%BG"),
                                     QByteArray("0,210,1\r\n"),
                                     // A list row or a code line of 16385 characters.
                                     "0,210,2,\"#B.   ~" + QByteArray(16385, 'x') + "\",\"\"\r\n",
                                     "0,210,1,\"#B.\",\"%" + QByteArray(16384, 'x') + "\r\n\"\r\n"}) {
        SCOPED_TRACE(second.toStdString());
        // The check below compares the whole list of messages, so those of the case before must be
        // gone.
        messages.clear();
        writeBytes(path(QStringLiteral("bad.SRC")), fileOf("", "", first + second));
        ASSERT_TRUE(commands.Openfile(path(QStringLiteral("bad.SRC"))));
        // The good record before the damage is kept and the open still succeeds. The message
        // counts from 1, so statement 2 is the record that would have had index 1.
        EXPECT_EQ(state->StatementCount, 1);
        EXPECT_EQ(state->ProgStatements[0].StmtText, QStringLiteral("#A."));
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral(
                      "Statement 2 of the program file cannot be read! The rest of the file was not read.")});
    }
}

TEST_F(FilesTest, RowsAndCodeLinesOfTheLongestLengthAreRead)
{
    // The longest row has 16384 characters, without the title and the separator before it. The
    // longest code line has the same length with its % included, 1 + 16383, but without its line
    // end. One character more in either is refused by the damaged-record test.
    const QString row = QString(16384, u'x');
    const QString line = QStringLiteral("%") + QString(16383, u'y');
    writeBytes(path(QStringLiteral("long.SRC")),
               fileOf("", "", "0,210,2,\"#A.   ~" + row.toLatin1() + "\",\"" + line.toLatin1() + "\r\n\"\r\n"));
    ASSERT_TRUE(commands.Openfile(path(QStringLiteral("long.SRC"))));
    EXPECT_EQ(state->StatementCount, 1);
    EXPECT_EQ(state->ProgStatements[0].StmtText, "#A.   ~" + row);
    EXPECT_EQ(state->ProgStatements[0].CmdText, line + "\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(FilesTest, OpenRefusesWhatIsNoProgramFileAndLeavesTheProgramCleared)
{
    // The first file has the right number of header lines but a wrong first one. The second has
    // the right first line and then ends, without the lines for name and description.
    writeBytes(path(QStringLiteral("other.SRC")), "\"@Other\"\r\n\"@\"\r\n\"@\"\r\n");
    writeBytes(path(QStringLiteral("short.SRC")), Header);
    struct Case {
        QString name;
        // The first two are refused by their name alone, each with its own message. The last has
        // an acceptable name but was never written, so it fails at reading and gets the same
        // message as a file with wrong contents.
        QString message;
    } cases[] = {
        {QStringLiteral("prog.Src"), QStringLiteral("Cannot find prog.Src source file!")},
        {QString(), QStringLiteral("Please specify filename first!")},
        {path(QStringLiteral("other.SRC")), QStringLiteral("Unreadable program file !!!")},
        {path(QStringLiteral("short.SRC")), QStringLiteral("Unreadable program file !!!")},
        {path(QStringLiteral("missing.src")), QStringLiteral("Unreadable program file !!!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // A refused open clears the program, so it is filled again for each case; otherwise the
        // checks for an empty program would pass on what the case before left behind.
        program({{0, 210, 1, QStringLiteral("#Begin all motion."), QStringLiteral("%BG \r\n")}}, QStringLiteral("App"));
        window.caption = app.ProgCaption = QStringLiteral("Program - /old.SRC");
        messages.clear();

        EXPECT_FALSE(commands.Openfile(c.name));
        // Exactly one box: a refusal must not be followed by a second message.
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_EQ(messages.shown()[0].text, c.message);
        EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Program - Message"));
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
        EXPECT_EQ(state->StatementCount, 0);
        EXPECT_TRUE(list.rows().isEmpty());
        EXPECT_EQ(window.appName, QString());
        // The caption is held both by the window and by the application state, and both must lose
        // the old file name.
        EXPECT_EQ(window.caption, QStringLiteral("Program - Untitled"));
        EXPECT_EQ(app.ProgCaption, QStringLiteral("Program - Untitled"));
    }
}
