#pragma once
// How texts that hold double quotes travel through the program file, whose text
// items stand in double quotes and can hold none: every quote is written as
// character 17 (DC1) followed by "$", and the prompts of an operator-input
// statement (kind 309) are written in braces instead of quotes.
#include <QLatin1String>
#include <QString>

namespace ProgramFile {

inline constexpr QLatin1String Header("@Kestrane Program File");
inline constexpr qint16 OperatorInputKind = 309;

// Every double quote as DC1 "$", and back.
QString EscapeQuotes(const QString& text);
QString RestoreQuotes(const QString& text);

// The code of an operator-input statement with `numLines` - 1 of its prompts,
// first to last, put into braces: "\IN "text->"" becomes "\IN {text->}", and
// "\IN {P2} "text->"" becomes "\IN {P2} {text->}". The auxiliary-port form is
// taken while the code holds "\IN {P2}" anywhere.
QString PutPromptBraces(const QString& code, int numLines);
// The reverse: `numLines` - 1 prompts in braces turned back into quotes.
QString TakePromptBraces(const QString& code, int numLines);

}  // namespace ProgramFile
