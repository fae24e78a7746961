#pragma once
// The wording of the tangent-motion statement (kind 208): the detail row, the
// values read back from it and its code text, which DONE and the rebuild make
// alike. The dialog frmProgMotTN, its loader and the updater all go through
// here.
#include "setup/AxisSetup.h"

#include <QLatin1String>
#include <QString>
#include <optional>

namespace TangentMove {

inline constexpr qint16 Kind = 208;
inline constexpr QLatin1String TitleRow("#Tangent Motion.");

// The statement's values as its detail row holds them, and as the dialog's
// boxes hold them while they are typed.
struct Move {
    QString radius, radiusUnit;
    QString start, sweep;      // the sweep without sign
    bool clockwise = false;
    QString speed, speedUnit;
    QString accel, accelUnit;  // "" leaves the part and its code line out
    QString decel, decelUnit;
    QString smoothness;
    QString scale;             // tangent scale factor, counts per revolution
    QString offset;            // tangent offset, counts
};
QString DetailRow(const Move& move);

// The values a detail row holds (its units aside).
Move ReadDetailRow(const QString& Temp);

// The smaller of the X and Y SetupScale (X's when they are equal).
float VectorScaleOf(const AxisSetupTable& setup);

// The ellipse scale line of the X and Y SetupScale, without its line end.
QString EllipseScaleLine(float SX, float SY);

// The code text of one statement; the sweep takes its sign from the
// direction, an acceleration or deceleration line is written only for a
// value that is not empty.
QString CodeText(const Move& values, const AxisSetupTable& setup);

// The two readings of the values that the code is made from, which differ
// only in their normalisation: DONE takes the boxes trimmed, the rebuild
// reads the detail row.
Move DoneValues(const Move& move);
Move RebuildValues(const QString& row);

}  // namespace TangentMove
