/*
 * Writes the title and segment rows of a contour-mode statement, reads a segment row back, and
 * makes the code from the rows. Reading and coding share intervalText and dtOf, so both accept the
 * same time intervals, the powers of two from 2 to 256 ms. CodeText goes through the rows in
 * order, because it writes an interval just where it differs from the row before.
 */
#include "instructions/motion/ContourMove.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/TextWriter.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"
#include "program/files/AxisValues.h"

#include <QStringBuilder>
#include <array>
#include <cmath>
#include <optional>

using MotionText::CRLF;
using W = QLatin1String;

namespace ContourMove {

// The order matters: ReadSegmentRow takes entry n - 1 for an interval of 2 to the power n, so the
// 32 ms entry, n = 5, must stay at index 4.
const QStringList& Intervals()
{
    static const QStringList entries = {QStringLiteral("2 ms"),  QStringLiteral("4 ms"),   QStringLiteral("8 ms"),
                                        QStringLiteral("16 ms"), QStringLiteral("32ms"),   QStringLiteral("64 ms"),
                                        QStringLiteral("128 ms"), QStringLiteral("256 ms")};
    return entries;
}

QString TitleRow(const QString& axes, const QString& interval)
{
    return W("#Contour Mode ") + axes + W(", Increment Displacement With Time Interval ") + interval + u'.';
}

QString SegmentRow(const Segment& segment)
{
    QStringList parts;
    for (const AxisPart& part : segment.parts)
        parts.append(W("Axis ") + part.letter + u' ' + part.displacement + u' ' + part.unit);
    return W("   ~ ") + parts.join(W(", ")) + W(", time interval ") + segment.interval + u'.';
}

namespace {

// The interval number of a row: the text after "interval" up to "ms".
std::optional<QStringView> intervalText(QStringView row)
{
    return MotionText::Between(row, u"interval", u"ms");
}

// n of "DT n" for an interval of 2 to the power n ms, n from 1 to 8.
std::optional<int> dtOf(double interval)
{
    for (int n = 1; n <= 8; ++n)
        if (interval == std::ldexp(1.0, n))
            return n;
    return std::nullopt;
}

}  // namespace

// Takes the parts one after another, each search starting behind the comma that ended the last
// part. The interval entry is looked up by number, so a row with "32 ms" still gives the list's
// "32ms".
Segment ReadSegmentRow(const QString& Temp, int maxParts)
{
    Segment segment;
    qsizetype from = 0;
    for (int k = 0; k < maxParts; ++k) {
        const qsizetype a = WordSearch::Find(Temp, W("Axis "), from);
        if (a < 0)
            break;
        // "Axis " takes five characters, then come the letter and a blank, so the value starts at
        // a + 7. In "Axis X 100 count," it runs to the next blank, and the unit from there to the
        // comma.
        const qsizetype valueStart = a + 7;
        qsizetype blank = Temp.indexOf(u' ', valueStart);
        qsizetype comma = Temp.indexOf(u',', valueStart);
        if (comma < 0)
            comma = Temp.size();
        // A blank behind the comma belongs to the next part; the value then fills the whole piece
        // and the unit is empty.
        if (blank < 0 || blank > comma)
            blank = comma;
        segment.parts.push_back({Temp.mid(a + 5, 1), Temp.mid(valueStart, blank - valueStart).trimmed(),
                                 Temp.mid(blank, comma - blank).trimmed()});
        from = comma + 1;
    }
    const double interval = Basic::Val(intervalText(Temp).value_or(QStringView()));
    const std::optional<int> n = dtOf(interval);
    segment.interval = n ? Intervals().at(*n - 1) : QString();
    return segment;
}

QString CodeText(const QStringList& rows, const AxisSetupTable& setup, int maxAxisIndex)
{
    if (rows.isEmpty())
        return QString();
    const QStringView axes = MotionText::Between(rows.first(), u"Mode", u",").value_or(QStringView());
    // One buffer for the whole statement, sized for a few lines a row.
    QString text;
    {
        // The writer has a block of its own, so it is gone before the text is returned.
        TextWriter code(text, rows.size() * 48);
        code += W("%CM ");
        code += axes;
        code += CRLF;
        // The letters of the axes and their entries, once for all of the rows.
        const int lastAxis = qBound(0, maxAxisIndex, 3);
        std::array<QString, 4> letters;
        std::array<QString, 4> entries;
        for (int axis = 0; axis <= lastAxis; ++axis) {
            letters[std::size_t(axis)] = MotionText::AxisLetter(axis);
            entries[std::size_t(axis)] = W("Axis ") + letters[std::size_t(axis)];
        }
        const QString separator = QStringLiteral(", ");
        std::optional<double> previous;
        AxisValues values(setup);
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QString& row = rows.at(i);
            code += u'\\';
            const double interval = Basic::Val(intervalText(row).value_or(QStringView()));
            // The first segment has no predecessor and counts as changed. An interval outside the
            // list writes no DT but is still remembered: 4, 5, 4 ms gives "DT 2", nothing, then
            // "DT 2" again.
            if (!previous || *previous != interval)
                if (const std::optional<int> n = dtOf(interval)) {
                    code += W("DT ") % QString::number(*n) % CRLF;
                }
            previous = interval;
            // Starts empty for each row, so that a value parsed from an earlier row is not written
            // again for an axis this row does not name.
            std::array<bool, 4> present{};
            for (int axis = 0; axis <= lastAxis; ++axis) {
                if (!WordSearch::Holds(row, entries[std::size_t(axis)]))
                    continue;
                values.parseAxisValues(row, letters[std::size_t(axis)]);
                present[std::size_t(axis)] = true;
            }
            code += W("CD ");
            AxisMoveText::AppendPresentAxes(code, present, separator, [&](int axis) {
                const std::size_t a = std::size_t(axis);
                // The displacement is in user units and is scaled here: 1.5 with a scale of 2000
                // gives 3000.
                code += Basic::NumberPiece::Double(values.ParsedAxisValue[a] * double(setup.CntlrScale[a])).view();
            });
            code += W("; WC") % CRLF;
        }
        // Written after the last segment, and also when the statement has a title and no segments.
        code += W("DT0; CD0") % CRLF;
    }
    return text;
}

}  // namespace ContourMove
