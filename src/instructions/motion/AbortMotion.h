#pragma once
// The Abort Motion statement (kind 201): one row, with or without aborting
// the program too.
#include <QString>

namespace AbortMotion {

inline constexpr qint16 Kind = 201;

// The row of the choice: "#Abort Motion And Program." or, keeping the
// program running, "#Abort Motion Without Aborting Program.".
QString Row(bool keepProgram);
// The choice a row holds (a commented-out row read as its open form).
bool KeepsProgram(const QString& row);
// The code line of a row with its CR LF; empty for a commented-out row.
QString Code(const QString& row);

}  // namespace AbortMotion
