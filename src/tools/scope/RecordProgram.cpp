/*
 * Composes the recording program text and the figures that go with it from a scope slot. The
 * trigger code is inserted as ready-made lines, so it must bring its own line ends, as both
 * trigger functions do.
 */
#include "tools/scope/RecordProgram.h"

#include <QStringList>

namespace {

const QString CrLf = "\r\n";

QString listOf(const ScopeSlot& slot, int count, const QString& before, const QString& after)
{
    QStringList entries;
    for (int row = 0; row < count && row < MaxScopeChannels; ++row)
        entries << before + slot.ScopeChannels[row].Operand + after;
    return entries.join(",");
}

} // namespace

QString RecordProgramText(const ScopeSlot& slot, int count)
{
    const QString samples = "[" + QString::number(slot.ScopeSamples) + "]";
    return "DL" + CrLf + "#REC" + CrLf + "DA *[0]" + CrLf
        + "DM" + listOf(slot, count, " R", samples) + CrLf
        + "RA" + listOf(slot, count, " R", "[]") + CrLf
        + "RD" + listOf(slot, count, " _", "") + CrLf
        + slot.ScopeTriggerCode
        + "RC " + QString::number(slot.ScopeRate) + CrLf
        + "EN" + CrLf;
}

QString DownloadEndMark()
{
    return QString(QChar(4)) + QChar(26) + CrLf;
}

QString InputTriggerCode(int input, bool high)
{
    // The line jumps to itself while the input is not yet at the wanted level: waiting for high
    // loops while it reads below 1.
    return "RC_FLG=0" + CrLf + "#LA;JP #LA,@IN[" + QString::number(input) + "]" + (high ? "<1" : ">0") + CrLf
        + "RC_FLG=1" + CrLf;
}

QString TimeTriggerCode(int64_t ms)
{
    return "WT " + QString::number(ms) + CrLf;
}

int TickEveryFor(int samples)
{
    // 95 samples give 9 + 1 = 10, 100 give 10, and 0 is raised to 1.
    const int tick = samples % 10 == 0 ? samples / 10 : samples / 10 + 1;
    return tick > 0 ? tick : 1;
}

QString SampleAxisTitle(int rate)
{
    return "Number of samples (Rate: " + QString::number(int64_t(1) << (rate & 31)) + "ms)";
}

std::chrono::milliseconds RecordingBound(const ScopeSlot& slot)
{
    // The rate is a power of two: 5 means 32 ms per sample.
    const int64_t perSample = int64_t(1) << (slot.ScopeRate & 31);
    int64_t wait = 0;
    if (slot.ScopeTriggerCode.startsWith("WT "))
        wait = slot.ScopeTriggerCode.mid(3).trimmed().toLongLong();
    // 1000 samples at rate 0 with "WT 500" give 1000 + 500 + 30000 = 31500 ms. An input trigger
    // adds nothing.
    return std::chrono::milliseconds(int64_t(slot.ScopeSamples) * perSample + wait + 30000);
}
