#pragma once
// The wording of the one-row timing and thread statements: Wait, Execute,
// Halt, Zero Subroutine Stack and the automatic start, with the readings of
// their stored rows.
#include "program/model/ProgStatement.h"

#include <QString>

namespace ThreadTiming {

inline constexpr qint16 ExecuteKind = 301;
inline constexpr qint16 HaltKind = 302;
inline constexpr qint16 WaitKind = 310;
inline constexpr qint16 ZeroStackKind = 313;
inline constexpr qint16 AutoKind = 314;

// Wait: the time in milliseconds.
QString WaitRow(const QString& time);
QString WaitCode(const QString& time);
QString ReadWaitTime(const QString& row);
// A typed time DONE takes: a whole number from 0 to 2000000000, written as a
// plain integer; false for anything else.
bool CanonicalWaitTime(const QString& typed, QString& time);

// Execute: the label the thread starts at, and the thread.
QString ExecuteRow(const QString& name, const QString& thread);
QString ExecuteCode(const QString& name, const QString& thread);
struct Execute {
    QString name;
    QString thread;
};
Execute ReadExecuteRow(const QString& row);

// Halt: the entry "0" to "3" or "ALL" (index 4).
inline constexpr int HaltAll = 4;
QString HaltEntry(int index);
QString HaltRow(int index);
QString HaltCode(int index);
// The entry's index a loader chooses: "ALL" is 4, a number its nearest whole
// value; -1 when the row names neither.
int ReadHaltIndex(const QString& row);
QString RebuildHaltCode(const QString& row);

// Zero Subroutine Stack: option 0 resets the stack, option 1 takes one return off.
QString ZeroStackRow(int option);
QString ZeroStackCode(int option);
// The option a row names; -1 for neither.
int ReadZeroStackOption(const QString& row);

// The automatic start.
inline const QString AutoRow = QStringLiteral("#Automatically execute program in EEPROM after recycling power.");
inline const QString AutoCode = QStringLiteral("%#AUTO\r\n");

// The record an updater makes of a stored row (a commented-out row has no code).
ProgStatement Rebuild(qint16 kind, const QString& row, qint16 layer);

}  // namespace ThreadTiming
