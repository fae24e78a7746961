#pragma once
// What a dialog's DONE hands to the editor: the finished statement and the
// ways in which its kind departs from the common steps.
#include "program/model/ProgStatement.h"

#include <QStringList>

struct DoneStatement {
    // InstType, StmtText, CmdText (in view-code mode the code of the
    // rebuild, which is what is saved and downloaded), NumLines. Its Layer
    // is the current section's, or -1 with ConfigurationSection.
    ProgStatement record;
    // The rows the DONE puts into the list: one row, or a title row and its
    // detail rows.
    QStringList rows;
    // The dialog's window name, which keeps the rows of one statement together.
    QString formName;
};

namespace DoneOption {
enum : unsigned {
    None = 0,
    // The dialog has put the rows into the list itself (its ADD, or its own
    // placement in the configuration section); DONE places nothing.
    RowsPlaced = 1u << 0,
    // A rebuild follows the placement of new rows instead of a count.
    RebuildAfterPlacement = 1u << 1,
    // The rows carry no code of their own: no code is shown.
    NoCode = 1u << 2,
    // A refused placement leaves the dialog open with what it holds.
    StayOpenWhenRefused = 1u << 3,
    // The statement belongs to the configuration section (Layer -1) instead
    // of the current section.
    ConfigurationSection = 1u << 4,
};
}  // namespace DoneOption
using DoneOptions = unsigned;

enum class DoneOutcome { Close, StayOpen };
