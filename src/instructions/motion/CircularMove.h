#pragma once
// The wording of the circular-motion statement (kind 200): its rows, the
// values read back from a move row, the code that DONE shows at once and the
// code that the rebuild makes from the rows (the one that is saved and
// downloaded). The dialog frmProgMotCir, its loader and the updater all go
// through here.
#include "instructions/motion/VectorMoveState.h"
#include "program/model/ProgStatement.h"
#include "setup/AxisSetup.h"

#include <QString>
#include <QStringList>

namespace CircularMove {

inline constexpr qint16 Kind = 200;

// "#XY Circular Move."; the title handed to the program list of a statement
// that continues the previous vector move has a "-" after the letters.
QString TitleRow(const QString& plane, bool continued = false);

// The sign labels of the preview "+X" with "+Y", or "-X" with "-Y": the
// picture shows the plane mirrored, so the direction on screen is the other
// one of the row.
bool Mirrored(const QString& firstLabel, const QString& secondLabel);

// One move: what its row holds, as ADD takes it from the dialog after it has
// tidied the boxes and as the loader reads it back.
struct Move {
    QString radius, radiusUnit;
    QString start, sweep;           // the sweep without sign
    QString speed, speedUnit;
    QString accel, accelUnit;       // "" leaves the part out
    QString decel, decelUnit;
    QString smoothness;
    QString plane;                  // the two axis letters
    QString firstLabel, secondLabel;  // captions of LabDeg1(4) and LabDeg1(5)
    bool clockwise = false;         // the direction chosen on screen
    bool continued = false;
    bool continuousToNext = false;
    bool noTrippoint = false;
};

// The direction the row stores: the chosen one, mirrored with the labels.
bool RowClockwise(const Move& move);
QString MoveRow(const Move& move);

// The values a move row holds (its units aside): the plane "" and no
// labels when the row names none, the direction as the dialog shows it (the
// mirror undone).
Move ReadMoveRow(const QString& Temp);

// The scales of a plane: S1 and S2 the CntlrScale of its first and second
// axis, SV the smaller of the two (S1 when they are equal).
struct DialogScales {
    float S1 = 0;
    float S2 = 0;
    float SV = 0;
};
DialogScales PlaneScales(const QString& plane, const AxisSetupTable& setup);

// What DONE reads of the dialog.
struct DoneInput {
    QStringList listing;             // the dialog's list: the title row first for a new statement
    Move move;                       // the controls at the moment of DONE: plane, units, continuation, sequence end
    const std::array<uint8_t, kMoveEndCells>* moveEndFlags = nullptr;
    DialogScales scales;
};
ProgStatement DoneRecord(const DoneInput& input);

// The statement rebuilt from its title row and the rows after it up to the
// next statement; the caller sets Layer.
ProgStatement RebuildStatement(const QStringList& rows, const AxisSetupTable& setup);

}  // namespace CircularMove
