/*
 * Cuts values out of statement rows and turns them into the text of controller code. Between and
 * WordValue return views into the row, so the row must outlive them; BetweenText and WordText copy
 * the result and turn a missing part into an empty text. ScaledValue and AngleValue write a
 * variable by its name and anything else as a number. WriteIfChanged leaves out a line whose value
 * is the one last written, with the caller keeping that value between calls.
 */
#include "instructions/motion/MotionText.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

using namespace Basic;

namespace MotionText {

QString AxisLetter(int axis)
{
    // The range check comes first because at() must not be given an index outside the four
    // letters.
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
bool namesVariable(QStringView text)
{
    return IsVariable(text) && text.size() > 1;
}

}  // namespace

QString TidyValue(const QString& text)
{
    // Emptiness is tested on the trimmed text, so a box of blanks also becomes "0"; a variable is
    // returned untrimmed, as typed.
    if (Trim(text).isEmpty())
        return QStringLiteral("0");
    if (namesVariable(text))
        return text;
    return PlainDecimal(Val(text));
}

std::optional<QStringView> Between(QStringView row, QStringView key, QStringView endMark)
{
    const qsizetype p = WordSearch::Find(row, key);
    if (p < 0)
        return std::nullopt;
    const qsizetype start = p + key.size();
    // The search starts at the key itself, not after it: with key ", speed" and end mark ",", the
    // key's own comma is found, end lies before start and nothing is returned. The same test
    // catches a missing end mark, which gives -1.
    const qsizetype end = WordSearch::Find(row, endMark, p);
    if (end < start)
        return std::nullopt;
    return Trim(row.mid(start, end - start));
}

std::optional<QStringView> WordValue(QStringView row, QStringView word)
{
    const qsizetype found = WordSearch::Find(row, word);
    if (found < 0)
        return std::nullopt;
    qsizetype start = found + word.size();
    while (start < row.size() && row.at(start) == u' ')
        ++start;
    // Only a blank ends the value, so a comma or full stop written directly after it stays part of
    // the result.
    qsizetype end = WordSearch::Find(row, u' ', start);
    if (end < 0)
        end = row.size();
    return row.mid(start, end - start);
}

QString WordText(QStringView row, QStringView word)
{
    return WordValue(row, word).value_or(QStringView()).toString();
}

QString BetweenText(QStringView row, QStringView key, QStringView endMark)
{
    return Between(row, key, endMark).value_or(QStringView()).toString();
}

double SmoothnessNumber(QStringView row)
{
    const QStringView text = row.endsWith(u'.') ? row.chopped(1) : row;
    const QLatin1String word("smoothness");
    const qsizetype p = WordSearch::Find(text, word);
    return p < 0 ? 0 : Val(text.mid(p + word.size()));
}

QString SmoothingValue(double smoothness)
{
    return Format((256 - smoothness) / 256, QStringLiteral("#.####"));
}

QString NumberText(double value, Digits digits)
{
    return digits == Digits::Single ? SingleText(float(value)) : DoubleText(value);
}

QString ScaledValue(QStringView text, float scale, Digits digits)
{
    // The "@" is dropped and the product is left for the controller to work out: "@RAD" at scale
    // 1000 gives "RAD*1000".
    if (namesVariable(text))
        return text.mid(1).toString() + u'*' + SingleText(scale);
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
    // Both leading characters are cut and the "-" is put back, so "-@A1" gives "-A1".
    if (text.startsWith(QLatin1String("-@")))
        return u'-' + text.mid(2);
    return text;
}

void WriteIfChanged(QString& lines, double& written, double value, const QString& line)
{
    // The comparison is exact. WrittenRates starts at -1, so a first value of 0 or more always
    // gets its line.
    if (value == written)
        return;
    lines += line + CRLF;
    written = value;
}

}  // namespace MotionText
