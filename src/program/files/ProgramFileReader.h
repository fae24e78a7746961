#pragma once
// Reading a program file (see ProgramFileWriter.h for its layout). The records
// are taken as they stand, with their quotes and prompts restored; reading ends
// at the end of the file, at a record whose list text holds no "#" (that record
// is not taken), when the statement table is full, or at a record that cannot
// be read (a missing item, a number item that is not a 16-bit whole number, a
// list row or code line longer than kLongestFileLine characters).
#include "program/model/ProgStatement.h"
#include "program/model/ProgramState.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct ProgramFileContents {
    // The file begins with the header line and holds the name and description lines.
    bool readable = false;
    QString AppName;
    QString Description;
    std::vector<ProgStatement> Statements;
    // One above the highest loop number after "Repeat(" in a list text read;
    // unset when no list text holds one.
    std::optional<qint16> NextRepeatNo;

    enum class Rest {
        None,       // the whole file was read
        TableFull,  // more data after the last cell of the statement table
        Damaged,    // the record after the last one taken cannot be read
    };
    Rest rest = Rest::None;
};

// `cells`: how many statements the table takes.
ProgramFileContents ReadProgramFile(const QByteArray& bytes, int cells = kStatementLimit);
