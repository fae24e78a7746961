#pragma once
// The rebuild of the waits, equations, prints, screen clears and operator
// inputs: each regenerates its record from its rows in the program list.
#include <QtGlobal>

class ProgramModel;

void UpdateProgMath(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowTpt(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowMG(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowClrScrn(ProgramModel& model, qint16 LinNum);
void UpdateProgFlowIN(ProgramModel& model, qint16 LinNum);
