// Cost of opening a saved program (reading the file, the list built from the
// records and the program view) and of saving it (both files, with the source
// generated from the list view), for the same programs as the rebuild.
#include "MixedProgram.h"

namespace {

void open(benchmark::State& bench, const QStringList& rows)
{
    BenchProgram program(rows);
    QString name = program.chooser.name;
    if (!program.commands.btnOK_Click1(name))
        bench.SkipWithError("the program files were not written");
    const qint16 statements = program.state->StatementCount;
    bool read = true;
    for (auto _ : bench)
        read = program.commands.Openfile(program.chooser.name) && read;
    if (!read || program.state->StatementCount != statements)
        bench.SkipWithError("the program file was not read back whole");
    program.count(bench);
}

void save(benchmark::State& bench, const QStringList& rows)
{
    BenchProgram program(rows);
    QString name = program.chooser.name;
    bool written = program.commands.btnOK_Click1(name);
    for (auto _ : bench)
        written = program.commands.saveProgram() && written;
    if (!written)
        bench.SkipWithError("the program files were not written");
    program.count(bench);
}

void BM_OpenMixed(benchmark::State& bench)
{
    open(bench, MixedOf(bench));
}

void BM_OpenSameTotal(benchmark::State& bench)
{
    open(bench, SameTotalOf(bench));
}

void BM_SaveMixed(benchmark::State& bench)
{
    save(bench, MixedOf(bench));
}

void BM_SaveSameTotal(benchmark::State& bench)
{
    save(bench, SameTotalOf(bench));
}

}  // namespace

BENCHMARK(BM_OpenMixed)->Apply(MixedSizes);
BENCHMARK(BM_OpenSameTotal)->Apply(SameTotalSizes);
BENCHMARK(BM_SaveMixed)->Apply(MixedSizes);
BENCHMARK(BM_SaveSameTotal)->Apply(SameTotalSizes);
