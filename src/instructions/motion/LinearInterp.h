#pragma once
// The wording of the linear-interpolation statement (kind 207): its rows, the
// values read back from a move row, the code that DONE shows at once and the
// code that the rebuild makes from the rows (the one that is saved and
// downloaded). The dialog frmProgMotLI, its loader and the updater all go
// through here.
#include "instructions/motion/VectorMoveState.h"
#include "program/model/ProgStatement.h"
#include "setup/AxisSetup.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace LinearInterp {

inline constexpr qint16 Kind = 207;

// "#", the move axes' letters in row order, " Linear Interpolation, Incremental Displacement.".
QString TitleRow(const QString& letters);

struct MoveAxis {
    QString letter;  // "X" to "W"
    QString disp;    // a number or an "@" variable
    QString unit;    // displacement unit caption
};

// One move: what its row holds, as ADD takes it from the dialog and as the
// loader reads it back.
struct Move {
    QString type;               // "Incremental" or "Vector Position"; "" for the short form
    QList<MoveAxis> axes;       // in row order
    QString speed, speedUnit;
    QString accel, accelUnit;   // as the boxes stood before ADD tidied them; "" leaves the part out
    QString decel, decelUnit;
    QString smoothness;
    bool continued = false;         // " Con't from last 2D vector move"
    bool continuousToNext = false;  // "Continuous to next move"
    bool noTrippoint = false;       // the after-move trippoint was declined
};

// The move row. The short form (no type) has neither continuation nor
// trippoint pieces: it is the row of a move whose axis count the user
// confirmed with fewer assigned axes than ticked.
QString MoveRow(const Move& move);

// The values a move row holds, its units aside: the type ("" for the short
// form, "Vector Position" for any row that does not name "Incremental"), the
// axis entries in row order (at most four, each value up to the next blank),
// the smoothness in plain decimal. A speed, acceleration or deceleration with no blank after
// it cannot be read and stays at the "0" the dialog starts with; a row without an
// acceleration or deceleration entry gives "" for it.
Move ReadMoveRow(const QString& Temp);
// How many axis boxes the loader ticks for a row: one for each of the
// letters X, Y, Z and W whose entry "Axis " and the letter the row holds.
int TickedAxes(const QString& Temp);

// The vector scale at the dialog's load: SetupScale of X, lowered to each
// smaller CntlrScale of the axes 1 to maxAxisIndex.
float LoadVectorScale(const AxisSetupTable& setup, int maxAxisIndex);
// The vector scale that the first ADD computes from the move axes' letters.
float FirstMoveVectorScale(const QString& letters, bool twoAxes, const AxisSetupTable& setup);

// What DONE reads of the dialog.
struct DoneInput {
    QStringList listing;          // the dialog's listing, title row first
    bool modifying = false;       // the listing holds a fresh title and the edited move
    Move move;                    // the controls: letter and unit of each move axis from comboListAxis(0)
                                  // to comboListAxis(InterpAxisIndex), the rate units, the continuation
    QString moveAxisLetters;      // MoveAxisLetters
    int interpAxisIndex = 1;
    int maxAxisIndex = 1;
    const std::array<uint8_t, kMoveEndCells>* moveEndFlags = nullptr;
    float vectorScale = 0;
};
// The record DONE builds (kind, rows, row count and code; the caller sets Layer).
ProgStatement DoneRecord(const DoneInput& input, const AxisSetupTable& setup);

struct Rebuilt {
    ProgStatement record;       // kind, rows, row count and code; the caller sets Layer
    QString title;              // the title row the list should hold
};
// The statement rebuilt from its rows: `rows` holds the title row and the
// rows that follow it up to the next statement.
Rebuilt RebuildStatement(const QStringList& rows, const AxisSetupTable& setup, int maxAxisIndex);

}  // namespace LinearInterp
