// The set-up download and the burn on the simulator, byte for byte.
#include "core/link/fixture/SimulatorPort.h"
#include "setup/SetupStream.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Shortens the waits so that the failure tests finish quickly. The gap must stay well below the
// bound, because the silent test tells the two apart by elapsed time.
SetupTiming fast()
{
    SetupTiming t;
    t.promptGap = 200ms;
    t.promptBound = 1000ms;
    t.afterBN = 5ms;
    t.burnPoll = 5ms;
    return t;
}

const QStringList kDownload{"EO 0", "SFX=2000", "SFV=SFX", "UNITx=2", "USTRGx=\"\"", "MT 2,0,0,0", "KSX = 4"};
const std::string kDownloadBytes
    = "EO 0\r\nSFX=2000\r\nSFV=SFX\r\nUNITx=2\r\nUSTRGx=\"\"\r\nMT 2,0,0,0\r\nKSX = 4\r\n";
// What a burn sends between the download and BN: the motion values set to 0, then the echo that
// the download turned off with EO 0 turned on again.
const std::string kStopAndEcho = "AC 0,0,0,0\r\nDC 0,0,0,0\r\nSP 0,0,0,0\r\nVA 0\r\nVD 0\r\nVS 0\r\nEO 1\r\n";

class SetupStream : public ::testing::Test {
protected:
    // Built anew for each test, so the received bytes start empty and no scripted fault carries
    // over.
    SimulatorPort port{EchoOffController()};
    int progressSteps = 0;

    BurnResult burn() { return BurnSetup(kDownload, fast(), [this] { ++progressSteps; }); }
};

} // namespace

TEST_F(SetupStream, DownloadIsStoredAndEveryPromptCounted)
{
    const SetupStreamResult result = SendSetupCommands(kDownload, fast());
    EXPECT_EQ(result.end, SetupStreamEnd::Accepted);
    EXPECT_EQ(port.sim().received(), kDownloadBytes);
    EXPECT_EQ(port.sim().variable("SFX"), 2000);
    EXPECT_EQ(port.sim().variable("KSX"), 4);
    // The MT command carries all axes in one list, and its first item is what the simulator keeps
    // as MTX.
    EXPECT_EQ(port.sim().variable("MTX"), 2);
}

TEST_F(SetupStream, FirstRejectedCommandIsNamed)
{
    port.sim().reject("SFV=SFX");
    // KSX comes later in the download than SFV, so the message must name SFV=SFX although both are
    // refused.
    port.sim().reject("KSX = 4");
    const SetupStreamResult result = SendSetupCommands(kDownload, fast());
    EXPECT_EQ(result.end, SetupStreamEnd::Rejected);
    EXPECT_EQ(SetupStreamMessage(result), "Controller rejected setup command SFV=SFX !!!");
}

TEST_F(SetupStream, TooFewPromptsAreReported)
{
    port.sim().setSilent(true);
    QElapsedTimer clock;
    clock.start();
    const SetupStreamResult result = SendSetupCommands(kDownload, fast());
    EXPECT_EQ(result.end, SetupStreamEnd::Silent);
    EXPECT_EQ(SetupStreamMessage(result), "Controller does not respond to setup download !!!");
    // 900 ms lies between the 200 ms gap and the 1000 ms bound, so a wait that ran to the bound
    // would fail here.
    EXPECT_LT(clock.elapsed(), 900);
}

TEST_F(SetupStream, BurnSendsItsSequence)
{
    const BurnResult result = burn();
    EXPECT_EQ(result.end, BurnEnd::Burnt);
    EXPECT_EQ(port.sim().received(), kDownloadBytes + kStopAndEcho + "BN\r\nBV\r\n");
    EXPECT_GE(progressSteps, 3);
}

TEST_F(SetupStream, BurnStopsBeforeItsCommandsWhenTheDownloadIsRejected)
{
    port.sim().reject("KSX = 4");
    const BurnResult result = burn();
    EXPECT_EQ(result.end, BurnEnd::DownloadFailed);
    // No AC, EO 1 or BN may follow a refused download, or the controller would store a set-up it
    // accepted only in part.
    EXPECT_EQ(port.sim().received(), kDownloadBytes);
}

TEST_F(SetupStream, SilentBnEndsAfterItsPollsEvenWithLatePrompts)
{
    // The colon for VS 0 arrives 300 ms late, while BN is already being waited for. It must not
    // pass for BN's own answer, and the 101 progress steps show that it did not cut the polling
    // short.
    port.sim().script("VS 0", {{":", 300ms}});
    port.sim().script("BN", {});
    const BurnResult result = burn();
    EXPECT_EQ(result.end, BurnEnd::ParametersSilent);
    EXPECT_EQ(port.sim().received(), kDownloadBytes + kStopAndEcho + "BN\r\n");
    EXPECT_GE(progressSteps, 101);
}

TEST_F(SetupStream, SilentBvIsReported)
{
    // BN is answered here, so the sequence goes on to BV and only that last answer is missing. BV
    // therefore appears among the received bytes.
    port.sim().script("BV", {});
    EXPECT_EQ(burn().end, BurnEnd::VariablesSilent);
    EXPECT_EQ(port.sim().received(), kDownloadBytes + kStopAndEcho + "BN\r\nBV\r\n");
}
