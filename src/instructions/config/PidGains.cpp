/*
 * Formats the gains of the servo axes as one row with three bracket groups and as KP, KI and KD
 * commands. On a rebuild Groups splits the row again, the lists are trimmed and Code writes them
 * out as they stand, so gain texts are not converted to numbers on the way.
 */
#include "instructions/config/PidGains.h"

#include "instructions/config/AxisList.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

namespace PidGains {

QString List(const QStringList& values, const std::array<bool, 4>& included, int maxAxis)
{
    QString list;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        list += (included[std::size_t(axis)] ? values.value(axis) : QString()) + QLatin1Char(',');
    // For a single axis `maxAxis` is 0, which would ask for no comma to be removed; passing 1
    // turns "5," into "5".
    return WithoutTrailingCommas(list, maxAxis == 0 && included[0] ? 1 : maxAxis);
}

QString Row(const QString& letters, const Lists& lists, bool configuration)
{
    return QStringLiteral("#Set PID Gains, Axis - ") + letters + QStringLiteral(" (") + lists[KP] +
           QStringLiteral(") (") + lists[KI] + QStringLiteral(") (") + lists[KD] +
           (configuration ? QStringLiteral(") Configuration.") : QStringLiteral(")."));
}

QString Code(const Lists& lists)
{
    return QStringLiteral("%KP ") + lists[KP] + QStringLiteral("\r\nKI ") + lists[KI] + QStringLiteral("\r\nKD ") +
           lists[KD] + QStringLiteral("\r\n");
}

Lists Groups(const QString& row)
{
    const QString close = QStringLiteral(")");
    Lists groups;
    groups[KP] = ConfigSection::Between(row, QStringLiteral("("), close).value_or(QString());
    const qsizetype ki = row.indexOf(QStringLiteral(") ("));
    if (ki < 0)
        return groups;
    groups[KI] = ConfigSection::Between(row, QStringLiteral(") ("), close).value_or(QString());
    // In "(5,6) (1,2) (30,40)" `ki` is at the first ") (". Adding its 3 characters skips the ")"
    // of KP, so `kiEnd` is the ")" after "1,2", and the next " (" opens "30,40".
    const qsizetype kiEnd = row.indexOf(close, ki + 3);
    if (kiEnd >= 0)
        groups[KD] = ConfigSection::Between(row, QStringLiteral(" ("), close, int(kiEnd)).value_or(QString());
    return groups;
}

}  // namespace PidGains

void UpdateProgServoPID(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    if (RowGivesCode(LinNum, row)) {
        PidGains::Lists lists = PidGains::Groups(row);
        for (QString& list : lists)
            list = list.trimmed();
        code = PidGains::Code(lists);
    }
    StoreOneRow(model, LinNum, PidGains::Kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}
