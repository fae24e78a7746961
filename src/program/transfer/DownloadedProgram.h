#pragma once
// What the controller's memory holds since the last completed download: the
// program as it was then, so that ProgDownloaded can be cleared as soon as the
// program differs from it. Its statements, its list rows and its header
// fields count; rewriting a view of an unchanged program changes none of them.
#include "program/model/ProgramState.h"

#include <QStringList>
#include <vector>

struct ProgramSnapshot {
    std::vector<ProgStatement> statements;
    QStringList rows;
    QString appName;
    QString description;

    // True when the statements and the header fields are the same (the rows
    // are not compared).
    bool sameProgram(const ProgramSnapshot& other) const;
    bool operator==(const ProgramSnapshot& other) const;
};

ProgramSnapshot TakeSnapshot(const ProgramState& state, const QStringList& rows);

// The program of the last completed download; one for the whole run.
ProgramSnapshot& DownloadedProgram();
