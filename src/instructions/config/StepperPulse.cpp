/*
 * Writes a pulse code into a program row and into the fourth field of CN, and on a rebuild reads
 * it back from the row to make the same command. A row that gives no code is still stored, with
 * empty code.
 */
#include "instructions/config/StepperPulse.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

using W = QLatin1String;

namespace StepperPulse {

QString Row(const QString& pulseCode)
{
    return W("#Configure Switches ") + pulseCode + u'.';
}

QString Code(const QString& pulseCode)
{
    return W("%CN ,,,") + pulseCode + W("\r\n");
}

std::optional<QString> ReadRow(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("ches"));
    if (at < 0)
        return std::nullopt;
    // "ches" and the blank after it take five characters, so "#Configure Switches 2." gives "2".
    const qsizetype start = at + 5;
    const qsizetype end = row.indexOf(u'.', start);
    return Basic::Trim(row.mid(start, end < 0 ? -1 : end - start));
}

}  // namespace StepperPulse

void UpdateProgCfgCN(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    if (RowGivesCode(LinNum, row))
        if (const std::optional<QString> pulse = StepperPulse::ReadRow(row))
            code = StepperPulse::Code(*pulse);
    StoreOneRow(model, LinNum, StepperPulse::Kind, -1, code);
}
