#include "tools/scope/UploadParse.h"

#include "core/text/Latin1.h"
#include "core/text/NumberValue.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number at the start, after the blanks, tabs and line feeds the value
// skips: a sign, then a digit or a point and a digit.
bool holdsNumber(const QByteArray& text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n'))
        ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    if (at < text.size() && text[at] == '.')
        ++at;
    return at < text.size() && isDigit(text[at]);
}

float valueOf(const QByteArray& piece)
{
    return float(Basic::Val(FromLatin1(piece)));
}

} // namespace

std::vector<float> ParseUpload(const QByteArray& values)
{
    std::vector<float> result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype cr = values.indexOf('\r', from);
        if (cr < 0)
            break;
        result.push_back(valueOf(values.mid(from, cr - from)));
        from = cr + 1;
    }
    const QByteArray rest = values.mid(from);
    if (holdsNumber(rest))
        result.push_back(valueOf(rest));
    return result;
}
