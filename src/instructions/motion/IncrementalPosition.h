#pragma once
// The Incremental Position statement (kind 212): per ticked axis a distance
// as typed and its unit in the row, "#Incremental Position, X(1.5 in),
// Z(-2 mm).", and in the code the distances as counts ("%IP 1500,,-200").
#include <QString>

#include <array>

namespace IncrementalPosition {

inline constexpr qint16 Kind = 212;

struct Axis {
    bool ticked = false;
    QString distance;
    QString unit;
};
using Axes = std::array<Axis, 4>;

// The row of the ticked axes 0 to `maxAxisIndex`.
QString Row(const Axes& axes, int maxAxisIndex);
// The axis groups of a row, at most `maxAxisIndex` + 1 of them, up to the
// first group without "(" (a commented-out row read as its open form).
Axes ReadRow(const QString& row, int maxAxisIndex);
// "%IP " and the counts of the ticked axes 0 to `maxAxisIndex`: the number
// the distance begins with (0 for none) times the axis's counts per unit.
QString Code(const Axes& axes, int maxAxisIndex, const std::array<float, 4>& scales);
// The code of a row as the rebuild makes it; empty for a commented-out row.
QString RowCode(const QString& row, int maxAxisIndex, const std::array<float, 4>& scales);

}  // namespace IncrementalPosition
