#pragma once
// The dedicated-inputs statement (kind 10): whether the limit switch, home
// switch and position latch inputs are active low ("-1") or high ("1"), the
// first three fields of CN. Its rows mark the configuration section by the
// word "Configure" of their own beginning.
#include <QString>

#include <array>
#include <optional>

class ProgramModel;

namespace DedicatedInputs {

inline constexpr qint16 Kind = 10;

// True for an input active high: limit, home, latch in this order.
using Levels = std::array<bool, 3>;

QString Row(const Levels& high, bool configuration);
// "%CN" (no blank) and the fields as the row's parentheses hold them.
QString Code(const QString& fields);
QString Fields(const Levels& high);
// The text between the row's first "(" and first ")"; nothing without both.
std::optional<QString> RowFields(const QString& row);
// A field without "-" is active high; the fields are judged by that alone.
Levels ReadRow(const QString& row);
// Whether a row names the configuration section ("Configu" in it).
bool InConfiguration(const QString& row);

}  // namespace DedicatedInputs

void UpdateProgIOSW(ProgramModel& model, qint16 LinNum);
