// What the link routines do when the controller stays silent, answers only
// prompts, or keeps sending junk.
#include "core/link/EndProgram.h"
#include "core/link/LinkRoutines.h"
#include "core/link/fixture/SimulatorPort.h"
#include "core/link/fixture/WatchedLine.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "support/ScriptedMessages.h"
#include "support/WhenModalShows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// The exact wording is compared both with the recorded request and with the text of the real box,
// so a change of the question in the link code has to be made here as well.
const char* const kQuestion = "Controller is not responding or serial communication error !!!";

// SendCmd's silence at a fifth of its 3.2 s, for the tests that need only
// the line to have stayed silent; SendCmdResendsOnceThenAsks waits out the
// real one.
void ShortenTheSilence()
{
    // The silence is counted in polls, 11 pauses up to the resend and 21 more up to the question,
    // so 32 pauses of 20 ms make about 640 ms. The number of polls and the bytes sent stay the
    // same.
    Timing().ReplyPollInterval = 20ms;
}

// Runs the link routines against a simulated controller while the scripted messages take the place
// of real boxes. A question is then recorded and answered at once from the queue, or with Ignore
// when a test has queued nothing, so no test here waits for a click.
class SilenceTest : public ::testing::Test {
protected:
    // A handler set by a test may hold references to that test's locals, so it must not outlive
    // the test.
    void TearDown() override { SetEndProgramHandler({}); }

    // The count is asserted first because front() needs a filled list. A failed assertion leaves
    // only this helper, and the calling test goes on.
    void expectOneQuestion()
    {
        ASSERT_EQ(messages.shown().size(), 1);
        const MessageRequest& box = messages.shown().front();
        EXPECT_EQ(box.text, kQuestion);
        EXPECT_EQ(box.title, "Message");
        EXPECT_EQ(box.buttons, MsgButtons::AbortRetryIgnore);
        EXPECT_EQ(box.icon, MsgIcon::None);
    }

    ScriptedMessages messages;
    SimulatorPort port { EchoOffController() };
    // A reference into port, so port has to stay declared above it: members are initialised in the
    // order of their declaration.
    vxlsim::Simulator& sim = port.sim();
};

TEST_F(SilenceTest, SendCmdResendsOnceThenAsks)
{
    sim.setSilent(true);
    messages.answer(MsgResult::Ignore);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(SendCmd("SFX=?"), "");
    const auto took = Clock::now() - start;

    EXPECT_EQ(sim.received(), "SFX=?\r\nSFX=?\r\n");
    const std::vector<vxlsim::ReceivedByte> log = sim.receivedLog();
    // Two sends of the 7 bytes "SFX=?\r\n" make 14, so log[0] is the first byte of the first send
    // and log[7] the first byte of the resend. The assertion also guards the indexing below.
    ASSERT_EQ(log.size(), 14u);
    // The resend at the first empty poll after 11 pauses of 100 ms, the
    // question at the first one after 21 more.
    EXPECT_GE(log[7].at - log[0].at, 1050ms);
    EXPECT_LT(log[7].at - log[0].at, 1500ms);
    // The nominal wait is 32 x 100 ms = 3200 ms. The lower bound allows 50 ms for timing error,
    // the upper one more than a second for a slow machine.
    EXPECT_GE(took, 3150ms);
    EXPECT_LT(took, 4500ms);
    expectOneQuestion();
}

// One way to answer the question, and whether it must call the end-program handler.
struct Answer {
    MsgResult result;
    bool ends;
};

class QuestionAnswerTest : public SilenceTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(QuestionAnswerTest, AbortEndsTheProgramRetryAndIgnoreReturnEmpty)
{
    bool ended = false;
    // The handler only sets a flag, so the process lives on after Abort and SendCmd's return value
    // can be checked for that answer too.
    SetEndProgramHandler([&] { ended = true; });
    ShortenTheSilence();
    sim.setSilent(true);
    messages.answer(GetParam().result);
    EXPECT_EQ(SendCmd("SFX=?"), "");
    EXPECT_EQ(ended, GetParam().ends);
    // Retry sends nothing more by itself: the line has seen the command and its one resend,
    // whichever button was given.
    EXPECT_EQ(sim.received(), "SFX=?\r\nSFX=?\r\n");
    expectOneQuestion();
}

