#include "instructions/config/AxisFlags.h"

#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

#include <QStringList>

namespace AxisFlags {

QString List(const Ticked& ticked, int maxAxis)
{
    QStringList flags;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        flags << (ticked[std::size_t(axis)] ? QStringLiteral("1") : QStringLiteral("0"));
    return flags.join(QLatin1Char(','));
}

QString StoredList(const QString& row)
{
    return ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")")).value_or(QString()).trimmed();
}

void Update(ProgramModel& model, qint16 LinNum, qint16 kind, const QString& command)
{
    const QString row = model.list().text(LinNum);
    const QString code = RowGivesCode(LinNum, row) ? command + StoredList(row) + QStringLiteral("\r\n") : QString();
    StoreOneRow(model, LinNum, kind, -1, code);
}

}  // namespace AxisFlags
