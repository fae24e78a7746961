// Cost of the rebuild of the statement table from the program list, every
// statement by its own kind's updater: the mixed program at 1k to 10k rows,
// to show that the cost grows with the rows and no faster, and 8,000 rows of
// linear moves in statements of 10 to 8,000 rows, to show that a statement
// costs what its rows cost, however long it is.
#include "MixedProgram.h"

namespace {

void rebuild(benchmark::State& bench, const QStringList& rows)
{
    BenchProgram program(rows);
    for (auto _ : bench) {
        program.model.seleEdit();
        benchmark::DoNotOptimize(program.state->StatementCount);
    }
    program.count(bench);
}

void BM_RebuildMixed(benchmark::State& bench)
{
    rebuild(bench, MixedOf(bench));
}

void BM_RebuildSameTotal(benchmark::State& bench)
{
    rebuild(bench, SameTotalOf(bench));
}

}  // namespace

BENCHMARK(BM_RebuildMixed)->Apply(MixedSizes);
BENCHMARK(BM_RebuildSameTotal)->Apply(SameTotalSizes);
