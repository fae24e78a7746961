#pragma once
// The wording of the single-axis move statement (kind 206): the move rows,
// the values read back from one and the code of the statement, which DONE
// and the rebuild make alike from the same rows.
#include "setup/AxisSetup.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace SingleAxisMove {

inline constexpr qint16 Kind = 206;
inline constexpr QLatin1String TitleRow("#Single Axis Move.");

enum class MoveType { BySpeed, Absolute, Incremental };

// One move as the dialog holds it, the distance and speed without sign.
struct Move {
    QString axis;
    MoveType type = MoveType::Incremental;
    bool backward = false;
    QString distance, speed, accel, decel;  // accel, decel: "" leaves the part out
    QString smoothness;
    QString lengthUnit, speedUnit, accelUnit;
    bool noTrippoint = false;
};

QString MoveRow(const Move& move);

// The values a row holds (units aside): the direction from the move's own
// sign, the distance of an absolute move with its sign, an acceleration or
// deceleration the row lacks as "".
Move ReadMoveRow(const QString& Temp);

// The code of a statement from its rows, the title first: "%", then per
// move row a backslash and its command lines.
QString CodeText(const QStringList& rows, const AxisSetupTable& setup);

}  // namespace SingleAxisMove
