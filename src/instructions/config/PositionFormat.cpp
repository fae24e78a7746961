/*
 * Writes the position format as a row and as a PF command, and splits a row into the dialog's
 * fields. The rebuild does not use that split: it copies the whole bracket text, so "(-8.4)"
 * becomes "%PF -8.4" with its sign intact.
 */
#include "instructions/config/PositionFormat.h"

#include "core/text/Strings.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

namespace PositionFormat {

namespace {
QString Digits(const QString& integer, const QString& fraction, bool hexadecimal)
{
    return (hexadecimal ? QStringLiteral("-") : QString()) + integer + u'.' + fraction;
}
}  // namespace

QString Row(const QString& integer, const QString& fraction, bool hexadecimal)
{
    return QStringLiteral("#Configure Position Format (") + Digits(integer, fraction, hexadecimal)
        + QStringLiteral(").");
}

QString Code(const QString& integer, const QString& fraction, bool hexadecimal)
{
    return QStringLiteral("%PF ") + Digits(integer, fraction, hexadecimal) + QStringLiteral("\r\n");
}

Format ReadRow(const QString& row)
{
    Format format;
    const qsizetype open = row.indexOf(u'(');
    if (open >= 0) {
        const qsizetype dot = row.indexOf(u'.', open + 1);
        if (dot >= 0) {
            // The "-" of a hexadecimal format stays in the integer text: "(-8.4)" gives "-8" and
            // "4". If the ")" is missing, the fraction takes the rest of the row.
            format.integer = Basic::Trim(row.mid(open + 1, dot - open - 1));
            const qsizetype close = row.indexOf(u')', dot + 1);
            format.fraction = Basic::Trim(row.mid(dot + 1, close < 0 ? -1 : close - dot - 1));
        } else {
            format.integer = Basic::Trim(row.mid(open + 1));
        }
    }
    // The whole row is searched, so the fixed words in Row must stay free of "-".
    format.hexadecimal = row.contains(u'-');
    return format;
}

}  // namespace PositionFormat

void UpdateProgCfgPF(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    if (RowGivesCode(LinNum, row)) {
        const std::optional<QString> digits = ConfigSection::Between(row, QStringLiteral("("), QStringLiteral(")"));
        code = QStringLiteral("%PF ") + Basic::Trim(digits.value_or(QString())) + QStringLiteral("\r\n");
    }
    StoreOneRow(model, LinNum, PositionFormat::Kind, -1, code);
}
