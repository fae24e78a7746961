/*
 * Rebuilds the records of the electronic CAM statements from the program list. Exit, engage and
 * disengage are one-row statements and go through StoreOneRow with their code maker from
 * CamSwitch. The definition can span two rows, so its updater gathers the rows itself and also
 * renews the shared master and slaves.
 */
#include "instructions/motion/CamUpdaters.h"

#include "core/text/WordSearch.h"
#include "instructions/motion/CamDefinition.h"
#include "instructions/motion/CamState.h"
#include "instructions/motion/CamSwitch.h"
#include "instructions/motion/MotionStatementUpdaters.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

void UpdateProgMotCAM(ProgramModel& model, qint16 LinNum)
{
    StoreOneRow(model, LinNum, CamSwitch::Kind, &CamSwitch::ExitCode);
}

void UpdateProgMotCAM2(ProgramModel& model, qint16 LinNum)
{
    StoreOneRow(model, LinNum, CamSwitch::Kind,
                [](const QString& row) { return CamSwitch::Code(CamSwitch::Switch::Engage, row); });
}

void UpdateProgMotCAM3(ProgramModel& model, qint16 LinNum)
{
    StoreOneRow(model, LinNum, CamSwitch::Kind,
                [](const QString& row) { return CamSwitch::Code(CamSwitch::Switch::Disengage, row); });
}

void UpdateProgMotCAM1(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const ProgramList& list = model.list();
    const QString title = list.text(LinNum);
    // The comment mark is dropped so that "#/Define" is compared as "#Define"; a commented-out
    // one-row definition must not take the following rows with it.
    const QString open = u'#' + title.mid(title.startsWith(QLatin1String("#/")) ? 2 : 1);
    // The title of the two-row form takes its detail row with it.
    const QStringList rows = WordSearch::Holds(open, QLatin1String("#Define Electronic CAM:"))
        ? QStringList{title}
        : ReadStatementRows(list, LinNum).texts;
    ProgStatement record;
    record.InstType = CamDefinition::Kind;
    record.NumLines = 1;
    record.Layer = s.CurLayer;
    record.StmtText = rows.join(QString());
    record.CmdText = CamDefinition::Code(rows);
    // A commented-out definition has no code and must leave the shared CAM state as it is.
    // Otherwise the typed net changes are cleared, as they may belong to another definition.
    if (!record.CmdText.isEmpty()) {
        ElectronicCamState& cam = Cam();
        cam.CamSlaveChange = {};
        cam.CamSlaveAxes = CamDefinition::SlavesOf(record.StmtText);
        cam.CamMasterAxis = CamDefinition::MasterOf(record.StmtText);
    }
    // A two-row definition at row 5 ends at row 6, and the current line is left there, on the
    // statement's last row.
    const int last = LinNum + int(rows.size()) - 1;
    s.CurLinNum = qint16(last);
    StoreStatement(s, record, LinNum, last);
}
