// What the terminal makes of the controller's output, and the clear-screen cut.
#include "tools/rules/TerminalLog.h"

#include <gtest/gtest.h>

namespace {

// Feeds one piece to the receiver and returns its text as Latin-1 bytes. The receiver is passed by
// reference because it remembers things from one piece to the next.
std::string taken(TerminalReceiver& receiver, const QByteArray& bytes)
{
    return receiver.take(bytes).toLatin1().toStdString();
}

} // namespace

TEST(TerminalReceiverTest, ModelPrefixVersionCharactersAndLineEnds)
{
    TerminalReceiver receiver("ABCD-");
    // The literal is split after \x16 because the hex escape would otherwise swallow the letters
    // ABCD. The prefix before 1540 becomes "VXL-", while the later one without a number stays.
    EXPECT_EQ(taken(receiver, "\x12\x16" "ABCD-1540 ABCD-\r\n:"), "VXL-1540 ABCD-\n:");
    // One of each control character at most, in every piece.
    EXPECT_EQ(taken(receiver, "\x12\x12\x16\x16"), "\x12\x16");
    EXPECT_EQ(taken(receiver, "a\rb\nc\r\n"), "a\nb\nc\n");
}

TEST(TerminalReceiverTest, ACrLfSplitBetweenTwoPiecesIsOneLineEnd)
{
    // A carriage return gives its line end at once, and the receiver remembers it. A line feed
    // that opens the next piece then belongs to it and is dropped.
    TerminalReceiver receiver("");
    EXPECT_EQ(taken(receiver, "one\r"), "one\n");
    EXPECT_EQ(taken(receiver, "\ntwo\r"), "two\n");
    EXPECT_EQ(taken(receiver, "\r\n"), "\n");
    // The piece before ended in a complete CR LF, so this line feed is a line end of its own.
    EXPECT_EQ(taken(receiver, "\n"), "\n");
}

TEST(TerminalReceiverTest, APrefixOfAnotherLengthIsNotLookedFor)
{
    // Four characters instead of the five used above, so the text passes through unchanged.
    TerminalReceiver receiver("ABCD");
    EXPECT_EQ(taken(receiver, "ABCD-1540"), "ABCD-1540");
}

struct CutCase {
    const char* name;
    const char* log;
    const char* lastSent;
    qsizetype cut;   // -1: no clear
};

class ClearScreenCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(ClearScreenCutTest, CutsAfterTheMarkersLine)
{
    const std::optional<qsizetype> cut = ClearScreenCut(GetParam().log, GetParam().lastSent);
    EXPECT_EQ(cut.value_or(-1), GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, ClearScreenCutTest,
    ::testing::Values(CutCase{"MarkerLine", "a\nMG CLRSCRN\nb\n", "XQ\r", 13},
                      CutCase{"MarkerInsideALine", "x MG CLRSCRN y\nz", "", 15},
                      CutCase{"FirstMarkerCounts", "MG CLRSCRN\nMG CLRSCRN\n", "", 11},
                      CutCase{"LineNotEndedYet", "a\nMG CLRSCRN", "", -1},
                      CutCase{"NoMarker", "a\nb\n", "", -1},
                      CutCase{"AfterAListing", "MG CLRSCRN\n", "LS\r", -1},
                      CutCase{"AfterAnotherCommand", "MG CLRSCRN\n", "XQ #A\r", 11}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });
