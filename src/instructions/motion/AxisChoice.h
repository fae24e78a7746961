#pragma once
// The wording that the one-row axis statements share: which axes a row names
// by their capital letters, and the commented-out form of a row, which a
// dialog reads as its open form and writes again unchanged in kind.
#include <QString>

#include <array>

namespace AxisChoice {

// The capitals X, Y, Z, W that a row holds; in these rows they occur only as
// axis letters.
std::array<bool, 4> LettersIn(const QString& row);
// The letters of the chosen axes in axis order ("XZ").
QString Letters(const std::array<bool, 4>& axes);

// A row as a dialog reads it: a leading "#/" of a commented-out statement
// read as "#", "~/" as "~".
struct OpenRow {
    QString row;
    bool commented = false;
};
OpenRow ReadOpen(const QString& row);
// The row written back in the form it was read in: commented out again when
// `commented` ("#/" for the title's "#", "~/" for a detail row's "~").
QString InForm(const QString& row, bool commented);

}  // namespace AxisChoice
