#pragma once
// The Disable Electronic Gearing statement (kind 213): one row naming the
// axes whose gear ratio becomes 0, "#Disable Electronic Gearing - XZ(0,,0).",
// and the gear-ratio command as the code of a detail row ("\GR 0,,0").
#include <QString>

#include <array>

namespace DisableGearing {

inline constexpr qint16 Kind = 213;

QString Row(const std::array<bool, 4>& axes);
// The axes a row names (a commented-out row read as its open form).
std::array<bool, 4> ReadRow(const QString& row);
// The code of a row: the ratio list between its first "(" and the next ")";
// empty for a commented-out row.
QString Code(const QString& row);

}  // namespace DisableGearing
