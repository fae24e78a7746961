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

// The dialog's values as its boxes hold them.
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

// The values that the loader puts back into the boxes.
struct RowValues {
    QString radius, start, sweep;  // the sweep without its sign
    bool clockwise = false;
    QString speed, accel, decel;   // accel and decel "" when the row has none
    QString smoothness, scale, offset;
};
RowValues ReadDetailRow(const QString& Temp);

// The smaller of the X and Y SetupScale (X's when they are equal).
float VectorScaleOf(const AxisSetupTable& setup);

// The ellipse scale line of the X and Y SetupScale, without its line end.
QString EllipseScaleLine(float SX, float SY);

// The code text of one statement. `sweep` carries its sign; `accel` and
// `decel` are written only when given.
struct CodeValues {
    QString radius, start, sweep, speed;
    std::optional<QString> accel, decel;
    double smoothness = 0;
    double scale = 0;
    QString offset;
};
QString CodeText(const CodeValues& values, const AxisSetupTable& setup);

// The values of the dialog as DONE writes them.
CodeValues DoneValues(const Move& move);
// The values of a detail row as the rebuild reads them.
CodeValues RebuildValues(const QString& row);

}  // namespace TangentMove
