/*
 * Builds the loop-rate row and its TM command; on a rebuild the period is taken back out of the
 * row text, so the row alone decides the code.
 */
#include "instructions/config/LoopRate.h"

#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

namespace LoopRate {

// `maxAxis` is the highest axis index, not a count: 0 gives 250, 1 gives 375, and 2 or more gives
// 500.
int MinimumPeriod(int maxAxis)
{
    if (maxAxis <= 0)
        return 250;
    return maxAxis == 1 ? 375 : 500;
}

QString Row(const QString& period)
{
    return QStringLiteral("#Configure Sampling Period of Control Loop - ") + period + QStringLiteral(" [mu]sec.");
}

QString Code(const QString& period)
{
    return QStringLiteral("%TM ") + period + QStringLiteral("\r\n");
}

QString PeriodOf(const QString& row)
{
    return ConfigSection::Between(row, QStringLiteral("- "), QStringLiteral("[")).value_or(QString()).trimmed();
}

}  // namespace LoopRate

void UpdateProgServoLR(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    const QString code = RowGivesCode(LinNum, row) ? LoopRate::Code(LoopRate::PeriodOf(row)) : QString();
    StoreOneRow(model, LinNum, LoopRate::Kind, -1, code);
}
