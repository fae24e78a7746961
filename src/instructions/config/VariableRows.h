#pragma once
// Where the variable and array dialog's DONE puts its own rows (a title and
// up to two detail rows, each detail row followed by three blanks):
//
// - "Config.": in insert mode before the insertion row, refused at or below
//   the main program's header; appended, last in the configuration section
//   (a list without one gets it at its top).
// - "Program": in insert mode before the insertion row, refused above the
//   main program's header; appended before the list's last row, or at the
//   end while a subroutine is open; after a finished subroutine at the end
//   of the main program once a subroutine has been made, else at the end.
// - Modify mode: the rows of the statement opened are replaced, while they
//   still hold what they held when it was opened; opened on its variable
//   row, a statement that loses no array part keeps its old array row.
//
// `appendOnly` places the rows as appended whatever the editor's modes (the
// dialog was opened by another dialog, which keeps the modes for itself).
// Refused, with its message, when the rows were refused (the dialog then
// stays open); NothingPlaced in insert mode before the insertion row is
// picked.
#include <QString>
#include <QStringList>

class ProgramModel;

enum class RowsPlacement { Placed, NothingPlaced, Refused };

RowsPlacement PlaceVariableRows(ProgramModel& model, const QStringList& rows, bool configuration, bool appendOnly,
                       const QString& messageTitle);
