#pragma once
// The wording of the contour-mode statement (kind 202): the title and segment
// rows, the values read back from a segment and the code of the statement,
// which DONE and the rebuild make alike from the same rows.
#include "setup/AxisSetup.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace ContourMove {

inline constexpr qint16 Kind = 202;

// The entries of the time-interval list, 2 to 256 ms ("32ms" has no blank).
const QStringList& Intervals();

// One axis of a segment: its letter, the displacement as typed and its unit.
struct AxisPart {
    QString letter, displacement, unit;
};
struct Segment {
    std::vector<AxisPart> parts;  // in axis order
    QString interval;             // the list entry
};

QString TitleRow(const QString& axes, const QString& interval);
QString SegmentRow(const Segment& segment);

// The axis parts and the interval entry of a segment row; at most
// `maxParts` parts. The entry is "" when the row's interval is none of the
// list's.
Segment ReadSegmentRow(const QString& Temp, int maxParts);

// The code of a statement from its rows, the title first.
QString CodeText(const QStringList& rows, const AxisSetupTable& setup, int maxAxisIndex);

}  // namespace ContourMove
