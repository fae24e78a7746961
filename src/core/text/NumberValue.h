#pragma once
// The value of a text: its leading number, 0 when there is none. Blanks,
// tabs and line feeds are skipped wherever they stand, as the BASIC runtime
// does (" 1 2" gives 12); then an optional sign, digits with at most one
// point, and reading stops at the first character that cannot continue the
// number: "12abc" gives 12, "-3.5e" gives -3.5, "@SPD" gives 0.
#include <QString>
#include <QStringView>

namespace Basic {

// The runtime's conversion: the number may end in an exponent, "E" or "D"
// (either case), an optional sign and digits ("1.5E3" gives 1500); an "E"
// without digits ends the number. A value too large for a double gives 0.
double Val(QStringView text);

// The same without an exponent: sign, digits and one point only ("1E3" gives
// 1), for the texts whose value is read that way.
double LeadingNumber(QStringView text);

// True when text begins with "@": it names a controller variable instead of
// giving a number.
bool IsVariable(QStringView text);
inline bool IsVariable(const QString& text)
{
    return IsVariable(QStringView(text));
}

// The text after the leading "@" of a variable (unchanged when there is no "@").
QString VariableName(const QString& text);

} // namespace Basic
