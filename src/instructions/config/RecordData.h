#pragma once
// The data-recording statement (kind 8): up to four quantities, each of one
// axis into one program array, recorded at one sampling interval (RA, RD,
// RC). Its current form is a title row and one "~" row per record; older
// programs hold it as one row with the records in braces.
#include <QString>

#include <optional>

class ProgramModel;

namespace RecordData {

inline constexpr qint16 Kind = 8;

// The two-letter source of a data-type text; nothing for an unknown text.
std::optional<QString> DataTypeCode(const QString& type);
// The recording number (1 to 8) of a sampling rate in ms (2 to 256).
std::optional<int> RecordingNumber(double milliseconds);

struct Record {
    QString code;  // the data type's source code
    QString axis;
    QString array;
};
// "%RA", the arrays; "\RD", the sources; "RC" and the recording number.
QString Code(const QList<Record>& records, int recordingNumber);

}  // namespace RecordData

// The current form, from its title row and the "~" rows right after it.
void NewUpdateProgCfgRC(ProgramModel& model, qint16 LinNum);
// The older one-row form.
void UpdateProgCfgRC(ProgramModel& model, qint16 LinNum);
