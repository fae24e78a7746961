#pragma once
// The rebuild of the three vector-move statements from the program list: each
// updater turns the title row LinNum and the rows after it into the record in
// the cell StatementCount, maps the rows it took and leaves CurLinNum on the
// row where the rebuild's walk goes on.
#include <QtGlobal>

class ProgramModel;

// Kind 207: the title and the move rows up to the next row that begins with "#".
void UpdateProgMotLI(ProgramModel& model, qint16 LinNum);
// Kind 200: the title and the move rows up to the next row that begins with "#".
void UpdateProgMotCir(ProgramModel& model, qint16 LinNum);
// Kind 208: the title and its detail row. A title without a detail row after
// it (a section header, a comment or another statement follows) makes a
// record of its own row only, so the next row stays with the walk.
void UpdateProgMotTN(ProgramModel& model, qint16 LinNum);
