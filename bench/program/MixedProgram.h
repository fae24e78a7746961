#pragma once
// The programs the program benchmarks run on, with the kinds registered as the
// tool registers them, so that every statement is rebuilt by its own updater.
#include "ProgramDoubles.h"
#include "core/state/AppState.h"
#include "program/files/ProgramFiles.h"
#include "program/files/ProgramFilesState.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"

#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

// A program of about `rows` rows: a configuration section of 7 statements, a
// main program cycling through 25 kinds (five of them multi-row, of 45 rows
// each), and a subroutine section.
QStringList MixedProgram(int rows);

// A main program of linear-interpolation statements of `rowsPerStatement`
// rows each (the title row included), `totalRows` rows in all.
QStringList LinearStatements(int rowsPerStatement, int totalRows);

// A program window's model and file commands on four axes at 1000 counts per
// inch, with every statement kind of the tool, holding `rows` rebuilt.
struct BenchProgram {
    explicit BenchProgram(const QStringList& rows);

    void count(benchmark::State& bench) const;

    QTemporaryDir dir;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    ProgramList list;
    KindRegistry kinds;
    ProgramModel model{*state, list, kinds};
    BenchWindow window{model, QStringLiteral("Mixed"), QStringLiteral("Every kind of statement")};
    BenchChooser chooser;
    ProgramFilesState files;
    AppState app;
    ProgramFiles commands{model, window, chooser, files, app};
};

// The program of a benchmark's argument: rows of the mixed program, or, for
// the series at the same total, rows per statement.
QStringList MixedOf(const benchmark::State& bench);
QStringList SameTotalOf(const benchmark::State& bench);

// The arguments of both series, with min and max beside the mean and median
// of repeated runs.
void MixedSizes(benchmark::internal::Benchmark* b);
void SameTotalSizes(benchmark::internal::Benchmark* b);
