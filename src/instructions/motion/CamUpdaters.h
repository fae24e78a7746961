#pragma once
// The updaters of the electronic CAM statements (kind 203): the exit,
// engage, disengage and the definition, which also leaves its master and
// slaves in the run's CAM state for the engage and disengage dialogs.
#include <QtGlobal>

class ProgramModel;

void UpdateProgMotCAM(ProgramModel& model, qint16 LinNum);
void UpdateProgMotCAM1(ProgramModel& model, qint16 LinNum);
void UpdateProgMotCAM2(ProgramModel& model, qint16 LinNum);
void UpdateProgMotCAM3(ProgramModel& model, qint16 LinNum);
