#pragma once
// The updaters of the axis-move statements: each rebuilds its record from the
// statement's rows in the program list, with the code its wording module
// makes of them.
#include <QtGlobal>

class ProgramModel;

void UpdateProgMotHM(ProgramModel& model, qint16 LinNum);
void UpdateProgMotParam(ProgramModel& model, qint16 LinNum);
void UpdateProgMotCM(ProgramModel& model, qint16 LinNum);
void UpdateProgMotJog(ProgramModel& model, qint16 LinNum);
