#include "instructions/motion/SingleAxisMove.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

#include <QStringBuilder>

using namespace AxisMoveText;
using MotionText::CRLF;
using MotionText::Digits;
using W = QLatin1String;

namespace SingleAxisMove {

QString MoveRow(const Move& m)
{
    const QString sign = m.backward ? QStringLiteral("-") : QString();
    QString row = W("   ~ jog, Axis ") + m.axis;
    if (m.type == MoveType::BySpeed)
        row += W(", By speed ") + sign + m.speed + u' ' + m.speedUnit;
    else
        row += (m.type == MoveType::Absolute ? W(", Absolute  ") : W(", Incremental  ")) + sign + m.distance + u' '
            + m.lengthUnit + W(", speed ") + m.speed + u' ' + m.speedUnit;
    row += MotionText::AccelDecelPart(m.accel, m.accelUnit, m.decel, m.accelUnit);
    row += W(", smoothness ") + m.smoothness + u'.';
    if (m.noTrippoint)
        row += W("no trippoint.");
    return row;
}

namespace {

MoveType typeOf(QStringView row)
{
    if (WordSearch::Holds(row, W("By")))
        return MoveType::BySpeed;
    return WordSearch::Holds(row, W("Absolute")) ? MoveType::Absolute : MoveType::Incremental;
}

// The value that carries the move's sign: the distance, or the speed of a
// move by speed.
QStringView signedValue(QStringView row, MoveType type)
{
    const char16_t* word = type == MoveType::BySpeed ? u"speed" : type == MoveType::Absolute ? u"Absolute" : u"Incremental";
    return WordValue(row, word).value_or(QStringView());
}

// The letter after "Axis " (the character after the blank), "" without one.
QStringView axisOf(QStringView row)
{
    const qsizetype p = WordSearch::Find(row, W("Axis"));
    return p < 0 ? QStringView() : row.mid(p + 5, 1);
}

// The part of a row before its "no trippo", the whole row without one.
QStringView beforeNoTrippoint(QStringView row)
{
    const qsizetype cut = WordSearch::Find(row, W("no trippo"));
    return cut < 0 ? row : row.left(cut);
}

}  // namespace

Move ReadMoveRow(const QString& Temp)
{
    Move m;
    m.axis = axisOf(Temp).toString();
    m.type = typeOf(Temp);
    const QStringView value = signedValue(Temp, m.type);
    m.backward = value.startsWith(u'-');
    const QStringView magnitude = m.backward ? value.mid(1) : value;
    m.speed = MotionText::WordText(Temp, u"speed");
    if (m.type == MoveType::BySpeed)
        m.speed = magnitude.toString();
    else
        m.distance = (m.type == MoveType::Absolute && !Basic::IsVariable(magnitude) ? value : magnitude).toString();
    m.accel = MotionText::WordText(Temp, u"accel");
    m.decel = MotionText::WordText(Temp, u"decel");
    m.smoothness = Basic::PlainDecimal(MotionText::SmoothnessNumber(beforeNoTrippoint(Temp)));
    m.noTrippoint = WordSearch::Holds(Temp, W("no trippo"));
    return m;
}

namespace {

// A smoothing factor's text in one pattern, kept with its value.
struct FactorText {
    double factor = -1;
    QString text;
};

// What the code of one statement remembers from row to row; -1 until
// written. The smoothing factor's text is kept for each of its two patterns,
// as the rows of a statement mostly repeat it.
struct Written {
    int axis = -1;
    double speed = -1, accel = -1, decel = -1, smooth = -1;
    FactorText threePlaces, fourPlaces;
};

// The factor written "#.###" (three places) or "#.####".
const QString& factorText(Written& written, double factor, bool threePlaces)
{
    FactorText& kept = threePlaces ? written.threePlaces : written.fourPlaces;
    if (factor != kept.factor || kept.text.isEmpty()) {
        kept.text = Basic::Format(factor, threePlaces ? QStringLiteral("#.###") : QStringLiteral("#.####"));
        kept.factor = factor;
    }
    return kept.text;
}

void rowLines(TextWriter& code, const QString& row, const AxisSetupTable& setup, Written& written)
{
    const QStringView letter = axisOf(row);
    const int axis = MotionText::AxisOfLetter(letter);
    if (axis < 0)
        return;
    const MoveType type = typeOf(row);
    const bool bySpeed = type == MoveType::BySpeed;
    const QString& place = AxisPlace(axis);
    // A command, the axis's place and the count of `text`, on a line of its own.
    const auto countLine = [&](QLatin1String command, QStringView text) {
        const CountPiece count(text, double(setup.SetupScale[std::size_t(axis)]), Digits::Double, false,
                               ScaleName(axis));
        code += command % place % count.view() % CRLF;
    };
    const bool newAxis = axis != written.axis;
    const auto write = [&](const char* command, std::optional<QStringView> text, double& remembered) {
        if (!text)
            return;
        const double value = Basic::Val(*text);
        if (!newAxis && !text->contains(u'@') && value == remembered)
            return;
        countLine(QLatin1String(command), *text);
        remembered = value;
    };
    const std::optional<QStringView> speed = WordValue(row, u"speed");
    if (!bySpeed)
        write("SP", speed.value_or(QStringView()), written.speed);
    write("AC", WordValue(row, u"accel"), written.accel);
    write("DC", WordValue(row, u"decel"), written.decel);
    // The row before "no trippo" is shorter than the row only where it stands.
    const QStringView beforeCut = beforeNoTrippoint(row);
    const bool noTrippoint = beforeCut.size() < row.size();
    const double smooth = MotionText::SmoothnessNumber(beforeCut);
    if (newAxis || smooth != written.smooth) {
        const double factor = (256 - smooth) / 256;
        if (bySpeed && newAxis)
            code += W("IT") % letter % u'=' % factorText(written, factor, false) % CRLF;
        else
            code += W("IT") % place % factorText(written, factor, newAxis) % CRLF;
        written.smooth = smooth;
    }
    countLine(QLatin1String(bySpeed ? "JG" : type == MoveType::Absolute ? "PA" : "PR"), signedValue(row, type));
    if (!bySpeed && !noTrippoint)
        code += W("BG") % letter % W(";AM") % letter % CRLF;
    else
        code += W("BG") % letter % CRLF;
    written.axis = axis;
}

}  // namespace

QString CodeText(const QStringList& rows, const AxisSetupTable& setup)
{
    Written written;
    return RowsCode(rows, [&](TextWriter& code, const QString& row) { rowLines(code, row, setup, written); });
}

}  // namespace SingleAxisMove
