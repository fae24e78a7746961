#pragma once
// The loaders of the vector moves: each fills its dialog from the program-list
// row `Temp` that the user reopened, shows it and, in view-code mode, presses
// its DONE. The edit dispatch calls them with ModifyMode already -1.
#include <QString>

class ProgramModel;

void LoadProgMotLI(ProgramModel& model, const QString& Temp);
void LoadProgMotCir(ProgramModel& model, const QString& Temp);
void LoadProgMotTN(ProgramModel& model, const QString& Temp);
