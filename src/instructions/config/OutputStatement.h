#pragma once
// The output statement (kind 6): one point set or cleared (SB, CB), one
// point defined by a logical expression (OB), or a byte, and with extended
// I/O the 24 extended bits, sent to the output port (OP). The output dialog
// writes set rows with "bit", the older one with "Bit"; that letter chooses
// which dialog and which rebuild take the row.
#include <QString>
#include <QStringList>

#include <optional>

class ProgramModel;

// The send-data dialog's confirmed texts, kept for the whole run, and the
// flag its DONE raises until the output dialog unloads.
struct OutputState {
    QString OutputData;
    QString OutputDataExt;
    qint16 SendDataPending = 0;
};
OutputState& Output();

namespace OutputRow {

inline constexpr qint16 Kind = 6;

QString SetRow(const QString& point);
QString OlderSetRow(const QString& point);
QString ClearRow(const QString& point);
QString DefineRow(const QString& point, const QString& condition);
// With `extended`, the row and code carry the extended data too.
QString SendRow(const QString& data, const QString& extended, bool withExtended);

// The number of a point text ("#3" gives "3"): after its first "#", trimmed.
QString PointNumber(const QString& point);
QString SetCode(const QString& number);
QString ClearCode(const QString& number);
QString DefineCode(const QString& number, const QString& condition);
QString SendCode(const QString& data, const QString& extended, bool withExtended);

// A condition the controller can take as one expression: not empty, and
// without ";" or "\" (either would start another command) or a control
// character.
bool ConditionAllowed(const QString& condition);

// The points 1 to 8 and those of the extended banks set as outputs.
QStringList OfferedPoints();

// A data text checked as the send-data DONE checks it: blanks aside a number
// from 0 to `maximum`; its whole part in plain decimal.
std::optional<QString> WholeData(const QString& text, double maximum);

// What the output dialog's loader reads of a row.
struct Loaded {
    std::optional<QString> setPoint;     // "#" and the point of a set or clear row
    bool clear = false;
    std::optional<QString> definePoint;  // "#" and the point of a define row
    std::optional<QString> condition;    // after "sion " up to the row's final "."
    std::optional<QString> data;         // of a send row
    std::optional<QString> extended;
};
Loaded ReadRow(const QString& row);
// The point the older dialog's loader and rebuild read: after the first "#"
// from the second character on, the final "." dropped.
QString OlderPoint(const QString& row);

// The code the rebuild gives a row of the output dialog.
QString RebuildCode(const QString& row);

}  // namespace OutputRow

void UpdateProgCfgOP(ProgramModel& model, qint16 LinNum);
void UpdateProgIOOP(ProgramModel& model, qint16 LinNum);
