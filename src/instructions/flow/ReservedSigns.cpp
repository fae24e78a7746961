/*
 * Strips one reserved sign per call from typed text and reports it; the length is judged once no
 * sign is found.
 */
#include "instructions/flow/ReservedSigns.h"

namespace ReservedSigns {

QString FirstRemoved(const QString& text, QString& warning)
{
    warning.clear();
    QString kept = text;
    // A quote is dealt with before a brace wherever they stand: {a" loses its quote first.
    qsizetype at = kept.indexOf(u'"');
    if (at >= 0) {
        warning = QStringLiteral("Quote sign (\") is reserved for system !!!");
    } else {
        const qsizetype open = kept.indexOf(u'{');
        const qsizetype close = kept.indexOf(u'}');
        // A sign that is absent has index -1, so the smaller index counts just when both are
        // present.
        at = open < 0 ? close : close < 0 ? open : qMin(open, close);
        if (at >= 0)
            warning = QStringLiteral("Brace sign ({ or }) is reserved for system !!!");
    }
    if (at >= 0)
        kept.remove(at, 1);
    return kept;
}

QString Checked(const QString& text, int longest, const QString& tooLong, QString& warning)
{
    const QString kept = FirstRemoved(text, warning);
    if (warning.isEmpty() && kept.size() > longest)
        warning = tooLong;
    return kept;
}

}  // namespace ReservedSigns
