#pragma once
// The "Position Format" statement (kind 7): the integer and fraction digits
// the controller prints positions with, decimal or hexadecimal (a "-" before
// the integer count). Always in the configuration section.
#include <QString>

class ProgramModel;

namespace PositionFormat {

inline constexpr qint16 Kind = 7;

// `integer` and `fraction` as the boxes hold them.
QString Row(const QString& integer, const QString& fraction, bool hexadecimal);
QString Code(const QString& integer, const QString& fraction, bool hexadecimal);

struct Format {
    QString integer;   // with the "-" of a hexadecimal format
    QString fraction;
    bool hexadecimal = false;
};
// The boxes a row fills: the integer count between the first "(" and the
// next ".", the fraction count from there to the ")", "Hexadecimal" when the
// row holds a "-".
Format ReadRow(const QString& row);

}  // namespace PositionFormat

void UpdateProgCfgPF(ProgramModel& model, qint16 LinNum);
