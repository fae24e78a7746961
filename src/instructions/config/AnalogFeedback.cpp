/*
 * Builds the row of an analog feedback statement and turns a row back into controller code. The
 * row format and the reading of its letters are left to AxisChoiceRow; the updater takes the
 * letters from the listed row, passes them to Code and stores the result under the row's layer.
 */
#include "instructions/config/AnalogFeedback.h"

#include "instructions/config/AxisChoiceRow.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

#include <QStringList>

namespace AnalogFeedback {

QString Row(const QString& letters, bool configuration)
{
    return AxisChoiceRow::Row(Begins, letters, configuration);
}

QString Code(const QString& letters)
{
    QStringList fields;
    // The order of this string is the field order: letters "XZ" give "%AF 1,0,1,0".
    for (QChar letter : QStringLiteral("XYZW"))
        fields << (letters.contains(letter) ? QStringLiteral("1") : QStringLiteral("0"));
    return QLatin1String("%AF ") + fields.join(u',') + QLatin1String("\r\n");
}

}  // namespace AnalogFeedback

void UpdateProgCfgAF(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    const QString code =
        RowGivesCode(LinNum, row) ? AnalogFeedback::Code(AxisChoiceRow::LettersIn(row)) : QString();
    StoreOneRow(model, LinNum, AnalogFeedback::Kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}
