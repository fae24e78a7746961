#pragma once
// The drive statement (kind 13): enables or disables the drives of chosen
// axes. Which command enables depends on the polarity of the drive-enable
// output, a program-wide setting the dialog does not show: HIGH when
// enabled, SH enables and MO disables; LOW when enabled, the other way round.
#include <QString>

class ProgramModel;

// The polarity of the drive-enable output: 0 HIGH when enabled, 1 LOW. The
// last drive statement built or rebuilt sets it.
struct DriveEnableState {
    qint16 DriveEnablePolarity = 0;
};
DriveEnableState& DriveEnable();

namespace DriveRow {

inline constexpr qint16 Kind = 13;

struct Values {
    bool enable = true;
    qint16 polarity = 0;  // 0 HIGH, 1 LOW
    QString letters;
    bool configuration = false;
};

QString Row(const Values& values);
QString Code(const Values& values);

// What the loader reads of a row: the action, the polarity it names (the
// current one when it names none), the section, and every axis letter in it.
Values ReadRow(const QString& row, qint16 polarity);

// The letters the rebuild reads: after the row's first "-" (or after the
// word "Drive" in a row without one) up to the blank before "Configuration"
// or up to the row's last character.
QString RebuildLetters(const QString& row);
// The polarity a row is written in; nothing for a row that is neither form.
std::optional<qint16> PolarityOf(const QString& row);

}  // namespace DriveRow

void UpdateProgCfgDv(ProgramModel& model, qint16 LinNum);
