#pragma once
// The wording of the home statement (kind 205): the search rows, the values
// read back from one and the code of the statement, which DONE and the
// rebuild make alike from the same rows.
#include "setup/AxisSetup.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

namespace HomeMove {

inline constexpr qint16 Kind = 205;
inline constexpr QLatin1String TitleRow("#Go Home.");

enum class Search { HomeSwitch = 0, Edge = 1, Index = 2 };

// One search row as the dialog holds it.
struct SearchValues {
    Search search = Search::HomeSwitch;
    QString axes;                       // the ticked letters in axis order
    QString speed, accel, decel;        // "" leaves the acceleration or deceleration part out
    QString speedUnit, accelUnit, decelUnit;
    bool backward = false;              // the index search's direction
    bool noTrippoint = false;           // the after-move trippoint was declined
};

QString SearchRow(const SearchValues& values);

// The values a row holds (units aside); a value whose word the row lacks is
// empty.
SearchValues ReadSearchRow(const QString& Temp);

// The code of a statement from its rows, the title first: "%", then per
// search row a backslash and its command lines.
QString CodeText(const QStringList& rows, const AxisSetupTable& setup);

}  // namespace HomeMove
