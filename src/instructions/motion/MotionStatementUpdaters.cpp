/*
 * Rebuilds the stored program record of a motion statement from its listing rows. For a one-row
 * kind, the row's text goes through that kind's code function, and StoreOneRow passes the result
 * on with the layer current in the program state. Electronic gearing is made from two rows, so its
 * updater fills a ProgStatement itself and moves the current line on.
 * RegisterMotionStatementUpdaters ties these functions and the CAM ones to their ids in the
 * registry.
 */
#include "instructions/motion/MotionStatementUpdaters.h"

#include "core/state/AppState.h"
#include "instructions/motion/AbortMotion.h"
#include "instructions/motion/BeginStopMotion.h"
#include "instructions/motion/CamUpdaters.h"
#include "instructions/motion/DisableGearing.h"
#include "instructions/motion/ElectronicGearing.h"
#include "instructions/motion/IncrementalPosition.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"
#include "setup/AxisSetup.h"

void StoreOneRow(ProgramModel& model, qint16 LinNum, qint16 kind, const std::function<QString(const QString&)>& code)
{
    StoreOneRow(model, LinNum, kind, model.state().CurLayer, code(model.list().text(LinNum)));
}

void UpdateProgMotBg(ProgramModel& model, qint16 LinNum)
{
    StoreOneRow(model, LinNum, BeginStopMotion::BeginKind, &BeginStopMotion::BeginCode);
}

void UpdateProgMotST(ProgramModel& model, qint16 LinNum)
{
    StoreOneRow(model, LinNum, BeginStopMotion::StopKind, &BeginStopMotion::StopCode);
}

void UpdateProgMotAB(ProgramModel& model, qint16 LinNum)
{
    StoreOneRow(model, LinNum, AbortMotion::Kind, &AbortMotion::Code);
}

void UpdateProgMotIP(ProgramModel& model, qint16 LinNum)
{
    // The axis limit and the scales are copied into the lambda, because RowCode needs them while
    // the callback is handed only the row's text.
    const int maxAxis = App().MaxAxisIndex;
    const std::array<float, 4> scales = AxisSetup().CntlrScale;
    StoreOneRow(model, LinNum, IncrementalPosition::Kind, [maxAxis, scales](const QString& row) {
        return IncrementalPosition::RowCode(row, maxAxis, scales);
    });
}

void UpdateProgMotDisGR(ProgramModel& model, qint16 LinNum)
{
    StoreOneRow(model, LinNum, DisableGearing::Kind, &DisableGearing::Code);
}

void UpdateProgMotGR(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const StatementRows rows = ReadStatementRows(model.list(), LinNum);
    ProgStatement record;
    record.InstType = ElectronicGearing::Kind;
    record.Layer = s.CurLayer;
    record.NumLines = 2;
    record.StmtText = rows.StmtText();
    // value() gives an empty text for an index the list lacks, so a statement without its second
    // row still reaches Code, with an empty second argument.
    record.CmdText = ElectronicGearing::Code(rows.texts.value(0), rows.texts.value(1));
    // The current line moves to the statement's last row, so that the walk does not take the
    // second row for a statement of its own.
    s.CurLinNum = qint16(rows.last);
    StoreStatement(s, record, rows.first, rows.last);
}

void RegisterMotionStatementUpdaters(KindRegistry& kinds)
{
    kinds.registerUpdater(UpdaterId::UpdateProgMotBg, &UpdateProgMotBg);
    kinds.registerUpdater(UpdaterId::UpdateProgMotST, &UpdateProgMotST);
    kinds.registerUpdater(UpdaterId::UpdateProgMotAB, &UpdateProgMotAB);
    kinds.registerUpdater(UpdaterId::UpdateProgMotIP, &UpdateProgMotIP);
    kinds.registerUpdater(UpdaterId::UpdateProgMotDisGR, &UpdateProgMotDisGR);
    kinds.registerUpdater(UpdaterId::UpdateProgMotGR, &UpdateProgMotGR);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCAM, &UpdateProgMotCAM);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCAM1, &UpdateProgMotCAM1);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCAM2, &UpdateProgMotCAM2);
    kinds.registerUpdater(UpdaterId::UpdateProgMotCAM3, &UpdateProgMotCAM3);
}
