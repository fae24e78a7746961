/*
 * Covers reading a program back from the controller. One test stores a program in the simulator
 * and uploads it again; the others script the raw listing, or break the line, to fix where the
 * program text begins and ends and how failure is reported.
 */
#include "core/link/LinkRoutines.h"
#include "core/link/fixture/SimulatorPort.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class UploadProgramTest : public ::testing::Test {
protected:
    SimulatorPort port { EchoOffController() };
    vxlsim::Simulator& sim = port.sim();
};

TEST_F(UploadProgramTest, ReturnsWhatTheDownloadSentWithoutItsLastLineEnd)
{
    const QByteArray program = "#A\r\nEO 1\r\nSP 1000\r\nEN\r\n";
    ASSERT_TRUE(port.line().write("DL\r\n" + program + "\x04\x1a\r\n"));
    // The comparison has to wait until the closing line has arrived. Clearing the record
    // afterwards leaves only the upload's own bytes for the last check.
    ASSERT_TRUE(sim.waitForReceived("\x1a\r\n", 1000ms));
    ASSERT_EQ(sim.program(), program.toStdString());
    sim.clearReceived();

    const UploadResult upload = UploadProgram();
    ASSERT_TRUE(upload.ok) << upload.error.toStdString();
    EXPECT_EQ(upload.program, "#A\r\nEO 1\r\nSP 1000\r\nEN");
    EXPECT_EQ(sim.received(), "UL\r\n");
}

// The name becomes part of the test's name, so it must be unique and free of blanks.
struct Listing {
    const char* name;
    std::vector<vxlsim::ReplyChunk> reply;
    QString program;
};

class UploadListingTest : public UploadProgramTest,
                          public ::testing::WithParamInterface<Listing> {};

TEST_P(UploadListingTest, CutsAtTheEndOfFileAndDropsTheTail)
{
    sim.script("UL", GetParam().reply);
    const UploadResult upload = UploadProgram();
    ASSERT_TRUE(upload.ok) << upload.error.toStdString();
    EXPECT_EQ(upload.program, GetParam().program);
}

// The listing ends at byte 0x1a, and the four characters before it are cut: "A\r\nWXYZ" gives
// "A\r\n". A text of four or fewer stays whole. Prompts and an "EO 0" line are dropped only at the
// front. In the last row "A:" arrives 30 ms ahead of the rest, so a pause after a colon must not
// be taken for the end.
INSTANTIATE_TEST_SUITE_P(
    Listings, UploadListingTest,
    ::testing::Values(
        Listing { "Plain", { { "A\r\nB\r\nWXYZ\x1a:" } }, "A\r\nB\r\n" },
        Listing { "LeadingEchoOfEchoOff", { { "EO 0\r\n:A\r\nB\r\nWXYZ\x1a:" } }, "A\r\nB\r\n" },
        Listing { "EchoOffLaterIsProgram", { { "A\r\nEO 0\r\nB\r\nWXYZ\x1a:" } },
                  "A\r\nEO 0\r\nB\r\n" },
        Listing { "ProgramLineWithEcho", { { "EO 1\r\nXQ\r\nWXYZ\x1a:" } }, "EO 1\r\nXQ\r\n" },
        Listing { "LeadingPrompts", { { "::A\r\nWXYZ\x1a:" } }, "A\r\n" },
        Listing { "FourCharactersOrFewerStay", { { "ABCD\x1a:" } }, "ABCD" },
        Listing { "TextAfterEndOfFile", { { "A\r\nWXYZ\x1a junk:" } }, "A\r\n" },
        Listing { "PromptInTheProgramDoesNotEndIt",
                  { { "A:", 0ms }, { "\r\nB\r\nWXYZ", 30ms }, { "\x1a", 30ms }, { ":", 30ms } },
                  "A:\r\nB\r\n" }),
    [](const ::testing::TestParamInfo<Listing>& info) { return std::string(info.param.name); });

TEST_F(UploadProgramTest, ClosedLineFailsAtOnce)
{
    sim.closeLine();
    const auto start = std::chrono::steady_clock::now();
    const UploadResult upload = UploadProgram();
    EXPECT_FALSE(upload.ok);
    EXPECT_FALSE(upload.error.isEmpty());
    EXPECT_TRUE(upload.program.isEmpty());
    // The limit shows that a closed line is noticed as such and not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

} // namespace
