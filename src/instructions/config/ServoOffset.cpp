/*
 * Builds the servo offset statement in two steps: List makes one comma-separated text from the
 * axis values, then Row and Code wrap that text unchanged. The rebuild hands the row to
 * UpdateListRow with the same %OF prefix.
 */
#include "instructions/config/ServoOffset.h"

#include "instructions/config/AxisList.h"

namespace ServoOffset {

QString List(const QStringList& values, const std::array<bool, 4>& offered, int maxAxis)
{
    return WithoutTrailingCommas(OfferedList(values, offered, maxAxis), maxAxis);
}

QString Row(const QString& list)
{
    return QStringLiteral("#Set Bias Voltage in Motor Command Output( ") + list + QStringLiteral(").");
}

QString Code(const QString& list)
{
    return QStringLiteral("%OF ") + list + QStringLiteral("\r\n");
}

}  // namespace ServoOffset

void UpdateProgServoOF(ProgramModel& model, qint16 LinNum)
{
    UpdateListRow(model, LinNum, ServoOffset::Kind, -1, QStringLiteral("%OF "));
}
