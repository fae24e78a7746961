#pragma once
// What DONE of a limit or servo dialog accepts in a box: a number and
// nothing else once the blanks are left out, so that a text such as "9.9x"
// is refused instead of being written into the controller's code.
#include <QString>

#include <optional>

namespace TypedNumber {

// The value of `text` when, blanks aside, it is an optional sign, digits and
// at most one point with at least one digit; nothing otherwise.
std::optional<double> Read(const QString& text);

// The values of a box as DONE writes them: each piece between commas (the
// last axis's box may hold the surplus of a longer row) a number from `low`
// to `high` in plain decimal form, or empty where `emptyAllowed`; nothing
// when a piece is refused.
std::optional<QString> Canonical(const QString& text, double low, double high, bool emptyAllowed);

}  // namespace TypedNumber
