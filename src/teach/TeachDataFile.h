#pragma once
// The teach data file (*.DAT) in the item-list form: the header
// "@Teach Mode Data File, include output", the position limits as one text,
// and one line of 13 values per step (12 in older files, whose header lacks
// "include output"). Both teach windows read and write it.
#include "teach/TeachState.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

// The whole file for steps 0 to count - 1.
QByteArray TeachDataBytes(const QString& limits, const TeachStep* steps, int count);
// Writes it through QSaveFile; false, the old file left whole, when that failed.
bool SaveTeachData(const QString& path, const QString& limits, const TeachStep* steps, int count);

struct TeachDataRead {
    bool ok = false;
    QString limits;
    std::vector<TeachStep> steps;
    // Steps whose four positions are 0 and that wait: the joystick window's count.
    int joystickWaits = 0;
};

// Only a whole file is read: not ok when the header is not a data file's, an
// item is not a number, the items end inside a step or there are more steps
// than the table holds. An empty number item reads as 0.
TeachDataRead TeachDataOf(const QByteArray& bytes);
TeachDataRead ReadTeachData(const QString& path);
// The limits and steps of a whole file in place of the table's.
void TakeTeachData(const TeachDataRead& read);

// The mouse window's limits text from its eight boxes txtScale(0..7) (MAX X,
// Y, Z, W, then MIN X, Y, Z, W): "," MAX X "," MIN X "," MAX Y ... MIN W.
QString MouseTeachLimits(const std::array<QString, 8>& boxes);
// The joystick window's: "," (largest X cut down, plus 1) "," (smallest X
// cut down) and the same for Y, over all steps, both starting at 0.
QString JoystickTeachLimits(const TeachStep* steps, int count);

// The messages of the file commands.
QString UnreadableTeachDataText();
QString CannotWriteText(const QString& path);
