#pragma once
// The loaders of the axis-move statements: each fills its dialog from one
// row of a statement, shows it and, in view-code mode, presses its DONE.
#include <QString>

class ProgramModel;

void LoadProgMotCM(ProgramModel& model, const QString& Temp);
void LoadProgMotHM(ProgramModel& model, const QString& Temp);
void LoadProgMotJog(ProgramModel& model, const QString& Temp);
void LoadProgMotPm(ProgramModel& model, const QString& Temp);