INSTANTIATE_TEST_SUITE_P(Answers, QuestionAnswerTest,
                         ::testing::Values(Answer { MsgResult::Abort, true },
                                           Answer { MsgResult::Retry, false },
                                           Answer { MsgResult::Ignore, false }));

// The question shown for real: only its three buttons answer it.
class ShownQuestionTest : public ::testing::Test {
protected:
    // Counts the calls instead of ending anything. This fixture has no scripted messages, so
    // SendCmd opens a real box and does not return until that box is answered.
    void SetUp() override { SetEndProgramHandler([this] { ++ends; }); }
    void TearDown() override { SetEndProgramHandler({}); }

    SimulatorPort port { EchoOffController() };
    vxlsim::Simulator& sim = port.sim();
    int ends = 0;
};

TEST_F(ShownQuestionTest, EscapeAndTheCloseBoxAnswerNothingAndEnterAnswersRetry)
{
    ShortenTheSilence();
    sim.setSilent(true);
    bool openAfterEscapeAndClose = false;
    // Both flags start at the value that fails the checks below, so a callback that never ran
    // cannot pass for a good result.
    bool closeBox = true;
    QString defaultButton;
    // Has to be set up before SendCmd, which blocks in the modal box: the callback is the only
    // thing that can answer it.
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), kQuestion);
        closeBox = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        // Lets anything that the key and the close request have posted take effect before the box
        // is asked whether it is still visible.
        QApplication::processEvents();
        openAfterEscapeAndClose = box->isVisible();
        // Enter presses the default button, which ends the box and lets SendCmd return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(SendCmd("SFX=?"), "");
    EXPECT_TRUE(openAfterEscapeAndClose);
    EXPECT_FALSE(closeBox);
    // Button texts can carry an ampersand that marks the shortcut key, so it is taken out before
    // the comparison.
    EXPECT_EQ(defaultButton.remove(u'&'), "Retry");
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(sim.received(), "SFX=?\r\nSFX=?\r\n");
}

TEST_F(ShownQuestionTest, RetryAndIgnoreReturnEmptyAndAbortEnds)
{
    const struct {
        QMessageBox::StandardButton button;
        int ends;
    } cases[] = {{QMessageBox::Retry, 0}, {QMessageBox::Ignore, 0}, {QMessageBox::Abort, 1}};
    ShortenTheSilence();
    sim.setSilent(true);
    for (const auto& c : cases) {
        // The counter belongs to the fixture and is shared by the three rounds, so each round
        // starts it from zero.
        ends = 0;
        WhenModalShows([&c](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(c.button)->click(); });
        EXPECT_EQ(SendCmd("SFX=?"), "") << c.button;
        EXPECT_EQ(ends, c.ends) << c.button;
    }
}

TEST_F(SilenceTest, ReplyThatComesOnlyAfterTheResendIsReturned)
{
    // The script covers one send and answers it with nothing. The resend finds no script left and
    // gets the simulator's usual reply, so SendCmd returns it with its leading blank and line end,
    // and no question is asked.
    sim.script("SFX=?", {});
    EXPECT_EQ(SendCmd("SFX=?"), " 1000.0000\r\n");
    EXPECT_EQ(sim.received(), "SFX=?\r\nSFX=?\r\n");
    EXPECT_TRUE(messages.shown().isEmpty());
}

class UnansweredReplyTest : public SilenceTest, public ::testing::WithParamInterface<const char*> {};

