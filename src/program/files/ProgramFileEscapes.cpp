#include "program/files/ProgramFileEscapes.h"

#include "core/text/WordSearch.h"

using W = QLatin1String;

namespace ProgramFile {

namespace {

const QString Quote = QStringLiteral("\"");
const QString EscapedQuote = QStringLiteral("\x11$");

// One prompt turned from one form into the other, the first one still in the
// old form; false when there is none left (every later turn would find none
// either). `opening` ends with the character that opens the prompt, `closing`
// with the one that closes it.
bool turnFirstPrompt(QString& code, QLatin1String mainOpening, QLatin1String auxOpening, QLatin1String closing,
                     QChar open, QChar close)
{
    const QLatin1String opening = WordSearch::Holds(code, W("\\IN {P2}")) ? auxOpening : mainOpening;
    const qsizetype start = code.indexOf(opening);
    if (start < 0)
        return false;
    const qsizetype openAt = start + opening.size() - 1;
    const qsizetype end = code.indexOf(closing, openAt + 1);
    if (end < 0)
        return false;
    code[openAt] = open;
    code[end + closing.size() - 1] = close;
    return true;
}

}  // namespace

QString EscapeQuotes(const QString& text)
{
    if (!text.contains(u'"'))
        return text;
    QString escaped = text;
    return escaped.replace(Quote, EscapedQuote);
}

QString RestoreQuotes(const QString& text)
{
    if (!text.contains(u'\x11'))
        return text;
    QString restored = text;
    return restored.replace(EscapedQuote, Quote);
}

QString PutPromptBraces(const QString& code, int numLines)
{
    QString braced = code;
    for (int turn = 1; turn < numLines; ++turn)
        if (!turnFirstPrompt(braced, W("\\IN \""), W("\\IN {P2} \""), W("->\""), u'{', u'}'))
            break;
    return braced;
}

QString TakePromptBraces(const QString& code, int numLines)
{
    QString quoted = code;
    for (int turn = 1; turn < numLines; ++turn)
        if (!turnFirstPrompt(quoted, W("\\IN {"), W("\\IN {P2} {"), W("->}"), u'"', u'"'))
            break;
    return quoted;
}

}  // namespace ProgramFile
