#pragma once
// The axis values that the motion statements read out of a list row when they
// rebuild their code: one value per axis X, Y, Z, W, as a number and as the
// text it was written as (a text beginning with "@" names a controller
// variable). The program window keeps one set; each reading overwrites the
// fields of one axis, and the others keep theirs.
#include "core/text/TextWriter.h"
#include "setup/AxisSetup.h"

#include <QString>
#include <array>

class AxisValues {
public:
    explicit AxisValues(const AxisSetupTable& setup = AxisSetup());

    // Reads the value after "Axis " + `axis` (exact case, first occurrence)
    // and one separator character, up to the next blank or the end of the
    // row. Without that text the axis's number becomes 0 and its text stays;
    // a letter other than X, Y, Z, W reads nothing.
    void parseAxisValues(QStringView row, const QString& axis);

    // The value of `axis` as a command writes it: a variable as its name
    // followed by "*SF" and the letter, a number times the axis's SetupScale
    // in plain decimal (up to 15 significant digits, not rounded to a whole
    // number). "" for a letter other than X, Y, Z, W.
    // The same text written at the end of the code.
    void appendCmdStrg3(TextWriter& code, const QString& axis) const;

    std::array<double, AxisRowCount> ParsedAxisValue{};
    std::array<QString, AxisRowCount> ParsedAxisText{};

private:
    const AxisSetupTable& setup_;
};
