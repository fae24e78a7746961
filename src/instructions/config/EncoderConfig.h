#pragma once
// The encoder statement (kind 4): a title row and one detail row per axis
// entry with the main and auxiliary encoder types (CE); a row may also carry
// a define-position part, whose positions go into the code as in the
// define-position statement.
#include "setup/AxisSetup.h"

#include <QString>

#include <optional>

class ProgramModel;

namespace EncoderConfig {

inline constexpr qint16 Kind = 4;
inline constexpr QLatin1String Title("#Configure Encoder.");

struct Entry {
    QChar axis = u'X';
    int main = 0;      // 0 to 3
    int aux = 0;       // the auxiliary type times 4
    QString mainPosition;  // the define-position part, when either is not empty
    QString auxPosition;
    bool configuration = true;
};

QString DetailRow(const Entry& entry);
QString RowCode(const QString& row, const AxisSetupTable& setup);

// What the loader fills from a detail row: the main option, the auxiliary
// option (the value divided by 4), the axis (the last of X, Y, Z, W found)
// and the define-position part's two values.
struct Loaded {
    std::optional<int> main;
    std::optional<int> auxOption;
    std::optional<QChar> axis;
    std::optional<QString> mainPosition;
    std::optional<QString> auxPosition;
    bool configuration = false;
};
Loaded ReadRow(const QString& row);

}  // namespace EncoderConfig

void UpdateProgCfgENC(ProgramModel& model, qint16 LinNum);
