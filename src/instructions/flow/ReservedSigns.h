#pragma once
// The signs a typed message or prompt may not hold: the double quote, which
// the code puts around it, and the braces, which the list row puts around it.
#include <QString>

namespace ReservedSigns {

// The text with its first reserved sign removed, and the warning that says
// which; the text unchanged and no warning when it holds none. A change the
// removal makes comes back here, so each sign gets its own warning.
QString FirstRemoved(const QString& text, QString& warning);

// A typed message or prompt with its first reserved sign removed; without
// one, `tooLong` warns of a text longer than `longest`, which stays whole.
QString Checked(const QString& text, int longest, const QString& tooLong, QString& warning);

}  // namespace ReservedSigns
