#include "instructions/motion/MotionText.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

using namespace Basic;

namespace MotionText {

int AxisOfLetter(const QString& letter)
{
    static const QLatin1String letters[] = {QLatin1String("X"), QLatin1String("Y"), QLatin1String("Z"),
                                            QLatin1String("W")};
    for (int axis = 0; axis < 4; ++axis)
        if (letter == letters[axis])
            return axis;
    return -1;
}

QString AxisLetter(int axis)
{
    return axis >= 0 && axis < 4 ? QString(QLatin1String("XYZW").at(axis)) : QString();
}

QString AccelDecelPart(const QString& accel, const QString& accelUnit, const QString& decel,
                       const QString& decelUnit)
{
    QString part;
    if (!accel.isEmpty())
        part += QLatin1String(", accel ") + accel + u' ' + accelUnit;
    if (!decel.isEmpty())
        part += QLatin1String(", decel ") + decel + u' ' + decelUnit;
    return part;
}

namespace {

// "@" followed by a name; a lone "@" counts as an empty box.
bool namesVariable(const QString& text)
{
    return IsVariable(text) && text.size() > 1;
}

}  // namespace

QString TidyValue(const QString& text)
{
    if (Trim(text).isEmpty())
        return QStringLiteral("0");
    if (namesVariable(text))
        return text;
    return PlainDecimal(Val(text));
}

std::optional<QString> Between(const QString& row, const QString& key, const QString& endMark)
{
    const int p = InStr(row, key);
    if (p == 0)
        return std::nullopt;
    const int start = p + Len(key);
    const int end = InStr(p, row, endMark);
    if (end < start)
        return std::nullopt;
    return Trim(Mid(row, start, end - start));
}

std::optional<QString> WordValue(const QString& row, const QString& word)
{
    const qsizetype found = WordSearch::Find(row, word);
    if (found < 0)
        return std::nullopt;
    qsizetype start = found + word.size();
    while (start < row.size() && row.at(start) == u' ')
        ++start;
    qsizetype end = row.indexOf(u' ', start);
    if (end < 0)
        end = row.size();
    return row.mid(start, end - start);
}

double SmoothnessNumber(const QString& row)
{
    const QString text = row.endsWith(u'.') ? Left(row, Len(row) - 1) : row;
    const int p = InStr(text, QStringLiteral("smoothness"));
    return p == 0 ? 0 : Val(Mid(text, p + 10));
}

QString SmoothingValue(double smoothness)
{
    return Format((256 - smoothness) / 256, QStringLiteral("#.####"));
}

QString NumberText(double value, Digits digits)
{
    return digits == Digits::Single ? SingleText(float(value)) : DoubleText(value);
}

QString ScaledValue(const QString& text, float scale, Digits digits)
{
    if (namesVariable(text))
        return VariableName(text) + u'*' + SingleText(scale);
    return NumberText(WholeCount(SingleValue(scale) * Val(text), WholeRule::Down), digits);
}

QString AngleValue(const QString& text, Digits digits)
{
    if (IsVariable(text) || text.startsWith(QLatin1String("-@")))
        return VariableOrText(text);
    return NumberText(Val(text), digits);
}

QString VariableOrText(const QString& text)
{
    if (IsVariable(text))
        return VariableName(text);
    if (text.startsWith(QLatin1String("-@")))
        return u'-' + text.mid(2);
    return text;
}

void WriteIfChanged(QString& lines, double& written, double value, const QString& line)
{
    if (value == written)
        return;
    lines += line + CRLF;
    written = value;
}

}  // namespace MotionText
