#pragma once
// The loaders of the electronic CAM statements: each fills its dialog from
// the statement's row, shows it and, in view-code mode, presses its DONE
// (the chooser's OK for the exit).
#include <QString>

class ProgramModel;

void LoadProgMotCAM(ProgramModel& model, const QString& Temp);
// `LinNum` is the row opened: the title row of a two-row definition hands
// over to its detail row.
void LoadProgMotCAM1(ProgramModel& model, const QString& Temp, qint16 LinNum);
void LoadProgMotCAM2(ProgramModel& model, const QString& Temp);
void LoadProgMotCAM3(ProgramModel& model, const QString& Temp);
