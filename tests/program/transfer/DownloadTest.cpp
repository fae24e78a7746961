// DOWNLOAD against the simulator: the command stream byte for byte, its
// pacing, its questions and the ways it ends.
#include "TransferFixture.h"

#include "core/link/MainPort.h"
#include "TransferMessages.h"

using namespace std::chrono_literals;

namespace {

// Runs the download against the simulated controller and checks the bytes it received, the
// questions, the window's reactions and ProgDownloaded. The fixture goes online with three
// statements while the simulator holds another program, so the comparison finds a difference
// unless a test loads source() first. A full run goes through the thread check, the first
// question, the stop commands, the reading of the memory with "UL", a second question if the
// programs match, then "DL", the lines and the end mark. Tests script answers, change records or
// replace the port before the click; a question without a scripted answer lets the download go on.
class DownloadTest : public TransferTest {
protected:
    DownloadTest()
    {
        // Zero is online; the offline test sets -1.
        app.Offline = 0;
        // The stored commands begin with "%", which the generated source leaves out: "%SP
        // 1000\r\n" is sent as "SP 1000\r\n".
        program({Statement::code("#Set speed.", "%SP 1000\r\n"), Statement::code("#Begin all motion.", "%BG \r\n"),
                 Statement::code("#Wait for motion.", "%AM\r\n")});
        sim().setProgram("#OLD\r\nEN\r\n");
    }
};

TEST_F(DownloadTest, SendsTheCheckTheStopTheComparisonAndTheLinesPacedThenTheEndMark)
{
    // The other tests pace the lines closer; this one keeps the tool's pace.
    ProgramTransfer paced(window, *state, files, app, downloaded, TransferTiming{});
    paced.btnDownload_Click();

    const std::string code = source();
    // The three records give three lines, and the generator closes them with "EN". The offsets
    // worked out below rely on this exact text, with a line end on its last line.
    ASSERT_EQ(code, "SP 1000\r\nBG \r\nAM\r\nEN\r\n");
    const std::string head = threadCheck(3) + "ST\r\nHX\r\nEO 0\r\nUL\r\nDL\r\n";
    EXPECT_EQ(sim().received(), head + code + "\x04\x1a\r\n");
    EXPECT_EQ(sim().program(), code);
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::OverwriteQuestion}));
    EXPECT_EQ(messages.shown().first().title, "Program - Message");
    EXPECT_TRUE(files.ProgDownloaded);
    EXPECT_TRUE(window.execute);

    // Each line leaves at least 20 ms after the one before it ("DL" first);
    // the simulator's thread notes a byte when it wakes, which on a loaded
    // machine (the sanitizer build) can be some milliseconds late.
    const std::vector<vxlsim::ReceivedByte> log = sim().receivedLog();
    // The head ends with the four bytes "DL\r\n", so this is the index of the D, the start from
    // which the first program line's gap is measured.
    std::vector<std::size_t> starts{head.size() - 4};
    // The byte after each LF starts the next line, which gives 0, 9, 14 and 18. After the last LF
    // the result is 22, the size of the code, and the loop ends. Code without a final LF would
    // make find return npos, and npos + 1 wraps to 0, so the loop would never end.
    for (std::size_t at = 0; at < code.size(); at = code.find('\n', at) + 1)
        starts.push_back(head.size() + at);
    // "DL" and four lines.
    ASSERT_EQ(starts.size(), 5u);
    // A start noted some milliseconds late shortens the gap to the next one, so 15 ms is accepted
    // for a pace of 20 ms.
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(log[starts[i]].at - log[starts[i - 1]].at, 15ms) << "line " << i;
}

