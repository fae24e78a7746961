/*
 * Builds the list rows and the controller commands of the two voltage limits from one shared value
 * list, and rebuilds a row's stored code. ValueList makes the text that the row and code builders
 * both take, so the two agree.
 */
#include "instructions/config/VoltageLimit.h"

#include "instructions/config/ConfigSection.h"
#include "instructions/config/AxisList.h"
#include "program/model/ProgramModel.h"

namespace VoltageLimit {

namespace {

QString AxisRun(int maxAxis)
{
    return QStringLiteral("Axis ") + ConfigSection::AxisLetters(maxAxis, QStringLiteral(", Axis "));
}

}  // namespace

// An empty box between filled ones keeps its comma, since position tells the axis: with maxAxis 3,
// "1.5", "", "2", "" gives "1.5,,2".
QString ValueList(const QStringList& values, int maxAxis)
{
    return WithoutTrailingCommas(values.mid(0, maxAxis + 1).join(QLatin1Char(',')), maxAxis);
}

QString IntegratorRow(const QString& list, int maxAxis, bool configuration)
{
    return QStringLiteral("#Set Voltage Limit For Integrator Output ") + AxisRun(maxAxis) + QStringLiteral(": (") +
           list + (configuration ? QStringLiteral(") Configuration.") : QStringLiteral(")."));
}

// The two forms differ in more than their ending: the configuration form has a comma after
// "Output" and no colon before the list.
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
    const QString row = model.list().text(LinNum);
    // The prefix, blank included, must stay the same as in IntegratorCode, or a rebuilt row would
    // carry another command than a newly written one.
    UpdateListRow(model, LinNum, VoltageLimit::IntegratorKind, ConfigSection::LayerOf(row, model.state().CurLayer),
                  QStringLiteral("%IL "));
}

void UpdateProgLmtTL(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    UpdateListRow(model, LinNum, VoltageLimit::TorqueKind, ConfigSection::LayerOf(row, model.state().CurLayer),
                  QStringLiteral("%TL "));
}
