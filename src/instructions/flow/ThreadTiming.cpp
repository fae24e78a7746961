/*
 * Builds the stored row and the controller code of five one-row statements, and reads the values
 * back out of such rows. Rebuild ties the two directions together: it picks a reader by kind,
 * feeds what was read to the matching code maker and returns a finished record. The readers find
 * values by the fixed words that the row makers write, so both must change together. Nothing is
 * kept between calls.
 */
#include "instructions/flow/ThreadTiming.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

#include <cmath>

using W = QLatin1String;

namespace ThreadTiming {
namespace {

// The text after "thread " without the row's last character, trimmed.
QString threadText(const QString& row)
{
    // In "#Halt program thread 2." the text starts 7 characters after the match, and leaving out
    // the final period gives "2".
    const qsizetype at = WordSearch::Find(row, W("thread "));
    if (at < 0)
        return QString();
    const qsizetype from = at + 7;
    return Basic::Trim(row.mid(from, qMax<qsizetype>(0, row.size() - 1 - from)));
}

QString line(const QString& code)
{
    return code + QStringLiteral("\r\n");
}

}  // namespace

QString WaitRow(const QString& time)
{
    return QStringLiteral("#Wait ") + time + QStringLiteral(" ms.");
}

QString WaitCode(const QString& time)
{
    return line(QStringLiteral("%WT ") + time);
}

QString ReadWaitTime(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("#Wait "));
    if (at < 0)
        return QString();
    // In "#Wait 500 ms." the time starts at index 6 and "ms" stands at 10, so "500 " is cut out
    // and trimmed. Without "ms" the length -1 takes the rest of the row.
    const qsizetype from = at + 6;
    const qsizetype ms = WordSearch::Find(row, W("ms"), from);
    return Basic::Trim(row.mid(from, ms < 0 ? -1 : ms - from));
}

bool CanonicalWaitTime(const QString& typed, QString& time)
{
    const QString text = Basic::Trim(typed);
    // Twelve digits at most keep the conversion below well inside 64 bits.
    if (text.isEmpty() || text.size() > 12)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    const qlonglong value = text.toLongLong();
    if (value > 2000000000)
        return false;
    // Going through the number drops leading zeros, so "007" becomes "7". On a false return the
    // caller's time is left as it was.
    time = QString::number(value);
    return true;
}

QString ExecuteRow(const QString& name, const QString& thread)
{
    return QStringLiteral("#Execute ") + name + QStringLiteral(", thread ") + thread + u'.';
}

QString ExecuteCode(const QString& name, const QString& thread)
{
    return line(QStringLiteral("%XQ #") + name + u',' + thread);
}

Execute ReadExecuteRow(const QString& row)
{
    Execute values;
    const qsizetype at = WordSearch::Find(row, W("#Execute "));
    if (at >= 0) {
        const qsizetype from = at + 9;
        const qsizetype comma = WordSearch::Find(row, W(", "), from);
        values.name = Basic::Trim(row.mid(from, comma < 0 ? -1 : comma - from));
    }
    // Read apart from the name, so a row lacking "#Execute " can still yield its thread.
    values.thread = threadText(row);
    return values;
}

QString HaltEntry(int index)
{
    return index == HaltAll ? QStringLiteral("ALL") : QString::number(index);
}

QString HaltRow(int index)
{
    return QStringLiteral("#Halt program thread ") + HaltEntry(index) + u'.';
}

QString HaltCode(int index)
{
    return line(index >= 0 && index < HaltAll ? QStringLiteral("%HX") + QString::number(index) : QStringLiteral("%HX"));
}

int ReadHaltIndex(const QString& row)
{
    const QString text = threadText(row);
    if (text == W("ALL"))
        return HaltAll;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return -1;
    // Rounding comes before the range check: "2.6" chooses 3, while "3.6" becomes 4 and gives -1
    // rather than the index of ALL.
    const double nearest = std::nearbyint(value);
    return nearest >= 0 && nearest < HaltAll ? int(nearest) : -1;
}

QString RebuildHaltCode(const QString& row)
{
    // The thread text goes into the code as stored, without the rounding or range check of
    // ReadHaltIndex.
    const QString text = threadText(row);
    return line(text == W("ALL") ? QStringLiteral("%HX") : QStringLiteral("%HX") + text);
}

QString ZeroStackRow(int option)
{
    return option == 1 ? QStringLiteral("#Eliminate one return on subroutine stack.")
                       : QStringLiteral("#Return subroutine stack to original condition.");
}

QString ZeroStackCode(int option)
{
    return line(option == 1 ? QStringLiteral("%ZS1") : QStringLiteral("%ZS"));
}

int ReadZeroStackOption(const QString& row)
{
    // The "#" is part of the search word because the option 1 row also contains the word "return".
    if (WordSearch::Holds(row, W("#Return")))
        return 0;
    if (WordSearch::Holds(row, W("#Eliminate")))
        return 1;
    return -1;
}

ProgStatement Rebuild(qint16 kind, const QString& row, qint16 layer)
{
    ProgStatement record;
    record.InstType = kind;
    record.NumLines = 1;
    record.Layer = layer;
    record.StmtText = row;
    // The commented-out row keeps its text, kind and layer, but leaves before a code is made.
    if (row.startsWith(W("#/")))
        return record;
    switch (kind) {
    case WaitKind:
        record.CmdText = WaitCode(ReadWaitTime(row));
        break;
    case ExecuteKind: {
        const Execute values = ReadExecuteRow(row);
        record.CmdText = ExecuteCode(values.name, values.thread);
        break;
    }
    case HaltKind:
        record.CmdText = RebuildHaltCode(row);
        break;
    case ZeroStackKind: {
        const int option = ReadZeroStackOption(row);
        // An unknown row must be caught here, since ZeroStackCode turns every option but 1 into
        // the full reset "%ZS".
        record.CmdText = option < 0 ? QString() : ZeroStackCode(option);
        break;
    }
    case AutoKind:
        record.CmdText = AutoCode;
        break;
    default:
        break;
    }
    return record;
}

}  // namespace ThreadTiming
