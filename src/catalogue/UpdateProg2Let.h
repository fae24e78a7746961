#pragma once
// The rebuild of a two-letter source statement from its rows.
#include <QtGlobal>

class ProgramModel;

// The title row LinNum and its detail rows, up to the first row that is
// empty or begins with "#"; the walk goes on at that row (CurLinNum).
void UpdateProg2Let(ProgramModel& model, qint16 LinNum);
