/*
 * Reopens stored electronic CAM rows in their dialogs. Each loader hands ReopenDialog a callback
 * that sets the commented mark and then the row's content. The two position dialogs share one
 * template, while the definition loader must first find the partner row in the program list and
 * record the row form in Cam().
 */
#include "instructions/motion/dialogs/CamLoaders.h"

#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/CamDefinition.h"
#include "instructions/motion/CamState.h"
#include "instructions/motion/CamSwitch.h"
#include "instructions/motion/dialogs/frmProgMotCAM.h"
#include "instructions/motion/dialogs/frmProgMotCAM1.h"
#include "instructions/motion/dialogs/frmProgMotCAM2.h"
#include "instructions/motion/dialogs/frmProgMotCAM3.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"
#include "setup/AxisSetup.h"

namespace {

template <class Dialog>
void reopenSwitch(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<Dialog>(model, [&](Dialog& dialog) {
        dialog.setCommented(AxisChoice::ReadOpen(Temp).commented);
        dialog.setPositions(CamSwitch::ReadRow(Temp, AxisSetup().CntlrScale));
    });
}

}  // namespace

void LoadProgMotCAM(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgMotCAM>(model, [&](frmProgMotCAM& dialog) {
        dialog.setCommented(AxisChoice::ReadOpen(Temp).commented);
        dialog.chooseExit();
    });
}

void LoadProgMotCAM2(ProgramModel& model, const QString& Temp)
{
    reopenSwitch<frmProgMotCAM2>(model, Temp);
}

void LoadProgMotCAM3(ProgramModel& model, const QString& Temp)
{
    reopenSwitch<frmProgMotCAM3>(model, Temp);
}

void LoadProgMotCAM1(ProgramModel& model, const QString& Temp, qint16 LinNum)
{
    ProgramState& s = model.state();
    const ProgramList& list = model.list();
    const AxisChoice::OpenRow opened = AxisChoice::ReadOpen(Temp);
    QStringList rows = {Temp};
    QString detail = Temp;
    // A row without ", (EM" is taken as a title row: the values come from the continuation row
    // below it, and the selection moves there. With the title at row 7, `detail` is the text of
    // row 8 and SelectedRow becomes 8.
    if (!opened.row.contains(QLatin1String(", (EM"))) {
        // The title of the two-row form: its detail row holds the values.
        if (LinNum + 1 < list.count() && Rows::isContinuation(list.text(LinNum + 1)))
            detail = list.text(LinNum + 1);
        rows.append(detail);
        s.SelectedRow = qint16(LinNum + 1);
    } else if (!opened.row.contains(QLatin1String("#Define Electronic CAM:")) && LinNum > 0) {
        // Here the opened row is the detail row itself, so its title is fetched from the row above
        // and put first; `rows` stays in list order.
        rows.prepend(list.text(LinNum - 1));
    }
    // Two entries mean the two-row form (-1, Basic's True); a single entry means title and values
    // share one row.
    Cam().CamDefTwoRow = rows.size() == 2 ? -1 : 0;
    const CamDefinition::Scales scales{AxisSetup().SetupScale, AxisSetup().CntlrScale, 3};
    ReopenDialog<frmProgMotCAM1>(model, [&](frmProgMotCAM1& dialog) {
        dialog.setCommented(opened.commented);
        dialog.setDefinition(CamDefinition::ReadRows(detail, scales), rows);
    });
}
