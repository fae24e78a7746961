#pragma once
// What the rebuild of every one-row statement of the family does: the row
// becomes the record's text, the record its kind, one line, its section and
// its code, and the walk goes on after the row.
#include "program/model/UpdaterSupport.h"

#include <QString>

// A row gives code unless it stands in row 0 or is commented out.
bool RowGivesCode(qint16 LinNum, const QString& row);
