/*
 * Turns per-axis distances into a statement row, takes such a row apart again and makes its
 * position command. The row text is the only store: RowCode goes through ReadRow to Code, so a
 * command depends on nothing but the row, the axis limit and the scales. The unit travels in the
 * row only; Code multiplies by the scale whatever the unit says.
 */
#include "instructions/motion/IncrementalPosition.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

namespace IncrementalPosition {

QString Row(const Axes& axes, int maxAxisIndex)
{
    QString row = QStringLiteral("#Incremental Position");
    for (int axis = 0; axis <= qBound(0, maxAxisIndex, 3); ++axis) {
        const Axis& a = axes[std::size_t(axis)];
        if (a.ticked)
            row += QLatin1String(", ") + MotionText::AxisLetter(axis) + u'(' + a.distance + u' ' + a.unit + u')';
    }
    return row + u'.';
}

Axes ReadRow(const QString& text, int maxAxisIndex)
{
    const QString row = AxisChoice::ReadOpen(text).row;
    Axes axes;
    qsizetype from = WordSearch::Find(row, QLatin1String(", "));
    // The counter counts entries, not axis numbers, so an entry whose letter is unknown uses up a
    // turn too.
    for (int group = 0; from >= 0 && group <= qBound(0, maxAxisIndex, 3); ++group) {
        const qsizetype start = from + 2;
        const qsizetype open = row.indexOf(u'(', start);
        if (open < 0)
            break;
        qsizetype close = row.indexOf(u')', open);
        if (close < 0)
            close = row.size();
        const QString inside = row.mid(open + 1, close - open - 1);
        // The last blank parts distance from unit: "1.5 in" gives "1.5" and "in". Without a blank
        // the whole text is the distance.
        const qsizetype blank = inside.lastIndexOf(u' ');
        const int axis = MotionText::AxisOfLetter(row.mid(start, open - start).trimmed());
        if (axis >= 0) {
            Axis& a = axes[std::size_t(axis)];
            a.ticked = true;
            a.distance = (blank < 0 ? inside : inside.left(blank)).trimmed();
            a.unit = blank < 0 ? QString() : inside.mid(blank + 1);
        }
        // Searching on from the closing bracket keeps a ", " inside the brackets from starting a
        // new entry.
        from = WordSearch::Find(row, QLatin1String(", "), close);
    }
    return axes;
}

QString Code(const Axes& axes, int maxAxisIndex, const std::array<float, 4>& scales)
{
    std::array<QString, 4> fields;
    for (int axis = 0; axis <= qBound(0, maxAxisIndex, 3); ++axis) {
        const Axis& a = axes[std::size_t(axis)];
        if (a.ticked)
            fields[std::size_t(axis)] = Basic::DoubleText(Basic::Val(a.distance) * double(scales[std::size_t(axis)]));
    }
    return QLatin1String("%IP ") + AxisMoveText::AxisList(fields, QStringLiteral(",")) + MotionText::CRLF;
}

QString RowCode(const QString& row, int maxAxisIndex, const std::array<float, 4>& scales)
{
    if (row.startsWith(QLatin1String("#/")))
        return QString();
    return Code(ReadRow(row, maxAxisIndex), maxAxisIndex, scales);
}

}  // namespace IncrementalPosition
