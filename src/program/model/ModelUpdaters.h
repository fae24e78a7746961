#pragma once
// The updaters that belong to the model itself: comment rows, and the import
// rows whose code lives in the model's code tables.
#include <QtGlobal>

class ProgramModel;

void UpdateProgcomm(ProgramModel& model, qint16 LinNum);
void UpdateModOpen(ProgramModel& model, qint16 LinNum);
void UpdateprgOpen(ProgramModel& model, qint16 LinNum);
