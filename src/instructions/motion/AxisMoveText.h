#pragma once
// The text rules that the axis-move statements (home, single-axis move,
// motion parameters, contour) share: where an axis stands in a per-axis
// command, lists of per-axis fields, how a value is read back from a row and
// how a typed value becomes a count.
#include "core/text/NumberText.h"
#include "core/text/TextWriter.h"
#include "instructions/motion/MotionText.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace AxisMoveText {

// The place of axis 0 to 3 in a per-axis command: a blank and one comma per
// axis before it (" ", " ,", " ,,", " ,,,").
const QString& AxisPlace(int axis);

// The scale factor a variable of axis 0 to 3 is written with: "*SFX" to "*SFW".
const QString& ScaleName(int axis);

// The fields of the axes X, Y, Z, W joined by `separator`, the empty fields
// at the end dropped with their separators (inner empty fields stay).
QString AxisList(const std::array<QString, 4>& fields, const QString& separator);

// The same list written straight into the code: `append(axis)` writes the
// field of each axis whose `present` is set, the axes between them keep their
// separators as empty fields, those after the last present one are dropped.
template <typename Text, typename Append>
void AppendPresentAxes(Text& code, const std::array<bool, 4>& present, QStringView separator,
                       const Append& append)
{
    int last = 3;
    while (last >= 0 && !present[std::size_t(last)])
        --last;
    for (int axis = 0; axis <= last; ++axis) {
        if (axis > 0)
            code += separator;
        if (present[std::size_t(axis)])
            append(axis);
    }
}

using MotionText::WordValue;

// A value of a row as a count: a variable ("@" and a name, or "-@" and a
// name) as its name followed by `variableScale` ("-" kept); a number times
// `scale`, cut down to a whole number when `cut`, written with `digits`. The
// count is kept in place, for code that writes many of them: a number makes
// no text of its own. Read through view() while the piece lives.
class CountPiece {
public:
    CountPiece(QStringView text, double scale, MotionText::Digits digits, bool cut, QStringView variableScale);
    QStringView view() const { return name_.isNull() ? number_.view() : QStringView(name_); }

private:
    Basic::NumberPiece number_;
    QString name_;
};

// The code of a statement whose title row has no code line of its own: "%",
// then per further row a backslash and what `rowLines` writes for the row
// into the statement's one code buffer.
QString RowsCode(const QStringList& rows, const std::function<void(TextWriter& code, const QString& row)>& rowLines);

// A number as typed: digits with at most one point, an optional leading "-"
// and an optional exponent ("1E2"); blanks around it aside.
bool IsNumber(const QString& text);

// The unit name of an axis ("in", "ft", "mm", "cm", "ct" or the user's), ""
// for any other unit code.
QString UnitName(int axis);

}  // namespace AxisMoveText
