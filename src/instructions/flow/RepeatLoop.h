#pragma once
// The wording of repeat loops: the head row ("#Repeat(n) ..."), the end row
// ("#End Repeat(n)."), the code the rebuild gives both, and the readings of
// stored heads. A loop's number names its label #REPEATn and its counter
// RPTIDXn in the code.
#include <QString>

namespace RepeatLoop {

inline constexpr qint16 HeadKind = 311;
inline constexpr qint16 EndKind = 312;

struct Loop {
    bool whenInput = false;
    QString count;     // counted loop
    int input = -1;    // 0 to 7 for "#1" to "#8"
    int level = -1;    // 0 "LOW", 1 "HIGH"
};

QString HeadRow(int number, const Loop& loop);
QString EndRow(int number);

// The loop number of a head or end row: the value between its first "(" and
// the ")" after it; false when there is none.
bool ReadNumber(const QString& row, int& number);
// What the loader and the rebuild read from a stored head.
Loop ReadHead(const QString& row);

QString HeadCode(int number);
// The end's code, made from the head's values as the head row has them.
QString EndCode(int number, const QString& headRow);

// A typed count DONE takes: a whole number of 0 or more, written as a plain
// integer ("05" as "5"); false for anything else.
bool CanonicalCount(const QString& typed, QString& count);

}  // namespace RepeatLoop
