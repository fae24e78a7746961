#pragma once
// The wording of the input-interrupt statement: the collected inputs as list
// text ("IN# 4 + IN# 6", or "Disabled"), the row, and its code: one input by
// its number, several by their mask, the disable entry as 0.
#include "program/model/ProgStatement.h"

#include <QString>

namespace InputInterrupt {

inline constexpr qint16 Kind = 303;

// The input list's entries "  # 1" to "  # 8".
QString Entry(int index);

// The input list after one more input (0 to 7) is collected.
QString WithInput(const QString& inputList, int count, int index);
// Whether the list already names the input (0 to 7).
bool HoldsInput(const QString& inputList, int index);
// The list cut back by one input, as UNDO leaves it (the blank before the
// cut "+" stays).
QString WithoutLastInput(const QString& inputList, int count);
inline const QString Disabled = QStringLiteral("Disabled");

QString Row(const QString& inputList, bool configuration);
// The code of the inputs a list or a row names.
QString Code(const QString& text);

ProgStatement Rebuild(const QString& row, qint16 curLayer);

}  // namespace InputInterrupt