TEST_F(DownloadTest, ShowsItsProgressAndTakesNoInputDuringTheTransfer)
{
    transfer.btnDownload_Click();

    EXPECT_EQ(window.firstRowSelections, 1);
    EXPECT_EQ(window.log, QStringList({"viewCode", "programView"}));
    EXPECT_EQ(window.progressTexts, QStringList({TransferMessages::CheckingMemory}));
    EXPECT_FALSE(window.progressTextShown);
    // 250 is the highest value DownloadProgressValue gives in its cycle of 252 pieces.
    EXPECT_EQ(window.barMaximum, 250);
    // The four values are those of DownloadProgressValue for 0, 1, 2 and 3, and the source has
    // four lines.
    EXPECT_EQ(window.barValues, QList<int>({0, 0, 1, 2}));
    EXPECT_FALSE(window.barShown);

    // Input is off from just before "DL" until after the end mark.
    const std::string bytes = sim().received();
    ASSERT_EQ(window.inputChanges.size(), 2u);
    EXPECT_FALSE(window.inputChanges[0].enabled);
    // receivedBytes is what the simulator had at the moment of the change. It equals the offset of
    // "DL" only if everything before it had arrived and nothing of "DL" itself.
    EXPECT_EQ(window.inputChanges[0].receivedBytes, bytes.find("DL\r\n"));
    EXPECT_TRUE(window.inputChanges[1].enabled);
    EXPECT_EQ(window.inputChanges[1].receivedBytes, bytes.size());
}

TEST_F(DownloadTest, RunningThreadEndsTheCheckAndIsNamedInTheQuestion)
{
    sim().setThreadLine(1, 12);
    transfer.btnDownload_Click();

    const std::string bytes = sim().received();
    // The 4 is the length of "ST\r\n", which must follow the shortened check directly.
    EXPECT_EQ(bytes.substr(0, threadCheck(1).size() + 4), threadCheck(1) + "ST\r\n");
    ASSERT_FALSE(messages.texts().isEmpty());
    EXPECT_TRUE(messages.texts().first().startsWith("Program is running."));
    EXPECT_EQ(messages.texts().first(), TransferMessages::RunningQuestion);
    // The download stopped the program before it replaced it.
    EXPECT_EQ(sim().threadLine(1), -1);
    EXPECT_TRUE(files.ProgDownloaded);
}

TEST_F(DownloadTest, ProgramAlreadyInMemoryIsAskedAboutAndNoSendsNothingMore)
{
    // With the source already in the simulator, the comparison after "UL" finds no difference and
    // raises the second question.
    sim().setProgram(source());
    // Answers are used in the order of the questions: Yes to overwriting, then No to sending the
    // same program again.
    messages.answer(MsgResult::Yes);
    messages.answer(MsgResult::No);
    transfer.btnDownload_Click();

    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::OverwriteQuestion, TransferMessages::SameProgramQuestion}));
    EXPECT_EQ(messages.texts().last(),
              "The program which you are going to download is currently residing in the memory. Download anyway?");
    // The stream stops after "UL". The stop commands have gone out by then, so declining here
    // still leaves the controller stopped.
    EXPECT_EQ(sim().received(), threadCheck(3) + "ST\r\nHX\r\nEO 0\r\nUL\r\n");
    EXPECT_FALSE(window.progressTextShown);
    // The controller holds this program: BURN may burn it without a download.
    EXPECT_TRUE(files.ProgDownloaded);
}

TEST_F(DownloadTest, EnterAtTheQuestionAboutTheProgramInMemoryAnswersNo)
{
    sim().setProgram(source());
    messages.answer(MsgResult::Yes);
    // Enter takes the default button, which is No for this question, so the stream ends where an
    // explicit No ends it.
    messages.pressEnter();
    transfer.btnDownload_Click();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown().last().defaultButton, MsgResult::No);
    EXPECT_EQ(sim().received(), threadCheck(3) + "ST\r\nHX\r\nEO 0\r\nUL\r\n");
}

TEST_F(DownloadTest, ProgramAlreadyInMemoryIsSentAgainOnYes)
{
    sim().setProgram(source());
    transfer.btnDownload_Click();
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::OverwriteQuestion, TransferMessages::SameProgramQuestion}));
    // The code is searched for together with "DL" and the end mark, since the stop commands and
    // "UL" come before it.
    EXPECT_NE(sim().received().find("DL\r\n" + source() + "\x04\x1a\r\n"), std::string::npos);
}

TEST_F(DownloadTest, NoToTheFirstQuestionSendsOnlyTheThreadCheck)
{
    // Set beforehand so that the test shows the flag being cleared even when the download is
    // declined at once.
    files.ProgDownloaded = true;
    messages.answer(MsgResult::No);
    transfer.btnDownload_Click();
    EXPECT_EQ(sim().received(), threadCheck(3));
    EXPECT_FALSE(files.ProgDownloaded);
    // "programView" is missing, unlike in a full run, because the download ends at the question.
    EXPECT_EQ(window.log, QStringList({"viewCode"}));
}

