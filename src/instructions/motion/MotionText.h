#pragma once
// The text rules that the vector-move statements share: how a row's pieces
// are cut out again, and how a value of a row is written into code.
#include "setup/AxisSetup.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace MotionText {

// The line end of code text.
inline const QString CRLF = QStringLiteral("\r\n");

// 0 to 3 for "X", "Y", "Z", "W"; -1 for any other text (the set-up's rule).
using ::AxisOfLetter;
// "X", "Y", "Z", "W" for 0 to 3; "" otherwise.
QString AxisLetter(int axis);

// ", accel A U1" and ", decel D U2", each only when its box is not empty.
QString AccelDecelPart(const QString& accel, const QString& accelUnit, const QString& decel,
                       const QString& decelUnit);

// What ADD makes of a value box: "0" when it is empty after trimming, its
// number in plain decimal unless it names a variable ("1.50" gives "1.5",
// "12abc" gives "12").
QString TidyValue(const QString& text);

// The text between the first `key` of the row and the first `endMark` after
// the start of that key, without surrounding blanks; nothing when either is
// missing. The readers of a row's values take them as views of the row.
std::optional<QStringView> Between(QStringView row, QStringView key, QStringView endMark);

// The value that follows `word` in a row: the text after the first `word` and
// the blanks after it, up to the next blank or the end of the row; nothing
// when the row lacks the word. A value stands before the blank and its unit
// ("speed 10 m/s", "Radius @RAD abc"), so the reading fits units of any length.
std::optional<QStringView> WordValue(QStringView row, QStringView word);

// WordValue and Between as texts of their own, "" when the row lacks what
// they look for: what the readers of a row into a dialog's boxes keep.
QString WordText(QStringView row, QStringView word);
QString BetweenText(QStringView row, QStringView key, QStringView endMark);

// The number after "smoothness", the row's final "." dropped first; 0 when
// the row has none.
double SmoothnessNumber(QStringView row);

// The velocity profile value of a smoothness s: (256 - s) / 256 written
// "#.####" (0 gives "1.", 128 ".5", 255 ".0039").
QString SmoothingValue(double smoothness);

// How many significant digits a written number keeps.
enum class Digits { Double, Single };
QString NumberText(double value, Digits digits);

// A value of a row times a scale: a variable as its name, "*" and the scale
// (single precision); a number as its product with the scale cut down to a
// whole number, binary noise aside (1.005 at 1000 gives 1005). A lone "@"
// names no variable and counts as an empty box, 0.
QString ScaledValue(QStringView text, float scale, Digits digits);

// An angle: a variable as its name, keeping a "-" written before its "@"
// ("-@SWP" gives "-SWP"); a number as its value.
QString AngleValue(const QString& text, Digits digits);

// The same for a text written as typed: a variable as its name (keeping a
// leading "-"), any other text unchanged.
QString VariableOrText(const QString& text);

// The vector speed, acceleration, deceleration and smoothness last written
// into a statement's code; -1 until one is written.
struct WrittenRates {
    double speed = -1;
    double accel = -1;
    double decel = -1;
    double smooth = -1;

    bool differ(double s, double a, double d, double sm) const
    {
        return s != speed || a != accel || d != decel || sm != smooth;
    }
};

// Appends `line` and CR LF to `lines` when `value` is not the one last
// written, and remembers it as written.
void WriteIfChanged(QString& lines, double& written, double value, const QString& line);

}  // namespace MotionText
