#pragma once
// The wording of the mathematical-equation statement (kind 500): one row per
// equation under the title, one code line per row, and the variables and
// arrays a program declares, which the equation builder offers.
#include "program/model/ProgStatement.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <optional>

namespace MathEquation {

inline constexpr qint16 Kind = 500;
inline constexpr QLatin1String TitleRow("#Mathematical Equation.");

// The row ADD puts into the program list: three blanks, "~", the equation in
// capitals and ".".
QString EquationRow(const QString& equation);

// The equation a row holds: the text after its first "~", trimmed, without
// one final "." (a row stored without it, "~D=1.5", keeps its last digit).
QString ReadEquation(const QString& row);

// The message for unbalanced square brackets, or nothing when they balance.
std::optional<QString> BracketMessage(const QString& equation);

// The record of a statement from its rows, the title first; a title that
// is commented out gives the rows' text and no code.
ProgStatement RebuildStatement(const QStringList& rows);

// The names the program's declaration rows leave declared, each once, in
// program order, at most 101 of each.
struct Declared {
    QStringList variables;
    QStringList arrays;  // with their bracketed sizes, as declared
};
Declared DeclaredNames(const QStringList& rows);

}  // namespace MathEquation
