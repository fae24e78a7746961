#pragma once
// The wording of the motion-parameters statement (kind 211): the parameter
// rows, the values read back from one and the code of the statement, which
// DONE and the rebuild make alike from the same rows.
#include "setup/AxisSetup.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace MotionParameters {

inline constexpr qint16 Kind = 211;
inline constexpr QLatin1String TitleRow("#Motion Parameters.");

// One parameter row as the dialog holds it: the axis ("X" to "W" or
// "Vector"), which parts are ticked and the boxes' texts and units.
struct Parameters {
    QString axis;
    bool speedOn = true, accelOn = true, decelOn = true;
    QString speed, accel, decel;
    QString speedUnit, accelUnit, decelUnit;
};

// The row: the speed part when ticked (an empty box as "0"), the
// acceleration and deceleration parts when ticked and not empty.
QString ParameterRow(const Parameters& values);

// The values a row holds (units aside); a part the row lacks is not ticked
// and its text is empty. The axis is the name after "Axis ", up to its ","
// or the row's final ".".
Parameters ReadParameterRow(const QString& Temp);

// The code of a statement from its rows, the title first: "%", then one
// line per parameter row.
QString CodeText(const QStringList& rows, const AxisSetupTable& setup, double vectorScale);

}  // namespace MotionParameters
