/*
 * Writes the engage and disengage rows of an electronic CAM, reads them back, and makes the
 * one-line commands, the exit included. Row takes its list of counts from ValueList; ReadRow and
 * Code both find that list again through valueListOf. ReadRow divides the counts back into units,
 * whereas Code copies the list as it stands and needs no scales.
 */
#include "instructions/motion/CamSwitch.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/MotionText.h"

#include <QStringList>

using W = QLatin1String;

namespace CamSwitch {

namespace {

// The text between the first "(" after the row's first ")" and the next ")".
QString valueListOf(const QString& row)
{
    // The first ")" is the one in "Slave(s)", so the next "(" after it opens the values. In
    // "Slave(s)XW (600,,,-500) to Master Y." the result is "600,,,-500".
    const qsizetype first = row.indexOf(u')');
    if (first < 0)
        return QString();
    const qsizetype open = row.indexOf(u'(', first);
    if (open < 0)
        return QString();
    qsizetype close = row.indexOf(u')', open);
    if (close < 0)
        close = row.size();
    return row.mid(open + 1, close - open - 1).trimmed();
}

}  // namespace

QString ExitCode(const QString& row)
{
    return row.startsWith(W("#/")) ? QString() : W("%EB0") + MotionText::CRLF;
}

QString ValueList(const Positions& positions, const std::array<float, 4>& scales)
{
    int highest = -1;
    for (int axis = 0; axis < 4; ++axis)
        if (positions.slaves.contains(MotionText::AxisLetter(axis)))
            highest = axis;
    QStringList fields;
    // The qMax makes the loop run at least once, so without slaves the list is one empty field.
    for (int axis = 0; axis <= qMax(0, highest); ++axis) {
        const QString& typed = positions.typed[std::size_t(axis)];
        const bool slave = positions.slaves.contains(MotionText::AxisLetter(axis));
        // Slaves "XW" with 6 and -5 typed, at 100 counts per unit, give "600,,,-500". A value
        // typed for an axis that is no slave is left out, but its comma stays.
        fields.append(slave && !typed.isEmpty()
                          ? Basic::DoubleText(Basic::Val(typed) * double(scales[std::size_t(axis)]))
                          : QString());
    }
    return fields.join(u',');
}

QString Row(Switch which, const Positions& positions, const std::array<float, 4>& scales)
{
    const bool engage = which == Switch::Engage;
    // Engage has a blank before the parenthesis and disengage has none; ReadRow copes with both
    // because it stops at the first character that is no axis letter.
    return (engage ? W("#Electronic CAM - Engage Slave(s)") : W("#Electronic CAM - Disengage Slave(s)"))
        + positions.slaves + (engage ? W(" (") : W("(")) + ValueList(positions, scales) + W(") to Master ")
        + positions.master + u'.';
}

Positions ReadRow(const QString& text, const std::array<float, 4>& scales)
{
    const QString row = AxisChoice::ReadOpen(text).row;
    Positions positions;
    const qsizetype slaves = WordSearch::Find(row, W("Slave(s)"));
    // The 8 is the length of "Slave(s)", and the 10 used for the master is the length of "to
    // Master ".
    if (slaves >= 0)
        for (qsizetype i = slaves + 8; i < row.size() && MotionText::AxisOfLetter(row.mid(i, 1)) >= 0; ++i)
            positions.slaves += row.at(i);
    const qsizetype master = WordSearch::Find(row, W("to Master "));
    if (master >= 0 && MotionText::AxisOfLetter(row.mid(master + 10, 1)) >= 0)
        positions.master = row.mid(master + 10, 1);
    const QStringList fields = valueListOf(row).split(u',');
    for (int axis = 0; axis < 4 && axis < fields.size(); ++axis) {
        const QString field = fields.at(axis).trimmed();
        // An empty field leaves the typed text empty, so a position not given does not come back
        // as 0.
        if (field.isEmpty())
            continue;
        const double scale = double(scales[std::size_t(axis)]);
        positions.typed[std::size_t(axis)] = Basic::DoubleText(scale == 0 ? 0 : Basic::Val(field) / scale);
    }
    return positions;
}

QString Code(Switch which, const QString& row)
{
    if (row.startsWith(W("#/")))
        return QString();
    return (which == Switch::Engage ? W("%EG") : W("%EQ")) + valueListOf(row) + MotionText::CRLF;
}

}  // namespace CamSwitch
