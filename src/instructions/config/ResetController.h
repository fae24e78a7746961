#pragma once
// The reset-controller statement (kind 9): it comes only from program files
// or copied rows, has no dialog and cannot be reopened; the rebuild keeps it.
#include <QtGlobal>

class ProgramModel;

void UpdateProgCfgReC(ProgramModel& model, qint16 LinNum);
