#pragma once
// The Begin Motion (kind 210) and Stop Motion (kind 209) statements: one row
// naming the axes, the coordinated sequence or all axes, and for a stop
// whether the trippoint after the move is left out. The code is made from
// the row, so DONE and the rebuild write the same command.
#include <QString>

#include <array>

namespace BeginStopMotion {

inline constexpr qint16 BeginKind = 210;
inline constexpr qint16 StopKind = 209;

struct Choice {
    std::array<bool, 4> axes{};
    bool coordinated = false;
    bool all = false;
    // Stop only: the "Add {After Move} trippoint" question answered No.
    bool noTrippoint = false;
};

QString BeginRow(const Choice& choice);
QString StopRow(const Choice& choice);

// What a loader ticks: the all-axes box, "Coordinated" and the axis boxes
// the row names (a commented-out row read as its open form).
Choice ReadBeginRow(const QString& row);
Choice ReadStopRow(const QString& row);

// The code line of a row with its CR LF; empty for a commented-out row.
QString BeginCode(const QString& row);
QString StopCode(const QString& row);

}  // namespace BeginStopMotion
