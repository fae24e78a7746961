#pragma once
// What the analog-feedback and arm-latch statements share: one row naming
// the chosen axes by their letters, in the configuration section or in the
// current program section.
#include <QString>

namespace AxisChoiceRow {

// `begins`, the letters, then " Configuration." or ".".
QString Row(QLatin1String begins, const QString& letters, bool configuration);
// Each of X, Y, Z and W the row holds anywhere, in this order.
QString LettersIn(const QString& row);

}  // namespace AxisChoiceRow
