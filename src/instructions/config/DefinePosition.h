#pragma once
// The define-position statement (kind 14): a title row and one detail row
// per axis entry, each setting the main (DP) and/or auxiliary (DE) encoder
// position of an axis. The values stand in the rows in user units and go
// into the code times the axis' CntlrScale.
#include "setup/AxisSetup.h"

#include <QString>
#include <QStringList>

class ProgramModel;

namespace DefinePosition {

inline constexpr qint16 Kind = 14;

// The title in the dialog's listing and in a program section, and in the
// configuration section.
inline constexpr QLatin1String ListingTitle("#Define Position.");
inline constexpr QLatin1String ConfigTitle("#Define position.");

struct Entry {
    QChar axis = u'X';
    bool main = false;  // "Main Encoder" checked
    bool aux = false;   // "Aux Encoder" checked
    QString mainValue;  // as typed
    QString auxValue;
    bool configuration = true;
};

QString DetailRow(const Entry& entry);
// Whether the row sets the main position, the auxiliary one, or both.
bool UsesMain(const Entry& entry);
bool UsesAux(const Entry& entry);

// A position box DONE and ADD take: blanks aside a number whose count, the
// value times `scale`, fits a signed 32-bit count.
bool CountFits(const QString& box, float scale);

// The axis of a detail row: the character five places after the "A" of "Axis".
QChar AxisOfRow(const QString& row);
int AxisIndex(QChar letter);

// The code of a detail row, beginning with its backslash.
QString RowCode(const QString& row, const AxisSetupTable& setup);

// What the loader fills from a detail row.
struct Loaded {
    std::optional<QChar> axis;
    std::optional<QString> mainValue;
    std::optional<QString> auxValue;
    bool mainChecked = false;
    bool auxChecked = false;
    bool configuration = false;
};
Loaded ReadRow(const QString& row);

// The code text of a listing: "%" for the title, then each row's code.
QString StatementCode(const QStringList& listing, const AxisSetupTable& setup,
                      QString (*rowCode)(const QString&, const AxisSetupTable&));

// A number of a "( a, b )" text times the scale, in double precision: both the
// main and the second encoder's position are counts in full, so that the two
// encoders are defined at the same count.
QString DoubleCount(const QString& value, float scale);

}  // namespace DefinePosition

// The rebuild of a statement whose rows run from its title to the next empty
// row or row that begins with "#"; shared with the encoder statement.
void UpdateMultiRowConfig(ProgramModel& model, qint16 LinNum, qint16 kind,
                          QString (*rowCode)(const QString&, const AxisSetupTable&));
void UpdateProgCfgDp(ProgramModel& model, qint16 LinNum);
