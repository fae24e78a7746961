/*
 * Builds the text that per-axis commands are put together from: the commas that place an axis,
 * scale-factor names, comma lists, counts, and the code of statements with several rows. AxisList
 * works out which fields are filled and leaves the dropping of trailing separators to
 * AppendPresentAxes. CountPiece settles in its constructor whether it holds a name or a number,
 * and view() then reads whichever was set.
 */
#include "instructions/motion/AxisMoveText.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "instructions/motion/MotionUnits.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Basic;

namespace AxisMoveText {

const QString& AxisPlace(int axis)
{
    static const std::array<QString, 4> places = {QStringLiteral(" "), QStringLiteral(" ,"), QStringLiteral(" ,,"),
                                                  QStringLiteral(" ,,,")};
    // The index is clamped, so an axis of -1 reads as X and one of 5 as W instead of reaching
    // outside the array.
    return places[std::size_t(qBound(0, axis, 3))];
}

const QString& ScaleName(int axis)
{
    static const std::array<QString, 4> names = {QStringLiteral("*SFX"), QStringLiteral("*SFY"),
                                                 QStringLiteral("*SFZ"), QStringLiteral("*SFW")};
    return names[std::size_t(qBound(0, axis, 3))];
}

QString AxisList(const std::array<QString, 4>& fields, const QString& separator)
{
    // With "," as separator, fields of "", "5", "", "" become ",5": the empty X field keeps its
    // comma, those after Y go.
    std::array<bool, 4> present{};
    for (std::size_t axis = 0; axis < fields.size(); ++axis)
        present[axis] = !fields[axis].isEmpty();
    QString list;
    AppendPresentAxes(list, present, separator, [&](int axis) { list += fields[std::size_t(axis)]; });
    return list;
}

CountPiece::CountPiece(QStringView text, double scale, MotionText::Digits digits, bool cut, QStringView variableScale)
{
    // The length tests ask for at least one character after the marker. Setting name_ is also what
    // makes view() prefer it over number_.
    const bool negativeName = text.size() >= 2 && text[0] == u'-' && text[1] == u'@';
    if ((IsVariable(text) && text.size() > 1) || (negativeName && text.size() > 2)) {
        name_ = MotionText::VariableOrText(text.toString());
        name_ += variableScale;
        return;
    }
    const double value = Val(text);
    const double product = value * scale;
    if (digits == MotionText::Digits::Single) {
        // When cutting, both factors go through SingleValue before they are multiplied; without
        // the cut the product is formed in double and narrowed last. Swapping the order can move a
        // product across a whole number.
        const float single = float(cut ? WholeCount(SingleValue(float(scale)) * SingleValue(float(value)),
                                                    WholeRule::Down)
                                       : product);
        number_ = NumberPiece::Single(single);
        return;
    }
    number_ = NumberPiece::Double(cut ? WholeCount(product, WholeRule::Down) : product);
}

QString RowsCode(const QStringList& rows, const std::function<void(TextWriter& code, const QString& row)>& rowLines)
{
    // One buffer for the whole statement, sized for a few lines a row.
    QString code;
    {
        TextWriter out(code, rows.size() * 64);
        out += u'%';
        // Row 0 is the title and adds no code, so three rows give "%", then a backslash and the
        // code of row 1, then the same for row 2.
        for (qsizetype i = 1; i < rows.size(); ++i) {
            out += u'\\';
            rowLines(out, rows.at(i));
        }
    }
    return code;
}

bool IsNumber(const QString& text)
{
    // Accepts "5.", ".5" and "-1E2"; refuses an empty text, a lone ".", a leading "+" and a
    // variable name.
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"));
    return number.match(text.trimmed()).hasMatch();
}

QString UnitName(int axis)
{
    const std::optional<UnitCaptions> units = AxisUnitCaptions(axis);
    return units ? units->length : QString();
}

}  // namespace AxisMoveText
