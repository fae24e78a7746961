/*
 * Writes a row from axis letters and finds them again by a case-sensitive search of the whole row,
 * so the fixed text around them must hold no capital X, Y, Z or W.
 */
#include "instructions/config/AxisChoiceRow.h"

namespace AxisChoiceRow {

QString Row(QLatin1String begins, const QString& letters, bool configuration)
{
    return begins + letters + (configuration ? QLatin1String(" Configuration.") : QLatin1String("."));
}

QString LettersIn(const QString& row)
{
    QString letters;
    for (QChar letter : QStringLiteral("XYZW"))
        if (row.contains(letter))
            letters += letter;
    return letters;
}

}  // namespace AxisChoiceRow
