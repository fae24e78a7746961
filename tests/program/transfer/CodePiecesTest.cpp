// How the source is cut for the download and the trace list, and the
// download's progress bar.
#include "program/transfer/CodePieces.h"

#include <gtest/gtest.h>

namespace {

QStringList pieces(QString code)
{
    QStringList taken;
    while (!code.isEmpty())
        taken << TakeDownloadPiece(code);
    return taken;
}

TEST(CodePieces, DownloadPiecesAreLinesWithTheirLineEnds)
{
    EXPECT_EQ(pieces("SP 1\r\nBG\r\nEN\r\n"), QStringList({"SP 1\r\n", "BG\r\n", "EN\r\n"}));
    EXPECT_EQ(pieces("A\r\n\r\nB\r\n"), QStringList({"A\r\n", "\r\n", "B\r\n"}));
    // A last line without its CR LF goes one character at a time.
    EXPECT_EQ(pieces("A\r\nEN"), QStringList({"A\r\n", "E", "N"}));
    // A CR at the very end goes alone.
    EXPECT_EQ(pieces("A\r"), QStringList({"A\r"}));
}

TEST(CodePieces, ProgressBarRunsInCyclesOf252Pieces)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {251, 250}, {252, 0}, {253, 0}, {254, 1},
                                         {503, 250}, {504, 0}};
    for (const auto& [piece, value] : cases)
        EXPECT_EQ(DownloadProgressValue(piece), value) << piece;
}

TEST(CodePieces, TraceRowsAreTheLinesOfTheCode)
{
    EXPECT_EQ(TraceRows("SP 1\r\nBG\r\nEN\r\n"), QStringList({"SP 1", "BG", "EN"}));
    EXPECT_EQ(TraceRows("EN\r\n\r\n#S\r\nEN\r\n"), QStringList({"EN", "", "#S", "EN"}));
    EXPECT_EQ(TraceRows("A\r\nEN"), QStringList({"A", "EN"}));
    EXPECT_EQ(TraceRows(""), QStringList());
}

}  // namespace
