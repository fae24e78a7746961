#pragma once
// The acceleration and deceleration statement (kind 16): AC and DC for every
// axis, always in the configuration section. A box holds a number in user
// units, written into the code times the axis' SetupScale, or "@" and the
// name of a controller variable, written upper-cased without its "@".
#include "setup/AxisSetup.h"

#include <QString>
#include <QStringList>

class ProgramModel;

namespace AccelDecel {

inline constexpr qint16 Kind = 16;

// The boxes of axes 0 to MaxAxisIndex, as typed.
struct Values {
    QStringList accel;
    QStringList decel;
};

// A row value: a number as typed, a name upper-cased without its "@".
QString RowValue(const QString& box);
QString Row(const Values& values);
// The code of the boxes (DONE).
QString Code(const Values& values, const AxisSetupTable& setup);

// A box DONE takes: blanks aside, a number ("10", "-5", ".5") or "@" with a
// letter and then letters or digits.
bool Acceptable(const QString& box);

// The value lists of a row: the acceleration list from the first "(" to the
// next ")", the deceleration list after "Deceleration"; each value trimmed,
// a value other than "0" whose leading number is 0 read as a name with "@"
// in front. Axes beyond the end of a list get no value.
Values ReadRow(const QString& row, int maxAxis);
// The code of a row (rebuild), over as many axes as its deceleration list
// gave values.
QString RowCode(const Values& read, const AxisSetupTable& setup);

}  // namespace AccelDecel

void UpdateProgCfgADC(ProgramModel& model, qint16 LinNum);
