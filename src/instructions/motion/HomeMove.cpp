/*
 * Writes and reads the rows of the home, edge and index searches and makes their code. searchOf
 * and axesOf decide what a row means for both the reading and the coding side. CodeText keeps one
 * Written for the whole statement and hands it to rowLines row by row, so speed and rates are
 * written again just when they or the axes change; the rows must therefore be coded in their
 * order.
 */
#include "instructions/motion/HomeMove.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

#include <QStringBuilder>
#include <array>

using namespace AxisMoveText;
using MotionText::CRLF;
using MotionText::Digits;
using W = QLatin1String;

namespace HomeMove {

// An index search has a fixed speed of 400 count/s, and just its sign is chosen; speed, rates and
// trippoint of the values are not used for it. The other searches carry them all, with the
// trippoint wording behind the full stop.
QString SearchRow(const SearchValues& v)
{
    if (v.search == Search::Index)
        return W("   ~ Find Index, Axis ") + v.axes + W(", speed ") + (v.backward ? W("-") : W("")) + W("400 count/s.");
    QString row = (v.search == Search::Edge ? W("   ~ Find Edge, Axis ") : W("   ~ Find Home, Axis ")) + v.axes
        + W(", speed ") + v.speed + u' ' + v.speedUnit
        + MotionText::AccelDecelPart(v.accel, v.accelUnit, v.decel, v.decelUnit) + u'.';
    if (v.noTrippoint)
        row += W("no trippoint.");
    return row;
}

namespace {

// The search of a row; of several words the index search wins, then the edge.
Search searchOf(QStringView row)
{
    if (WordSearch::Holds(row, W("Index")))
        return Search::Index;
    if (WordSearch::Holds(row, W("Edge")))
        return Search::Edge;
    return Search::HomeSwitch;
}

QStringView axesOf(QStringView row)
{
    return MotionText::Between(row, u"Axis", u",").value_or(QStringView());
}

}  // namespace

SearchValues ReadSearchRow(const QString& Temp)
{
    SearchValues v;
    v.search = searchOf(Temp);
    v.axes = axesOf(Temp).toString();
    v.speed = MotionText::WordText(Temp, u"speed");
    v.accel = MotionText::WordText(Temp, u"accel");
    v.decel = MotionText::WordText(Temp, u"decel");
    // A "-" anywhere in the row counts as backward, so wording with a hyphen would change what is
    // read here.
    v.backward = Temp.contains(u'-');
    v.noTrippoint = WordSearch::Holds(Temp, W("no trippo"));
    return v;
}

namespace {

// What the code of one statement keeps from row to row: each axis's scale as
// a number and as the factor a variable is written with, worked out once for
// the statement, and the values written last.
struct Written {
    // The factor text is for variables, whose value is not known here: the multiplication has to
    // be written into the code, while a plain number can be multiplied at once.
    explicit Written(const AxisSetupTable& setup)
    {
        for (std::size_t axis = 0; axis < scale.size(); ++axis) {
            scale[axis] = Basic::SingleValue(setup.SetupScale[axis]);
            variableScale[axis] = u'*' + Basic::SingleText(setup.SetupScale[axis]);
        }
    }

