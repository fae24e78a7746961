#pragma once
// The loaders of the waits, equations, prints, screen clears and operator
// inputs: each fills its dialog from a row and shows it.
#include <QString>

class ProgramModel;

void LoadProgMath(ProgramModel& model, const QString& Temp);
// A wait is reopened whole, from its title row or its continuation row.
void LoadProgFlowTpt(ProgramModel& model, const QString& Temp, qint16 LinNum);
void LoadProgFlowMG(ProgramModel& model, const QString& Temp);
void LoadProgFlowClrScrn(ProgramModel& model, const QString& Temp);
void LoadProgFlowIN(ProgramModel& model, const QString& Temp);
