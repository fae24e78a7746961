#pragma once
// The data-recording statement (kind 8): up to four quantities, each of one
// axis into one program array, recorded at one sampling interval (RA, RD,
// RC). Its current form is a title row and one "~" row per record; older
// programs hold it as one row with the records in braces.
#include <QString>
#include <QStringList>

#include <optional>

class ProgramModel;

namespace RecordData {

inline constexpr qint16 Kind = 8;

inline constexpr QLatin1String Title("#Record Data.");

// The data types in list order, "2nd Encoder  Position" to "Stop Code".
QStringList DataTypeTexts();
// The two-letter source of a data-type text; nothing for an unknown text.
std::optional<QString> DataTypeCode(const QString& type);
// The sampling rates in list order, "2 ms" to "256 ms"; the recording
// number of a rate is its index plus one.
QStringList RateTexts();
// The recording number (1 to 8) of a sampling rate in ms (2 to 256).
std::optional<int> RecordingNumber(double milliseconds);

// What one record holds as the dialog shows it.
struct Entry {
    QString number;  // the record number
    QString type;    // a data-type text
    QString axis;
    QString array;
    QString rate;  // a rate text
};
// "   ~1 store Position of axis X to array ARR and 2 ms samples between records."
QString DataRow(const Entry& entry);

// What a row gives back; a part it does not hold is left out.
struct ReadBack {
    std::optional<QString> number;
    std::optional<int> rateIndex;
    std::optional<QString> type;
    std::optional<QString> axis;
    std::optional<QString> array;
};
// A current-form data row.
ReadBack ReadDataRow(const QString& row);
// The first record and the rate of an older one-row statement.
ReadBack ReadOlderRow(const QString& row);

// The arrays the variable statements of the program rows leave declared, by
// their names before "[", in list order: a deallocated name is left out, and
// a deallocation of all arrays leaves none.
QStringList DeclaredArrayNames(const QStringList& rows);
// Whether a "DM" command of the source (lines of commands separated by ";")
// dimensions the array of exactly that name.
bool SourceDimensions(const QString& source, const QString& name);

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
