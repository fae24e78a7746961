#pragma once
// How a dialog that adds its statement row by row (define position, encoder,
// user set-up) puts one detail row into the configuration section of the
// program list. `title` is the statement's title row, `row` the new detail
// row, and `listingRows` the rows of the dialog's listing after the row was
// added (2 for the first row since the dialog opened, which brings the title
// with it).
//
// - Insert mode, once the insertion row is picked: the title (first row, or
//   an empty list) and the row go before the insertion row, which moves on.
// - Modify mode: the row opened is replaced, while it still holds the text it
//   was opened on.
// - Append: into an empty list the title and the row; into a list holding
//   only its section rows (a single row after its first empty row) those
//   section rows give way; a list without a configuration section gets one
//   at its top; otherwise the row goes last into the configuration section,
//   before its closing empty row. No statement row is ever removed, and a
//   list left without its section rows gets them back at once.
//
// False, with the editor's message, when the list has no room or the opened
// row has changed meanwhile.
#include <QString>

class ProgramModel;

bool PlaceConfigurationRow(ProgramModel& model, const QString& title, const QString& row, int listingRows);
