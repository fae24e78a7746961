/*
 * Reads axis letters out of a statement row and writes chosen ones in axis order, and takes the
 * comment slash off a row and restores it. InForm undoes ReadOpen when given its commented flag.
 */
#include "instructions/motion/AxisChoice.h"

#include "core/text/WordSearch.h"
#include "instructions/motion/MotionText.h"

namespace AxisChoice {

std::array<bool, 4> LettersIn(const QString& row)
{
    std::array<bool, 4> axes{};
    for (int axis = 0; axis < 4; ++axis)
        axes[std::size_t(axis)] = row.contains(MotionText::AxisLetter(axis));
    return axes;
}

QString Letters(const std::array<bool, 4>& axes)
{
    QString letters;
    for (int axis = 0; axis < 4; ++axis)
        if (axes[std::size_t(axis)])
            letters += MotionText::AxisLetter(axis);
    return letters;
}

OpenRow ReadOpen(const QString& row)
{
    if (row.startsWith(QLatin1String("#/")))
        return {u'#' + row.mid(2), true};
    // Only blanks may stand before the tilde; a "~/" after other text does not mark the row as
    // commented out. " ~/X" opens as " ~X".
    const qsizetype tilde = WordSearch::Find(row, QLatin1String("~/"));
    if (tilde >= 0 && row.left(tilde).trimmed().isEmpty())
        return {row.left(tilde + 1) + row.mid(tilde + 2), true};
    return {row, false};
}

QString InForm(const QString& row, bool commented)
{
    if (!commented)
        return row;
    if (row.startsWith(u'#'))
        return QStringLiteral("#/") + row.mid(1);
    const qsizetype tilde = row.indexOf(u'~');
    if (tilde >= 0 && row.left(tilde).trimmed().isEmpty())
        return row.left(tilde + 1) + u'/' + row.mid(tilde + 1);
    return row;
}

}  // namespace AxisChoice
