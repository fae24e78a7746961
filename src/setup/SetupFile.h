#pragma once
// The set-up file (*.CFG): the whole set-up table with the axis count, as 13
// item lists (53 items): the axis count and the four unit codes, then one line
// of four items (X to W) for each of scale, motor type, KP, KI, KD, FV, FA,
// main encoder, auxiliary encoder, KS, smoothing and unit name. Unset optional
// numbers are empty items. GN, CntlrScale and the unit factor are not in it.
#include "setup/AxisSetup.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The columns a set-up file holds.
struct SetupFileRecord {
    int maxAxisIndex = 0;
    PerAxis<int16_t> unitCode{};
    PerAxis<float> scale{};
    PerAxis<int16_t> motorType{};
    PerAxis<OptionalNumber> kp{}, ki{};
    PerAxis<float> kd{};
    PerAxis<OptionalNumber> fv{};
    PerAxis<float> fa{};
    PerAxis<OptionalNumber> encoder{};
    PerAxis<int16_t> auxEncoder{};
    PerAxis<OptionalNumber> ks{};
    PerAxis<uint8_t> smooth{};
    PerAxis<QString> userUnit{};
};

SetupFileRecord SetupFileRecordOf(const AxisSetupTable& table, int maxAxisIndex);

// The file's bytes.
QByteArray SetupFileBytes(const SetupFileRecord& record);

// Writes the file through a save file; false (the old file left whole) when it
// could not be written.
bool SaveSetupFile(const QString& path, const SetupFileRecord& record);

// The record of a whole, valid file: exactly 53 items in order, numbers where
// numbers belong (whole ones for the axis count, unit codes, motor types,
// auxiliary encoders and smoothing), empty items only in the optional columns,
// an axis count index of 0 to 3, unit codes -1 to 4, scales above 0 for the
// axes in use, main encoders 0 to 3, auxiliary encoders 0, 4, 8 or 12,
// smoothing 0 to 255 and names of 0 to 3 letters. Anything else gives none.
std::optional<SetupFileRecord> ReadSetupFile(const QByteArray& bytes);

// Puts the record's columns into the table; the other columns stay.
void ApplySetupFileRecord(const SetupFileRecord& record, AxisSetupTable& table);

// "Setup file is for n-axis system. Controller has m axes !!!"
QString SetupFileAxisCountMessage(int fileMaxAxisIndex, int axisCount);
