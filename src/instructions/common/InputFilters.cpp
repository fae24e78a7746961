/*
 * Reduces the text of a box to what the box may keep. The value rules work in a fixed order:
 * control characters go first, then the text is cut at the first character that does not fit, then
 * the end is tidied and put in capitals. The functions hold no state, so the result depends on the
 * arguments alone.
 */
#include "instructions/common/InputFilters.h"

#include "core/text/NumberValue.h"
#include "core/text/Strings.h"

namespace InputFilter {

QString WithoutControlCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text)
        if (ch.unicode() >= 32)
            result += ch;
    return result;
}

QString FreeText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar ch : text)
        if (ch.unicode() >= 32 && ch != u'~' && ch != u'\\')
            result += ch;
    return result.toUpper();
}

namespace {

// ASCII letters only, so an accented letter ends a variable name.
bool isLetter(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

}  // namespace

QString CutToVariableName(const QString& text)
{
    // Without an "@", indexOf gives -1 and the scan starts at 0. For "  @x1;b" it starts at 3 and
    // stops at 5, which keeps the leading blanks: "  @x1".
    qsizetype i = text.indexOf(u'@') + 1;
    if (i < text.size() && isLetter(text.at(i))) {
        ++i;
        while (i < text.size() && (isLetter(text.at(i)) || (text.at(i) >= u'0' && text.at(i) <= u'9')))
            ++i;
    }
    return text.left(i);
}

QString CutBeforeLetters(const QString& text)
{
    if (Basic::IsVariable(Basic::LTrim(text)))
        return CutToVariableName(text);
    // Signs with codes up to 64 pass, so "1-2" stays whole here while CutToNumber makes it "1".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).unicode() > 64)
            return text.left(i);
    return text;
}

QString CutToNumber(const QString& text)
{
    if (Basic::IsVariable(text))
        return CutToVariableName(text);
    return NumberOnly(text);
}

QString DropStrayLastCharacter(const QString& text, bool keepMinus)
{
    // An empty text has to leave here, because back() needs at least one character.
    if (Basic::Trim(text).isEmpty())
        return text;
    const char16_t last = text.back().unicode();
    // A blank is below "0" and counts as stray: "5  " loses one blank here and the other in
    // DropTrailingBlank.
    const bool stray = last > 122 || (last < 48 && !(keepMinus && last == u'-') && last != u'.');
    return stray ? text.left(text.size() - 1) : text;
}

QString DropTrailingBlank(const QString& text)
{
    return text.endsWith(u' ') ? text.left(text.size() - 1) : text;
}

QString MotionValue(const QString& text)
{
    return MotionValueBy(text, ValueRule{});
}

QString MotionValueBy(const QString& text, ValueRule rule)
{
    const QString clean = WithoutControlCharacters(text);
    // Tested on the cleaned text, so a tab in front of the blank does not hide it.
    if (rule.leadingBlankEmpties && clean.startsWith(u' '))
        return QString();
    const QString cut = rule.numberOnly ? CutToNumber(clean) : CutBeforeLetters(clean);
    return Basic::UCase(DropTrailingBlank(DropStrayLastCharacter(cut, rule.keepLastMinus)));
}

QString HomeValue(const QString& text)
{
    return MotionValueBy(text, ValueRule{true, true, true});
}

QString ParameterValue(const QString& text)
{
    return MotionValueBy(text, ValueRule{false, false, false});
}

QString NumberOnly(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (!ch.isDigit() && ch != u'.' && !(ch == u'-' && i == 0))
            return text.left(i);
    }
    return text;
}

QString Displacement(const QString& text)
{
    return Basic::UCase(DropTrailingBlank(CutBeforeLetters(WithoutControlCharacters(text))));
}

QString ArcValue(const QString& text)
{
    const QString clean = WithoutControlCharacters(text);
    if (clean.startsWith(u' '))
        return QString();
    // No blank is dropped here, since cutting to a number already ends the text before one.
    return Basic::UCase(DropStrayLastCharacter(CutToNumber(clean)));
}

QString SmoothnessDigits(const QString& text)
{
    QString digits;
    for (QChar ch : text)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    return digits;
}

bool SmoothnessInRange(const QString& text)
{
    const double value = Basic::Val(text);
    // Both ends count: 255 passes, 256 does not.
    return value >= 0 && value <= 255;
}

}  // namespace InputFilter
