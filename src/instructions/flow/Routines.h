#pragma once
// The wording of subroutine rows and of the rows that end a routine: the
// routine options with their labels and stack digits, the end options offered
// for the routine on top of the open-routine stack, and the readings of stored
// rows by the loaders and the rebuild.
#include "program/model/ProgStatement.h"

#include <QString>

namespace Routines {

inline constexpr qint16 SubroutineKind = 307;
inline constexpr qint16 EndKind = 300;

// Open-routine digits.
enum Digit { NoRoutine = 0, Plain = 1, Ininit = 2, Mctime = 3, Poserr = 4, Limswi = 5, Comint = 6 };

// Subroutine options 0 to 5: "#Subroutine [name]." and the five automatic routines.
inline constexpr int SubroutineOptions = 6;
QString SubroutineRow(int option, const QString& name);
QString SubroutineCode(int option, const QString& name);
int SubroutineDigit(int option);
// What a loader reads: the option and, for option 0, the name.
struct SubroutineValues {
    int option = 0;
    QString name;
};
SubroutineValues ReadSubroutineRow(const QString& row);
// The rebuild's reading: the code (empty for a commented-out or unknown row)
// and the digit pushed (NoRoutine for those).
struct RebuiltSubroutine {
    QString code;
    int digit = NoRoutine;
};
RebuiltSubroutine RebuildSubroutine(const QString& row);

// End options 0 to 5 of the End dialog. Option 3 hands over to the
// communication-interrupt end and has no row of its own.
inline constexpr int EndOptions = 6;
inline constexpr int ComintOption = 3;
// Which options the End dialog enables for a routine, and which it chooses.
struct EndChoice {
    int selected = 0;
    bool enabled[EndOptions] = {};
};
EndChoice EndChoiceFor(int digit);
// Options 1 and 5 are worded for the routine (In_Position for any other digit).
QString EndRow(int option, int digit);
QString EndCode(int option);

// The communication-interrupt end options 0 to 3.
inline constexpr int ComintEndOptions = 4;
QString ComintEndRow(int option);
QString ComintEndCode(int option);

// What a loader reads from an end row: the End option, the communication
// end's option (or -1), and the routine the row ends (NoRoutine when the row
// does not say).
struct EndValues {
    int option = -1;
    int comintOption = -1;
    int digit = NoRoutine;
};
EndValues ReadEndRow(const QString& row);
// The rebuild's code of a stored end row (empty for a commented-out row).
QString RebuildEndCode(const QString& row);

}  // namespace Routines
