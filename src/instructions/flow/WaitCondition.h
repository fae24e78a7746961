#pragma once
// The wording of the wait-for-condition statement (kind 308): the rows of
// each kind of trippoint, the values read back from them and the code, which
// DONE and the rebuild make alike. The dialog frmProgFlowTpt, its loader and
// the updater all go through here.
#include "program/model/ProgStatement.h"
#include "setup/AxisSetup.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace WaitCondition {

inline constexpr qint16 Kind = 308;

enum class Type { Position, Speed, Clock, Motion, Input };
enum class Trip { Forward, Reverse, Absolute, StartOfMove, LastTrippoint, VectorDistance };

// One trippoint, as its rows hold it and as the dialog's boxes hold it.
struct Wait {
    Type type = Type::Position;
    Trip trip = Trip::Absolute;   // Position only
    int axis = -1;                // the axis a position or speed row names; -1 none
    bool vector = false;          // Speed: the vector speed
    QString value, unit;          // as typed, the unit as its label reads
    QString refTime, waitTime;    // Clock
    QString letters;              // Motion: the ticked axes, then "S"
    bool inPosition = false;      // Motion: "after motion complete - in position"
    QString input;                // Input: the number, without "#"
    bool low = false;             // Input: "LOW"
};

// The smaller of the X and Y CntlrScale, computed afresh for every statement.
struct WaitState {
    float ScratchVectorScale = 0;
};
WaitState& Waits();
float VectorScaleOf(const AxisSetupTable& setup);

// The title row, and the continuation row for the two-row forms.
QStringList RowsOf(const Wait& wait);

// "%" and the first code line, then a backslash and the second line, each
// with CR LF. A speed without a value has only its "AS" line.
QString CodeText(const Wait& wait, const AxisSetupTable& setup);

// The values of a statement's rows: its title row and, for the speed and
// clock forms, the continuation row ("" when there is none).
Wait ReadRows(const QString& title, const QString& continuation);

// Whether the row below a title belongs to its statement.
bool OwnsContinuation(const QString& title, const QString& below);

// The record the rebuild makes of the rows.
ProgStatement RebuildStatement(const QString& title, const QString& continuation);

// The typed value checks of DONE: a plain decimal number or "@" and a name;
// a whole time from 0 to 2000000000 in canonical form.
bool IsValueText(const QString& text);
bool IsTimeText(const QString& text);

}  // namespace WaitCondition