    std::array<double, 4> scale{};
    std::array<QString, 4> variableScale;
    QString axes;
    double speed = 0, accel = 0;
    float decel = 0;
};

// One value for every axis of `axes` (`append(axis)` writes it), the other
// places empty.
template <typename Append>
void appendAxisList(TextWriter& code, QStringView axes, const Append& append)
{
    // Marking places first makes the order of the letters unimportant: "ZX" gives the same list as
    // "XZ". A letter given twice counts once, and one that is no axis is dropped.
    std::array<bool, 4> present{};
    for (QChar letter : axes) {
        const int axis = AxisOfLetter(letter);
        if (axis >= 0)
            present[std::size_t(axis)] = true;
    }
    AppendPresentAxes(code, present, u",", append);
}

void rowLines(TextWriter& code, const QString& row, Written& written)
{
    const Search search = searchOf(row);
    const QStringView axes = axesOf(row);
    const bool declined = WordSearch::Holds(row, W("no trippo"));
    // Axes that start with "A" are taken by the home search alone, in the branch below; for an
    // edge or index search they give no code, and neither does a row without axes.
    if (axes.isEmpty() || (search != Search::HomeSwitch && axes.startsWith(u'A')))
        return;
    if (search == Search::HomeSwitch && axes.startsWith(u'A')) {
        code += W("HM");
        code += CRLF;
        code += declined ? W("BG") : W("BG;AM");
        code += CRLF;
        return;
    }

    // This branch returns before the comparison, so its jog speed is not remembered in `written`.
    // For XY and a "-" in the row the values are "-400,-400". No AM follows, whatever the row says
    // of the trippoint.
    if (search == Search::Index) {
        const QLatin1String jog = row.contains(u'-') ? W("-400") : W("400");
        code += W("JG ");
        appendAxisList(code, axes, [&code, jog](int) { code += jog; });
        code += CRLF % W("FI") % axes % CRLF % W("BG") % axes % CRLF;
        return;
    }

    const std::optional<QStringView> speed = WordValue(row, u"speed");
    const std::optional<QStringView> accel = WordValue(row, u"accel");
    const std::optional<QStringView> decel = WordValue(row, u"decel");
    // The same text is scaled separately for each named axis, because the axes may have different
    // scales.
    const auto line = [&](QLatin1String command, QStringView text, Digits digits) {
        code += command;
        appendAxisList(code, axes, [&](int axis) {
            const std::size_t a = std::size_t(axis);
            code += CountPiece(text, written.scale[a], digits, true, written.variableScale[a]).view();
        });
        code += CRLF;
    };
    // The remembered axes start empty and the row's are not, so the first row that gets here
    // writes its speed and the rates it gives, even when they are 0. After that, a row with the
    // same axes and a new acceleration writes just the AC line before its search.
    const bool newAxes = axes != written.axes;
    const double speedValue = Basic::Val(speed.value_or(QStringView()));
    if (newAxes || speedValue != written.speed) {
        line(W("SP "), speed.value_or(QStringView()), Digits::Double);
        written.speed = speedValue;
    }
    if (accel) {
        const double value = Basic::Val(*accel);
        if (newAxes || value != written.accel) {
            line(W("AC "), *accel, Digits::Double);
            written.accel = value;
        }
    }
    if (decel) {
        // The deceleration is remembered as a float, so the new value is narrowed before
        // comparing; a double such as 0.1 would otherwise differ from its own stored copy each
        // time.
        const float value = float(Basic::Val(*decel));
        if (newAxes || value != written.decel) {
            line(W("DC "), *decel, Digits::Single);
            written.decel = value;
        }
    }
    // The letters are copied because `axes` is a view into this row, while `written` lives on to
    // the next one. This comes after the rates, which all need the old comparison.
    if (newAxes) {
        // Kept in its own buffer from row to row.
        written.axes.resize(0);
        written.axes += axes;
    }
    if (search == Search::Edge)
        code += W("FE") % axes % CRLF;
    else
        code += W("HM") % CRLF;
    // "no trippo" in the row leaves out the AM part, so XY gives "BGXY" in place of "BGXY;AMXY".
    if (declined)
        code += W("BG") % axes % CRLF;
    else
        code += W("BG") % axes % W(";AM") % axes % CRLF;
}

}  // namespace

// A fresh Written for each call means that nothing is assumed about the speeds or rates left by an
// earlier statement.
QString CodeText(const QStringList& rows, const AxisSetupTable& setup)
{
    Written written(setup);
    return RowsCode(rows, [&](TextWriter& code, const QString& row) { rowLines(code, row, written); });
}

}  // namespace HomeMove