// A program the download turns down before it sends a byte, with the message expected for it.
struct RefusedProgram {
    const char* name;
    std::vector<ProgStatement> records;
    QString message;
};

class RefusedDownloadTest : public DownloadTest, public ::testing::WithParamInterface<RefusedProgram> {};

TEST_P(RefusedDownloadTest, SendsNothingAndSaysWhy)
{
    // Replaces the three statements that the base fixture set up.
    program(GetParam().records);
    files.ProgDownloaded = true;
    transfer.btnDownload_Click();
    // Bytes reach the simulator on its own thread, so an empty log proves something only after a
    // short wait.
    QTest::qWait(50);
    EXPECT_EQ(sim().received(), "");
    EXPECT_EQ(messages.texts(), QStringList({GetParam().message}));
    EXPECT_EQ(messages.shown().first().icon, MsgIcon::Information);
    EXPECT_FALSE(files.ProgDownloaded);
    // The refusal comes before the code view is shown, so only the program view is logged.
    EXPECT_EQ(window.log, QStringList({"programView"}));
}

// A label or subroutine name may occur only once. The doubled name goes into the message, which
// also tells labels from subroutines.
INSTANTIATE_TEST_SUITE_P(
    Programs, RefusedDownloadTest,
    ::testing::Values(
        RefusedProgram{"Empty", {}, "No program to download !!!"},
        RefusedProgram{"DuplicateLabels",
                       {Statement::label("A"), Statement::code("#Begin all motion.", "%BG \r\n"), Statement::label("A")},
                       "Invalid duplicate labels: A, Download Fail !! "},
        RefusedProgram{"DuplicateSubroutines",
                       {Statement::code("#Begin all motion.", "%BG \r\n"), Statement::subroutine("S"),
                        Statement::subroutine("S")},
                       "Invalid duplicate Subroutine: S, Download Fail !! "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, EmptyProgramMessageHasItsOwnTitle)
{
    program({});
    transfer.btnDownload_Click();
    ASSERT_EQ(messages.shown().size(), 1);
    // The other messages of the download are titled "Program - Message".
    EXPECT_EQ(messages.shown().first().title, "Program - download message");
}

TEST_F(DownloadTest, LabelAndSubroutineOfOneNameAreNoDuplicate)
{
    // Labels and subroutines are compared within their own kind, so one name may serve both.
    program({Statement::label("A"), Statement::code("#Begin all motion.", "%BG \r\n"), Statement::subroutine("A")});
    transfer.btnDownload_Click();
    EXPECT_EQ(messages.texts(), QStringList({TransferMessages::OverwriteQuestion}));
    EXPECT_NE(sim().received().find("DL\r\n"), std::string::npos);
    EXPECT_TRUE(files.ProgDownloaded);
}

TEST_F(DownloadTest, OfflineDownloadSendsNothing)
{
    app.Offline = -1;
    files.ProgDownloaded = true;
    transfer.btnDownload_Click();
    QTest::qWait(50);
    EXPECT_EQ(sim().received(), "");
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_TRUE(window.log.isEmpty());
}

// The tool's line, whose writes fail where the test says.
class FailingLine : public SerialLine {
public:
    // Only a reference to the wrapped line is kept, so that line must outlive this object. The
    // predicate decides for each write whether it fails.
    FailingLine(SerialLine& line, std::function<bool(const QByteArray&)> fails) : line_(line), fails_(std::move(fails))
    {
    }
    bool open(int port, const QString& settings, int handshake) override
    {
        return line_.open(port, settings, handshake);
    }
    void close() override { line_.close(); }
    bool isOpen() const override { return line_.isOpen(); }
    // The predicate runs first and sees each write, so it may count them. A failing write returns
    // false without passing anything on, and the simulator never sees those bytes.
    bool write(const QByteArray& bytes) override { return !fails_(bytes) && line_.write(bytes); }
    qint64 bytesWaiting() override { return line_.bytesWaiting(); }
    QByteArray readAll() override { return line_.readAll(); }
    void clearInput() override { line_.clearInput(); }
    void clearOutput() override { line_.clearOutput(); }
    bool waitForInput(int ms) override { return line_.waitForInput(ms); }
    // A fixed text, so that the messages expected by the tests do not depend on the platform's
    // wording.
    QString errorText() const override { return QStringLiteral("Input/output error"); }

private:
    SerialLine& line_;
    std::function<bool(const QByteArray&)> fails_;
};

TEST_F(DownloadTest, FailedWriteStopsTheTransferStillEndsTheDownloadAndSaysSo)
{
    // The second line of the program cannot be written.
    int afterDownload = -1;
    // The counter stays at -1 up to "DL", which sets it to 0. "SP 1000" makes it 1 and "BG" makes
    // it 2, which fails. The end mark takes it to 3, so that write goes through again.
    FailingLine failing(port.line(), [&afterDownload](const QByteArray& bytes) {
        if (bytes == "DL\r\n")
            afterDownload = 0;
        else if (afterDownload >= 0)
            ++afterDownload;
        return afterDownload == 2;
    });
    SetMainPortProvider([&failing] { return &failing; });
    // A completed download turns Execute on, so it starts off here to show that a failed one
    // leaves it alone.
    window.execute = false;
    transfer.btnDownload_Click();

    // After the failed "BG" line nothing more of the program is sent, but the end mark still goes
    // out, which closes the download begun by "DL".
    EXPECT_EQ(sim().received(), threadCheck(3) + "ST\r\nHX\r\nEO 0\r\nUL\r\nDL\r\nSP 1000\r\n\x04\x1a\r\n");
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts().last(),
              "Writing to the controller failed (Input/output error). The download was stopped, Download Fail !! ");
    EXPECT_FALSE(files.ProgDownloaded);
    EXPECT_FALSE(window.execute);
    // One change turned input off and one turned it on again, so the failure does not leave the
    // window locked.
    ASSERT_EQ(window.inputChanges.size(), 2u);
    EXPECT_TRUE(window.inputChanges.back().enabled);
    EXPECT_FALSE(window.barShown);
}

TEST_F(DownloadTest, UnreadableMemoryStopsBeforeTheTransfer)
{
    // Only the request for the controller's program fails; the commands before it go through.
    FailingLine failing(port.line(), [](const QByteArray& bytes) { return bytes == "UL\r\n"; });
    SetMainPortProvider([&failing] { return &failing; });
    files.ProgDownloaded = true;
    transfer.btnDownload_Click();
    // Waits for the last bytes expected, then a little longer for any that should not come.
    ASSERT_TRUE(sim().waitForReceived("EO 0\r\n", 1s));
    QTest::qWait(50);
    EXPECT_EQ(sim().received(), threadCheck(3) + "ST\r\nHX\r\nEO 0\r\n");
    // The overwrite question comes first, then the failure message.
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts().last(), "The program in the controller's memory cannot be read (Input/output error). "
                                       "Nothing was downloaded, Download Fail !! ");
    EXPECT_FALSE(window.progressTextShown);
    EXPECT_FALSE(files.ProgDownloaded);
}

