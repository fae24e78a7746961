#pragma once
// The electronic CAM statements of one row besides the definition (kind
// 203): the exit "#Exit Electronic CAM Mode." ("%EB0"), and engage and
// disengage, which name their slaves, a position per slave in counts and
// the master: "#Electronic CAM - Engage Slave(s)XW (600,,,-500) to Master
// Y." with "%EG600,,,-500".
#include <QString>

#include <array>

namespace CamSwitch {

inline constexpr qint16 Kind = 203;
inline const QString ExitRow = QStringLiteral("#Exit Electronic CAM Mode.");
// The exit's code; empty for a commented-out row.
QString ExitCode(const QString& row);

enum class Switch { Engage, Disengage };

// The positions as typed, per axis X to W; only the slaves' count.
struct Positions {
    QString slaves;
    QString master;
    std::array<QString, 4> typed{};
};

// The value list: per axis from X up to the highest slave, an empty field
// or the typed number times the slave's counts per unit; nothing dropped.
QString ValueList(const Positions& positions, const std::array<float, 4>& scales);
QString Row(Switch which, const Positions& positions, const std::array<float, 4>& scales);

// What a row holds: its slaves (the letters after "Slave(s)"), its master
// (the letter after "to Master ") and each slave's position back in its
// unit (a commented-out row read as its open form; a scale of 0 gives 0).
Positions ReadRow(const QString& row, const std::array<float, 4>& scales);
// The code of a row: the command and the row's value list; empty for a
// commented-out row.
QString Code(Switch which, const QString& row);

}  // namespace CamSwitch
