/*
 * Words the begin and stop statements as a row, reads such a row back into a Choice, and makes the
 * command from what was read. BeginCode and StopCode depend on the row text alone, so a changed
 * phrase in BeginRow or StopRow must also be changed in what readRow looks for. When all axes are
 * chosen, the row and the command leave out the axis letters and the coordinated sequence.
 */
#include "instructions/motion/BeginStopMotion.h"

#include "core/text/WordSearch.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/MotionText.h"

using W = QLatin1String;

namespace BeginStopMotion {

namespace {

const W Coordinated(" and coordinated sequence");

Choice readRow(const QString& text, W allTitle)
{
    const QString row = AxisChoice::ReadOpen(text).row;
    Choice choice;
    choice.all = row.contains(allTitle);
    // Matched without a closing period, because a stop row may go on with "no trippoint" after
    // this phrase.
    choice.coordinated = row.contains(Coordinated);
    choice.axes = AxisChoice::LettersIn(row);
    // This piece is common to both stop endings, " and no trippoint." and " and coordinated
    // sequence no trippoint.".
    choice.noTrippoint = WordSearch::Holds(row, W("no trippo"));
    return choice;
}

}  // namespace

QString BeginRow(const Choice& choice)
{
    if (choice.all)
        return QStringLiteral("#Begin all motion.");
    const QString letters = AxisChoice::Letters(choice.axes);
    return W("#Begin motion - ") + letters + (choice.coordinated ? Coordinated + u'.' : QStringLiteral("."));
}

QString StopRow(const Choice& choice)
{
    if (choice.all)
        return QStringLiteral("#Stop all motion.");
    QString row = W("#Stop motion - ") + AxisChoice::Letters(choice.axes);
    if (choice.coordinated)
        row += choice.noTrippoint ? W(" and coordinated sequence no trippoint.") : W(" and coordinated sequence.");
    else
        row += choice.noTrippoint ? W(" and no trippoint.") : W(".");
    return row;
}

Choice ReadBeginRow(const QString& row)
{
    return readRow(row, W("#Begin all motion"));
}

Choice ReadStopRow(const QString& row)
{
    return readRow(row, W("#Stop all motion"));
}

QString BeginCode(const QString& row)
{
    // This test has to come before the reading, which treats a commented-out row as its open form
    // and would yield a command.
    if (row.startsWith(W("#/")))
        return QString();
    const Choice choice = ReadBeginRow(row);
    QString command;
    // The order decides: all axes gives "%BG " with no letters, and a coordinated sequence gives
    // "%BGS" even if the row also names axes.
    if (choice.all)
        command = QStringLiteral("%BG ");
    else if (choice.coordinated)
        command = QStringLiteral("%BGS");
    else
        command = W("%BG ") + AxisChoice::Letters(choice.axes);
    return command + MotionText::CRLF;
}

QString StopCode(const QString& row)
{
    if (row.startsWith(W("#/")))
        return QString();
    const Choice choice = ReadStopRow(row);
    if (choice.all)
        return W("%ST ") + MotionText::CRLF;
    const QString letters = AxisChoice::Letters(choice.axes);
    // For X and Y this gives "%ST XY; AM XY", with the coordinated sequence "%ST XYS; AM S".
    // Without the trippoint the part from the semicolon on is left out.
    QString command = W("%ST ") + letters;
    if (choice.coordinated)
        command += choice.noTrippoint ? W("S") : W("S; AM S");
    else if (!choice.noTrippoint)
        command += W("; AM ") + letters;
    return command + MotionText::CRLF;
}

}  // namespace BeginStopMotion