// ProgDownloaded follows the program after a completed download.
TEST_F(DownloadTest, AChangeOfTheProgramClearsDownloadedButTheSameProgramDoesNot)
{
    transfer.btnDownload_Click();
    ASSERT_TRUE(files.ProgDownloaded);

    // Nothing differs from the program that was downloaded, so the flag stays.
    transfer.programChanged();
    EXPECT_TRUE(files.ProgDownloaded);

    state->ProgAppName = "Renamed";
    transfer.programChanged();
    EXPECT_FALSE(files.ProgDownloaded);
}

TEST_F(DownloadTest, AChangedRowOrStatementClearsDownloaded)
{
    // The three changes touch different parts: a row in the window, a record's command text and
    // the number of statements. Each alone must clear the flag.
    for (const auto& change : std::vector<std::function<void()>>{
             [this] { window.rows[1] = "#Begin X motion."; },
             [this] { state->ProgStatements[1].CmdText = "%BG X\r\n"; },
             [this] { state->StatementCount = 2; }}) {
        // Set up anew in each round, so that only the round's own change separates the program
        // from the downloaded one.
        program({Statement::code("#Set speed.", "%SP 1000\r\n"), Statement::code("#Begin all motion.", "%BG \r\n"),
                 Statement::code("#Wait for motion.", "%AM\r\n")});
        transfer.btnDownload_Click();
        ASSERT_TRUE(files.ProgDownloaded);
        change();
        transfer.programChanged();
        EXPECT_FALSE(files.ProgDownloaded);
    }
}

}  // namespace
