#pragma once
// The texts of the program list's section rows and the row forms that every
// part of the editor recognises.
#include <QLatin1String>
#include <QString>
#include <QStringView>

namespace Rows {

inline constexpr QLatin1String ConfigHeader("---------- Configuration ----------");
inline constexpr QLatin1String MainHeader("---------- Main Program ----------");
inline constexpr QLatin1String MainEnd("#End of Main Program");
inline constexpr QLatin1String SubHeader("---------- Subroutine(s) ----------");
inline constexpr QLatin1String Indent("   ");
inline constexpr QLatin1String DoubleIndent("      ");

// A continuation row: its first character that is not a blank is "~".
bool isContinuation(QStringView row);

// The part of a row that the key tests of the edit dispatch and the rebuild
// look at. Rows that carry text the user typed (file names of imports, print
// messages, label, subroutine and jump names, jump conditions, prompts,
// comments) are cut to their own fixed wording, so that the user's words can
// never make another kind's key hold; every other row is tested whole (and
// shares the row's text).
QString FixedWording(const QString& row);

}  // namespace Rows
