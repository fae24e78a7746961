// The recording program's text, its trigger lines and the graph's numbers.
#include "core/state/RunState.h"
#include "tools/scope/RecordProgram.h"
#include "tools/scope/ScopeTables.h"

#include <gtest/gtest.h>

namespace {

// Builds a channel from its operand and data type; the two remaining fields are zero because these
// tests don't depend on them.
ScopeChannel channel(const char* operand, int type)
{
    return ScopeChannel{operand, type, 0, 0};
}

} // namespace

TEST(RecordProgram, ListsTheChannelsAndTheTrigger)
{
    // The trigger text goes unchanged between the RD and RC lines, and an empty one leaves no line
    // behind. Each operand gives an array with R in front, so TPY records into RTPY, and the
    // sample count becomes that array's size in the DM line.
    struct Case {
        const char* name;
        std::vector<ScopeChannel> channels;
        int samples;
        int rate;
        QString trigger;
        QString text;
    } cases[] = {
        {"four channels after a time",
         {channel("DEX", 0), channel("TPY", 1), channel("TEZ", 2), channel("TTW", 3)},
         950, 1, "WT 500\r\n",
         "DL\r\n#REC\r\nDA *[0]\r\nDM RDEX[950], RTPY[950], RTEZ[950], RTTW[950]\r\n"
         "RA RDEX[], RTPY[], RTEZ[], RTTW[]\r\nRD _DEX, _TPY, _TEZ, _TTW\r\nWT 500\r\nRC 1\r\nEN\r\n"},
        {"one channel at once", {channel("TPX", 1)}, 200, 8, "",
         "DL\r\n#REC\r\nDA *[0]\r\nDM RTPX[200]\r\nRA RTPX[]\r\nRD _TPX\r\nRC 8\r\nEN\r\n"},
        {"input 3 going low", {channel("TPX", 1), channel("TEX", 2)}, 200, 5,
         InputTriggerCode(3, false),
         "DL\r\n#REC\r\nDA *[0]\r\nDM RTPX[200], RTEX[200]\r\nRA RTPX[], RTEX[]\r\nRD _TPX, _TEX\r\n"
         "RC_FLG=0\r\n#LA;JP #LA,@IN[3]>0\r\nRC_FLG=1\r\nRC 5\r\nEN\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new slot for each case keeps the channels of a longer case out of a shorter one.
        ScopeSlot slot;
        for (std::size_t row = 0; row < c.channels.size(); ++row)
            slot.ScopeChannels[row] = c.channels[row];
        slot.ScopeSamples = c.samples;
        slot.ScopeRate = c.rate;
        slot.ScopeTriggerCode = c.trigger;
        // The channel count is passed separately, as the slot has no count filled in here.
        EXPECT_EQ(RecordProgramText(slot, int(c.channels.size())), c.text);
    }
}

TEST(RecordProgram, TriggerLinesAndTheEndMark)
{
    // The program loops at #LA as long as the input is not yet in the wanted state: below 1 when
    // waiting for high, above 0 when waiting for low. RC_FLG is 0 during the wait and becomes 1
    // once it is over.
    EXPECT_EQ(InputTriggerCode(5, true), "RC_FLG=0\r\n#LA;JP #LA,@IN[5]<1\r\nRC_FLG=1\r\n");
    // Near the top of a 32-bit int, the time must still be written out in full digits.
    EXPECT_EQ(TimeTriggerCode(2000000000), "WT 2000000000\r\n");
    EXPECT_EQ(DownloadEndMark(), QString("\x04\x1a\r\n"));
}

TEST(RecordProgram, TickIntervalTitleAndBound)
{
    struct Case {
        int samples;
        // A tick comes every tenth of the samples, rounded up and at least 1: 951 gives 96, while
        // 5 and 0 both give 1.
        int tick;
    } ticks[] = {{200, 20}, {950, 95}, {951, 96}, {5, 1}, {0, 1}};
    for (const Case& c : ticks)
        EXPECT_EQ(TickEveryFor(c.samples), c.tick) << c.samples;
    // The rate is an exponent of two in milliseconds, so 1 means 2 ms and 8 means 256 ms.
    EXPECT_EQ(SampleAxisTitle(1), "Number of samples (Rate: 2ms)");
    EXPECT_EQ(SampleAxisTitle(8), "Number of samples (Rate: 256ms)");

    ScopeSlot slot;
    slot.ScopeSamples = 100;
    slot.ScopeRate = 5;
    slot.ScopeTriggerCode = "WT 500\r\n";
    // 100 samples at 2^5 = 32 ms take 3200 ms. The trigger's own 500 ms and a fixed margin of
    // 30000 ms come on top, 33700 ms in all.
    EXPECT_EQ(RecordingBound(slot).count(), 100 * 32 + 500 + 30000);
    slot.ScopeTriggerCode = InputTriggerCode(2, true);
    // A wait for an input has no length that could be read from its code, so only the samples and
    // the margin count.
    EXPECT_EQ(RecordingBound(slot).count(), 100 * 32 + 30000);
}

TEST(ScopeTables, DataTypeTextsOfBothSetUps)
{
    // The two blanks between "Encoder" and "Position" belong to the text and appear again in the
    // channel description below.
    EXPECT_EQ(DataTypeListText(0, ScopeFlavour::Scope), "2nd Encoder  Position");
    EXPECT_EQ(DataTypeListText(1, ScopeFlavour::Manual), "Actual Position");
    EXPECT_EQ(DataTypeListText(6, ScopeFlavour::Scope), "Switches (0-4 bits)");
    EXPECT_EQ(DataTypeList(ScopeFlavour::Manual).size(), 5);
    EXPECT_EQ(DataTypeList(ScopeFlavour::Scope).size(), 8);
    // The axis letter in the legend is the last letter of the operand: SHW gives W. The words
    // before it depend on the flavour, as the two TPY lines show.
    EXPECT_EQ(ChannelLegend(channel("SHW", 4), ScopeFlavour::Scope), "Command POS W");
    EXPECT_EQ(ChannelLegend(channel("TPY", 1), ScopeFlavour::Manual), "Actual Position Y");
    EXPECT_EQ(ChannelLegend(channel("TPY", 1), ScopeFlavour::Scope), "Position Y");
    EXPECT_EQ(ChannelDescription(channel("DEX", 0), ScopeFlavour::Scope), "2nd Encoder  Position of Axis X");
    EXPECT_EQ(DataTypeCode(7), "SC");
}

TEST(ScopeTables, PenColoursAndRates)
{
    // The first component of the colour lies in the lowest byte, the second 8 bits higher and the
    // third 16 bits higher.
    EXPECT_EQ(PenColorValue(1), 192u << 16);
    EXPECT_EQ(PenColorValue(6), 128u | 64u << 8 | 64u << 16);
    EXPECT_STREQ(PenColourOf(13).name, "Light Magenta");
    // Each missing digit is padded with two blanks, so 2 gets four, 32 gets two and 256 none. The
    // row number is the rate less one: row 4 is 2^5 = 32 ms.
    EXPECT_EQ(RateList().first(), "    2 ms");
    EXPECT_EQ(RateList()[4], "  32 ms");
    EXPECT_EQ(RateList().last(), "256 ms");
}
