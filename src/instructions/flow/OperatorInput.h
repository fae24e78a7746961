#pragma once
// The wording of the operator-input statement (kind 309): one row per
// question, each asking on the main or the auxiliary port for a variable or
// for a motion quantity of one axis, and the code the rebuild makes of the
// rows. The dialog frmProgFlowIN, its loader and the updater go through here.
#include "program/model/ProgStatement.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <optional>

namespace OperatorInput {

inline constexpr qint16 Kind = 309;
inline constexpr QLatin1String TitleRow("#User Interface.");

// The motion quantities: 0 to 4 for an axis, as the dialog lists them;
// 5 to 7 the vector speed, acceleration and deceleration, which only rows
// read from a file hold.
inline constexpr int AxisQuantities = 5;
QString QuantityEntry(int quantity);  // "Speed"

struct Question {
    QString prompt;
    bool variable = false;
    QString name;       // variable
    int axis = -1;      // motion quantity of an axis
    int quantity = -1;  // -1: none
    bool auxiliary = false;
};

// The row as the dialog lists it, "~ Prompt {...} ..."; the program list
// holds it after three blanks.
QString RowText(const Question& question);
QString ListRow(const Question& question);

// What a row asks.
Question ReadRow(const QString& row);

// The record of the title and its question rows: "%" and each row's code,
// a row on the auxiliary port with "{P2} " after its "\IN"; a title that is
// commented out gives the rows' text and no code.
ProgStatement RebuildStatement(const QStringList& rows);

// A typed variable name: a letter, then at most seven letters and digits,
// optionally one index in brackets holding digits or such a name. The
// warnings of Flow's name rules, in the words of this dialog.
struct NameCheck {
    QString name;
    QStringList warnings;
};
NameCheck CheckedName(const QString& typed);

// The unit label of an axis quantity, "(in/s)", or nothing for a unit code
// without a name.
std::optional<QString> UnitLabel(int unitCode, const QString& userUnit, int quantity);

}  // namespace OperatorInput
