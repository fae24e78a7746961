/*
 * Writes the motor-off row and its OE command from the ticked axes, and reads the ticks back from
 * the axis letters in a row. The rebuild does not go through that reading: it passes the row and
 * the command word to UpdateListRow.
 */
#include "instructions/config/MotorOffOnError.h"

#include "instructions/config/AxisList.h"
#include "instructions/config/ConfigSection.h"

#include <QStringList>

namespace MotorOffOnError {

QString Row(const AxisFlags::Ticked& ticked, int maxAxis)
{
    QStringList axes;
    // `maxAxis` is the highest axis index; the second bound keeps the loop to the four axes
    // ReadRow knows.
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        if (ticked[std::size_t(axis)])
            axes << QStringLiteral("Axis ") + ConfigSection::AxisLetter(axis);
    return QStringLiteral("#Shut Motor Off upon Error ") + axes.join(QStringLiteral(", ")) + QStringLiteral(": (") +
           AxisFlags::List(ticked, maxAxis) + QStringLiteral(").");
}

QString Code(const AxisFlags::Ticked& ticked, int maxAxis)
{
    return QStringLiteral("%OE ") + AxisFlags::List(ticked, maxAxis) + QStringLiteral("\r\n");
}

AxisFlags::Ticked ReadRow(const QString& row)
{
    AxisFlags::Ticked ticked{};
    for (int axis = 0; axis < 4; ++axis)
        ticked[std::size_t(axis)] = row.contains(ConfigSection::AxisLetter(axis));
    return ticked;
}

}  // namespace MotorOffOnError

void UpdateProgLmtOE(ProgramModel& model, qint16 LinNum)
{
    UpdateListRow(model, LinNum, MotorOffOnError::Kind, -1, QStringLiteral("%OE "));
}
