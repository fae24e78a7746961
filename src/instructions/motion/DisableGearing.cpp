/*
 * Writes the row that sets the gear ratio of the chosen axes to 0, reads the axes back from it,
 * and copies its bracketed list into the gear-ratio command.
 */
#include "instructions/motion/DisableGearing.h"

#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

namespace DisableGearing {

// An axis not chosen gets an empty field, which keeps the later zeros in their own axis places.
QString Row(const std::array<bool, 4>& axes)
{
    std::array<QString, 4> fields;
    for (std::size_t axis = 0; axis < 4; ++axis)
        fields[axis] = axes[axis] ? QStringLiteral("0") : QString();
    return QLatin1String("#Disable Electronic Gearing - ") + AxisChoice::Letters(axes) + u'('
        + AxisMoveText::AxisList(fields, QStringLiteral(",")) + QLatin1String(").");
}

std::array<bool, 4> ReadRow(const QString& row)
{
    return AxisChoice::LettersIn(AxisChoice::ReadOpen(row).row);
}

QString Code(const QString& row)
{
    if (row.startsWith(QLatin1String("#/")))
        return QString();
    QString ratios;
    // Without a closing bracket the list runs to the end of the row; without an opening one the
    // command is written with no ratios.
    const qsizetype open = row.indexOf(u'(');
    if (open >= 0) {
        qsizetype close = row.indexOf(u')', open + 1);
        if (close < 0)
            close = row.size();
        ratios = row.mid(open + 1, close - open - 1).trimmed();
    }
    return QLatin1String("\\GR ") + ratios + MotionText::CRLF;
}

}  // namespace DisableGearing
