#include "instructions/config/VoltageLimit.h"

#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

namespace VoltageLimit {

namespace {

QString AxisRun(int maxAxis)
{
    return QStringLiteral("Axis ") + ConfigSection::AxisLetters(maxAxis, QStringLiteral(", Axis "));
}

void Update(ProgramModel& model, qint16 LinNum, qint16 kind, const QString& command)
{
    const QString row = model.list().text(LinNum);
    const QString code = RowGivesCode(LinNum, row) ? command + StoredList(row) + QStringLiteral("\r\n") : QString();
    StoreOneRow(model, LinNum, kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}

}  // namespace

QString ValueList(const QStringList& values, int maxAxis)
{
    QString list = values.mid(0, maxAxis + 1).join(QLatin1Char(','));
    for (int removed = 0; removed < maxAxis && list.endsWith(QLatin1Char(',')); ++removed)
        list.chop(1);
    return list;
}

QStringList ReadValues(const QString& row, int maxAxis)
{
    const std::optional<QString> list = ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")"));
    return list ? ConfigSection::AxisFields(*list, maxAxis) : QStringList();
}

QString StoredList(const QString& row)
{
    return ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")")).value_or(QString()).trimmed();
}

QString IntegratorRow(const QString& list, int maxAxis, bool configuration)
{
    return QStringLiteral("#Set Voltage Limit For Integrator Output ") + AxisRun(maxAxis) + QStringLiteral(": (") +
           list + (configuration ? QStringLiteral(") Configuration.") : QStringLiteral(")."));
}

QString TorqueRow(const QString& list, int maxAxis, bool configuration)
{
    if (configuration)
        return QStringLiteral("#Set Voltage Limit on Motor Command Output, ") + AxisRun(maxAxis) +
               QStringLiteral(" (") + list + QStringLiteral(") volt Configuration.");
    return QStringLiteral("#Set Voltage Limit on Motor Command Output ") + AxisRun(maxAxis) + QStringLiteral(": (") +
           list + QStringLiteral(") volt.");
}

QString IntegratorCode(const QString& list)
{
    return QStringLiteral("%IL ") + list + QStringLiteral("\r\n");
}

QString TorqueCode(const QString& list)
{
    return QStringLiteral("%TL ") + list + QStringLiteral("\r\n");
}

}  // namespace VoltageLimit

void UpdateProgLmtIL(ProgramModel& model, qint16 LinNum)
{
    VoltageLimit::Update(model, LinNum, VoltageLimit::IntegratorKind, QStringLiteral("%IL "));
}

void UpdateProgLmtTL(ProgramModel& model, qint16 LinNum)
{
    VoltageLimit::Update(model, LinNum, VoltageLimit::TorqueKind, QStringLiteral("%TL "));
}
