/*
 * Gives the wording of the Abort Motion row and turns a row back into its choice or its code line.
 */
#include "instructions/motion/AbortMotion.h"

#include "core/text/WordSearch.h"
#include "instructions/motion/MotionText.h"

namespace AbortMotion {

QString Row(bool keepProgram)
{
    return keepProgram ? QStringLiteral("#Abort Motion Without Aborting Program.")
                       : QStringLiteral("#Abort Motion And Program.");
}

bool KeepsProgram(const QString& row)
{
    // Only the wording that keeps the program holds this word; "Abort" stands in both.
    return WordSearch::Holds(row, QLatin1String("Aborting"));
}

QString Code(const QString& row)
{
    if (row.startsWith(QLatin1String("#/")))
        return QString();
    return (KeepsProgram(row) ? QStringLiteral("%AB 1") : QStringLiteral("%AB")) + MotionText::CRLF;
}

}  // namespace AbortMotion
