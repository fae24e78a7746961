/*
 * Handles a row with two bracketed gain groups, velocity first and acceleration second. Group cuts
 * out one group by its opening text; the readers split it into axis fields for the dialog, while
 * UpdateProgServoFF passes it whole to Code, giving an FV and an FA line.
 */
#include "instructions/config/Feedforward.h"

#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

namespace Feedforward {

namespace {

// It starts with the velocity group's closing bracket, so it can match only where a second group
// follows.
const QString AccelerationOpen = QStringLiteral(") (");

QString Group(const QString& row, const QString& open)
{
    return ConfigSection::Between(row, open, QStringLiteral(")")).value_or(QString());
}

QStringList Fields(const QString& row, const QString& open, int maxAxis)
{
    // A row without the opening text gives an empty list, not a list made from an empty group.
    if (!row.contains(open))
        return {};
    return ConfigSection::AxisFields(Group(row, open), maxAxis);
}

}  // namespace

QString Row(const QString& velocity, const QString& acceleration)
{
    return QStringLiteral("#Set Velocity & Acceleration Feedforward Gains (") + velocity + QStringLiteral(") (") +
           acceleration + QStringLiteral(").");
}

QString Code(const QString& velocity, const QString& acceleration)
{
    return QStringLiteral("%FV ") + velocity + QStringLiteral("\r\nFA ") + acceleration + QStringLiteral("\r\n");
}

QStringList ReadVelocity(const QString& row, int maxAxis)
{
    return Fields(row, QStringLiteral("("), maxAxis);
}

QStringList ReadAcceleration(const QString& row, int maxAxis)
{
    return Fields(row, AccelerationOpen, maxAxis);
}

}  // namespace Feedforward

void UpdateProgServoFF(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    // For "(10,20) (5,6)" the command lines are "FV 10,20" and "FA 5,6".
    const QString code = RowGivesCode(LinNum, row)
                             ? Feedforward::Code(Feedforward::Group(row, QStringLiteral("(")).trimmed(),
                                                 Feedforward::Group(row, Feedforward::AccelerationOpen).trimmed())
                             : QString();
    StoreOneRow(model, LinNum, Feedforward::Kind, -1, code);
}
