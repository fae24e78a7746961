/*
 * Writes the row that names the axes to arm and rebuilds its code from that text. The updater
 * reads the letters out of the row, so they reach the code in X, Y, Z, W order whatever order the
 * row has.
 */
#include "instructions/config/ArmLatch.h"

#include "instructions/config/AxisChoiceRow.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

namespace ArmLatch {

QString Row(const QString& letters, bool configuration)
{
    return AxisChoiceRow::Row(Begins, letters, configuration);
}

QString Code(const QString& letters)
{
    return QLatin1String("%AL ") + letters + QLatin1String("\r\n");
}

}  // namespace ArmLatch

void UpdateProgCfgAL(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    // StoreOneRow is called either way, with an empty code for a row that gives none.
    const QString code = RowGivesCode(LinNum, row) ? ArmLatch::Code(AxisChoiceRow::LettersIn(row)) : QString();
    StoreOneRow(model, LinNum, ArmLatch::Kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}
