#pragma once
// The rebuild of the program-flow statements: one updater a kind, each
// consuming its one row, and the state they keep during a rebuild (the
// open-routine stack and the open loops), which every rebuild starts afresh so
// that after it they are what the rows give in list order.
#include <QtGlobal>

class KindRegistry;
class ProgramModel;
struct ProgramState;

void UpdateProgFlowLabel(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowJPBasic(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowJP(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowSub(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowEn(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowRP(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowII(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowWT(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowXQ(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowHX(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowZS(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowAt(ProgramModel& model, qint16 LinNum);

void StartFlowRebuild(ProgramState& state);

// Every updater above by its id, and the rebuild's start.
void RegisterFlowUpdaters(KindRegistry& kinds);