// Each script entry serves one send, so the first command and the resend both get only the mark.
// SendCmd takes that as silence, asks its question and returns empty.
TEST_P(UnansweredReplyTest, BarePromptOrErrorMarkIsNoAnswer)
{
    ShortenTheSilence();
    sim.script("SFX=?", { { GetParam() } });
    sim.script("SFX=?", { { GetParam() } });
    EXPECT_EQ(SendCmd("SFX=?"), "");
    EXPECT_EQ(sim.received(), "SFX=?\r\nSFX=?\r\n");
    expectOneQuestion();
}

INSTANTIATE_TEST_SUITE_P(Replies, UnansweredReplyTest, ::testing::Values(":", "?"));

TEST_F(SilenceTest, SendCmdGivesUpOnALineThatKeepsSendingAtItsCap)
{
    // The cap of 5 s shortened to 1 s.
    Timing().ReplyCap = 1000ms;
    // Junk arrives without a break, so the count of empty polls that leads to a resend never
    // starts and only the cap ends the wait. The question is asked in this case too.
    sim.setGarbage(true);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(SendCmd("SFX=?"), "");
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 1000ms);
    EXPECT_LT(took, 2500ms);
    // Every poll found junk, so the wait never went silent and never resent.
    EXPECT_EQ(sim.received(), "SFX=?\r\n");
    expectOneQuestion();
}

TEST_F(SilenceTest, ProbeGivesUpOnALineThatKeepsSendingAtItsCap)
{
    // The cap of 5 s shortened to 1 s.
    Timing().ProbeCap = 1000ms;
    // Starts as online, so that the -1 checked at the end must come from the probe.
    App().Offline = 0;
    // Every look of the probe at the line finds more junk, however slowly
    // the machine runs.
    WatchedLine watched(port.line());
    // Waits until the simulator holds a piece of junk, lets it go, then waits until it has reached
    // the port. When the probe looks, there is input to find, and the cap is what ends the probe.
    const auto moreJunk = [this] {
        if (!sim.waitForHeld(1s) || !sim.releaseHeld())
            ADD_FAILURE() << "no junk was held within 1 s";
        else if (!port.line().waitForInput(1000))
            ADD_FAILURE() << "the junk let go did not arrive within 1 s";
    };
    watched.beforeWait = moreJunk;
    watched.beforeCount = moreJunk;
    // Holding is switched on before the junk, so that the first piece is already held back for the
    // hooks.
    sim.holdReplies(true);
    sim.setGarbage(true);
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(DetectCntlrAtStart(watched));
    // There is no upper bound here, since each hook may itself wait up to a second or two on a
    // slow machine.
    EXPECT_GE(Clock::now() - start, 1000ms);
    EXPECT_EQ(App().Offline, -1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SilenceTest, MainPortProbeOfASilentLine)
{
    App().Offline = 0;
    sim.setSilent(true);
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(DetectCntlr());
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 1110ms);
    EXPECT_LT(took, 2000ms);
    // The probe writes its whole sequence although nothing comes back, and only then reports the
    // controller as absent and sets Offline to -1.
    EXPECT_EQ(sim.received(), std::string("TR0\r\n\x04\x11\r\n\r\n"));
    EXPECT_EQ(App().Offline, -1);
}

TEST_F(SilenceTest, UploadFromASilentControllerFailsAtItsBoundWithoutAByte)
{
    // The bound of 10 s without a byte shortened to 1 s.
    Timing().UploadQuietBound = 1000ms;
    sim.setSilent(true);
    const Clock::time_point start = Clock::now();
    const UploadResult upload = UploadProgram();
    const auto took = Clock::now() - start;
    EXPECT_FALSE(upload.ok);
    EXPECT_FALSE(upload.error.isEmpty());
    EXPECT_TRUE(upload.program.isEmpty());
    EXPECT_GE(took, 1000ms);
    EXPECT_LT(took, 2500ms);
    // The upload request goes out once. Unlike SendCmd, the upload does not resend after silence;
    // it fails with an error text and an empty program.
    EXPECT_EQ(sim.received(), "UL\r\n");
}

} // namespace
