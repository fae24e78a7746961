/*
 * Writes the dedicated input levels as a list of 1 and -1 in a row and reads them back. ReadRow
 * turns the list into levels, while the updater copies the text between the parentheses into the
 * code without parsing it. A row without such a list is stored with an empty code.
 */
#include "instructions/config/DedicatedInputs.h"

#include "core/text/WordSearch.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

#include <QStringList>

using W = QLatin1String;

namespace DedicatedInputs {

QString Row(const Levels& high, bool configuration)
{
    return (configuration ? W("#Configure Dedicated Inputs (") : W("#Dedicated Inputs (")) + Fields(high) + W(").");
}

QString Code(const QString& fields)
{
    return W("%CN") + fields + W("\r\n");
}

QString Fields(const Levels& high)
{
    QStringList fields;
    for (bool level : high)
        fields << (level ? QStringLiteral("1") : QStringLiteral("-1"));
    return fields.join(u',');
}

std::optional<QString> RowFields(const QString& row)
{
    const qsizetype open = row.indexOf(u'(');
    const qsizetype close = row.indexOf(u')');
    // "()" passes this test and gives an empty string, which differs from nothing: the updater
    // still writes a command for it.
    if (open < 0 || close <= open)
        return std::nullopt;
    return row.mid(open + 1, close - open - 1);
}

Levels ReadRow(const QString& row)
{
    Levels high{};
    const std::optional<QString> fields = RowFields(row);
    if (!fields)
        return high;
    const QStringList parts = fields->split(u',');
    // Only a minus sign marks a low level, so "1,-1" reads as high, low. Levels without a field
    // stay low, and surplus fields are ignored.
    for (std::size_t i = 0; i < high.size() && i < std::size_t(parts.size()); ++i)
        high[i] = !parts.at(qsizetype(i)).contains(u'-');
    return high;
}

bool InConfiguration(const QString& row)
{
    // The shorter "Configu" is needed because these rows say "#Configure", which the
    // "Configuration" test of ConfigSection::LayerOf would miss.
    return WordSearch::Holds(row, W("Configu"));
}

}  // namespace DedicatedInputs

void UpdateProgIOSW(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    if (RowGivesCode(LinNum, row))
        if (const std::optional<QString> fields = DedicatedInputs::RowFields(row))
            code = DedicatedInputs::Code(*fields);
    StoreOneRow(model, LinNum, DedicatedInputs::Kind,
                DedicatedInputs::InConfiguration(row) ? qint16(-1) : model.state().CurLayer, code);
}
