/*
 * Builds and reads the one-line dual-loop statement, whose bracketed list holds one field per
 * axis. Row and Code take the list from the same AxisFlags::List call, so both show the same
 * flags, and UpdateProgServoDV hands the rebuild to UpdateListRow.
 */
#include "instructions/config/DualLoop.h"

#include "instructions/config/AxisList.h"

#include <QStringList>

namespace DualLoop {

QString Row(const AxisFlags::Ticked& ticked, int maxAxis)
{
    return QStringLiteral("#Configure Dual Loop(") + AxisFlags::List(ticked, maxAxis) + QStringLiteral(").");
}

QString Code(const AxisFlags::Ticked& ticked, int maxAxis)
{
    return QStringLiteral("%DV ") + AxisFlags::List(ticked, maxAxis) + QStringLiteral("\r\n");
}

AxisFlags::Ticked ReadRow(const QString& row)
{
    AxisFlags::Ticked ticked{};
    const QStringList fields = StoredList(row).split(QLatin1Char(','));
    // Axes beyond the end of a short list stay off, and fields past the fourth are ignored.
    for (int axis = 0; axis < 4 && axis < fields.size(); ++axis)
        ticked[std::size_t(axis)] = fields.at(axis).trimmed() == QLatin1String("1");
    return ticked;
}

}  // namespace DualLoop

void UpdateProgServoDV(ProgramModel& model, qint16 LinNum)
{
    UpdateListRow(model, LinNum, DualLoop::Kind, -1, QStringLiteral("%DV "));
}
