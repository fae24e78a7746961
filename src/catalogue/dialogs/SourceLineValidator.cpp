/*
 * Answers only Invalid or Acceptable: an edit is refused whole, or passes with its text
 * upper-cased in place.
 */
#include "catalogue/dialogs/SourceLineValidator.h"

QValidator::State SourceLineValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    for (const QChar c : input)
        if (c == u'\\' || c.unicode() < 32 || c.unicode() == 127)
            return Invalid;
    input = input.toUpper();
    return Acceptable;
}
