/*
 * Converts equations between the user's text, list rows, the stored record and code, and works out
 * which variables and arrays a program has declared. An equation stands between "~" and a final
 * "." in its row; EquationRow writes that form, and ReadEquation and RebuildStatement take it
 * apart. DeclaredNames is separate from this: it gathers declarations and deallocations from all
 * rows before it filters, so their order in the list does not matter. Positions from InStr count
 * from 1, with 0 for not found.
 */
#include "instructions/flow/MathEquation.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

#include <QSet>

using namespace Basic;
using W = QLatin1String;

namespace MathEquation {

namespace {

const QString CRLF = QStringLiteral("\r\n");
constexpr int NamesPerRow = 11;
constexpr int NamesPerList = 101;

// The row's text after its first "~", as it stands.
QString afterTilde(const QString& row)
{
    const int t = InStr(row, QStringLiteral("~"));
    return t == 0 ? QString() : Mid(row, t + 1);
}

// The piece of a row the record keeps: from its "~" on, without the final
// "." when that is the first "." after the "~".
QString piece(const QString& row)
{
    const int t = InStr(row, QStringLiteral("~"));
    if (t == 0)
        return Trim(row);
    const int d = InStr(t, row, QStringLiteral("."));
    // "   ~A=1." has its first "." at 8, the row's length, and gives "~A=1". In "   ~A=1.5." the
    // first "." is the decimal point at 8 of 10, so the piece keeps its final ".".
    if (d == Len(row))
        return Trim(Mid(row, t, d - t));
    return Trim(Mid(row, t));
}

// The names a declaration row lists: after its first "-" and the blank
// behind it, up to its last character, split at ",".
QStringList declaredIn(const QString& row)
{
    const int dash = InStr(row, QStringLiteral("-"));
    if (dash == 0)
        return {};
    const int start = dash + 2;
    QStringList names;
    // The length leaves out the row's last character: in "X - A,B." the dash is at 3, the start at
    // 5, and 8 - 5 = 3 characters give "A,B". Blank names are skipped, and those after the
    // eleventh are dropped.
    for (const QString& name : Mid(row, start, Len(row) - start).split(u','))
        if (names.size() < NamesPerRow && !Trim(name).isEmpty())
            names.append(Trim(name));
    return names;
}

// The names a deallocation row lists: after its first "-" up to the next ".".
QStringList deallocatedIn(const QString& row)
{
    const int dash = InStr(row, QStringLiteral("-"));
    if (dash == 0)
        return {};
    // Unlike a declaration, this list ends at the first "." after the dash, or at the row's end
    // without one, and has no limit on names.
    const int end = InStr(dash, row, QStringLiteral("."));
    const QString names = end == 0 ? Mid(row, dash + 1) : Mid(row, dash + 1, end - dash - 1);
    QStringList result;
    for (const QString& name : names.split(u','))
        if (!Trim(name).isEmpty())
            result.append(Trim(name));
    return result;
}

// Cuts off the size, so that deallocating "TAB" also matches the declared "TAB[10]".
QString arrayName(const QString& declared)
{
    const qsizetype bracket = declared.indexOf(u'[');
    return Trim(bracket < 0 ? declared : declared.left(bracket));
}

void listOnce(QStringList& list, QSet<QString>& seen, const QString& name)
{
    // The first occurrence sets the place in the list; once the list is full, further names are
    // dropped without notice.
    if (list.size() < NamesPerList && !seen.contains(name)) {
        seen.insert(name);
        list.append(name);
    }
}

}  // namespace

QString EquationRow(const QString& equation)
{
    return W("   ~") + UCase(equation) + u'.';
}

QString ReadEquation(const QString& row)
{
    QString equation = Trim(afterTilde(row));
    // Only one "." is removed, the one EquationRow added, so an equation that itself ends in "."
    // survives the round trip.
    if (equation.endsWith(u'.'))
        equation.chop(1);
    return equation;
}

std::optional<QString> BracketMessage(const QString& equation)
{
    // Compares the counts alone: "A[B[1]" has two opening and one closing bracket, so one extra
    // "[" is reported.
    const qsizetype b = equation.count(u'[') - equation.count(u']');
    if (b > 0)
        return QString::number(b) + W(" extra '[' bracket(s) !!!");
    if (b < 0)
        return QString::number(-b) + W(" extra ']' bracket(s) !!!");
    return std::nullopt;
}

ProgStatement RebuildStatement(const QStringList& rows)
{
    ProgStatement record;
    record.InstType = Kind;
    record.NumLines = qint16(rows.size());
    if (rows.isEmpty())
        return record;
    // The mark on the first row covers the whole block: all rows are joined as text, and no code
    // is made.
    if (rows.first().startsWith(W("#/"))) {
        record.StmtText = rows.join(QString());
        return record;
    }
    record.StmtText = TitleRow;
    // Row 0 is the title, so equations start at 1. The "%" is written once, before the first
    // equation, while each equation gets its own backslash and CR LF. Rows for A=1 and B=2 add
    // "~A=1~B=2" to the statement text.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (i == 1)
            record.CmdText = QStringLiteral("%");
        record.CmdText += u'\\' + ReadEquation(rows.at(i)) + CRLF;
        record.StmtText += piece(rows.at(i));
    }
    return record;
}

// One "Deallocate all" row empties its list even if declarations follow it, and a name deallocated
// anywhere is left out.
Declared DeclaredNames(const QStringList& rows)
{
    QStringList variables, arrays;
    QSet<QString> variableOut, arrayOut;
    bool noVariables = false, noArrays = false;
    for (const QString& raw : rows) {
        const QString row = Trim(raw);
        if (WordSearch::Holds(row, W("Declare variable(s)")))
            variables += declaredIn(row);
        else if (WordSearch::Holds(row, W("Declare array(s)")))
            arrays += declaredIn(row);
        else if (WordSearch::Holds(row, W("Deallocate all variables")))
            noVariables = true;
        else if (WordSearch::Holds(row, W("Deallocate all arrays")))
            noArrays = true;
        else if (WordSearch::Holds(row, W("Deallocate variable(s)")))
            for (const QString& name : deallocatedIn(row))
                variableOut.insert(name);
        else if (WordSearch::Holds(row, W("Deallocate array(s)")))
            for (const QString& name : deallocatedIn(row))
                arrayOut.insert(arrayName(name));
    }
    Declared declared;
    QSet<QString> seen;
    if (!noVariables)
        for (const QString& name : variables)
            if (!variableOut.contains(name))
                listOnce(declared.variables, seen, name);
    // Variables and arrays are told apart, so a name already listed as a variable must not block
    // an array of the same name.
    seen.clear();
    if (!noArrays)
        for (const QString& name : arrays)
            if (!arrayOut.contains(arrayName(name)))
                listOnce(declared.arrays, seen, name);
    return declared;
}

}  // namespace MathEquation
