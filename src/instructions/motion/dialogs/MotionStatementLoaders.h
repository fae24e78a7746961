#pragma once
// The loaders of the motion statements without a listing: each fills its
// dialog from the statement's row, shows it and, in view-code mode, presses
// its DONE.
#include <QString>

class ProgramModel;

void LoadProgMotBG(ProgramModel& model, const QString& Temp);
void LoadProgMotST(ProgramModel& model, const QString& Temp);
void LoadProgMotAB(ProgramModel& model, const QString& Temp);
void LoadProgMotIP(ProgramModel& model, const QString& Temp);
void LoadProgMotDisGR(ProgramModel& model, const QString& Temp);
void LoadProgMotGr(ProgramModel& model, const QString& Temp);
