/*
 * Builds, trims and reads back the per-axis value list of a row. OfferedList writes a comma for
 * each empty place and WithoutTrailingCommas takes off those at the end. ReadAxisValues splits the
 * list into fields, while UpdateListRow puts it behind the command unsplit.
 */
#include "instructions/config/AxisList.h"

#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

QString OfferedList(const QStringList& values, const std::array<bool, 4>& offered, int maxAxis)
{
    QString list;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis) {
        // With maxAxis 3, "5" for X, "7" for Z and the other two not offered, the list is
        // "5,,7,,"; removing up to three commas leaves "5,,7".
        if (!offered[std::size_t(axis)])
            list += QLatin1Char(',');
        else
            list += values.value(axis) + (axis == maxAxis ? QString() : QStringLiteral(","));
    }
    return list;
}

QString WithoutTrailingCommas(QString list, int most)
{
    for (int removed = 0; removed < most && list.endsWith(QLatin1Char(',')); ++removed)
        list.chop(1);
    return list;
}

QStringList ReadAxisValues(const QString& row, int maxAxis)
{
    const std::optional<QString> list = ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")"));
    // Without "(" there are no fields at all, whereas "()" gives one empty field.
    return list ? ConfigSection::AxisFields(*list, maxAxis) : QStringList();
}

QString StoredList(const QString& row)
{
    return ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")")).value_or(QString()).trimmed();
}

void UpdateListRow(ProgramModel& model, qint16 LinNum, qint16 kind, qint16 layer, const QString& command)
{
    const QString row = model.list().text(LinNum);
    const QString code = RowGivesCode(LinNum, row) ? command + StoredList(row) + QStringLiteral("\r\n") : QString();
    StoreOneRow(model, LinNum, kind, layer, code);
}
