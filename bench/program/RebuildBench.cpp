// Cost of the rebuild of the statement table from the program list: a program
// of multi-row statements, one statement per ten rows (1000 statements over
// 10,000 rows), and the same program at half the size to show that the cost
// grows with the rows and no faster.
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"
#include "program/model/RowGrammar.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

const char* const kTitles[] = {
    "#Linear Interpolation, Incremental Displacement XY.",
    "#Motion Parameters.",
    "#Wait 100 ms.",
    "#Define Position X Y.",
    "#PRINT {Drive ready}.",
    "#Jump to Label #LOOP, if @IN[1]=1 is true.",
    "#Import module - Drive.mod.",
    "#/ Comment of the next block.",
};

QStringList program(int rows)
{
    QStringList list{QString(Rows::MainHeader)};
    for (int statement = 0; statement < rows / 10; ++statement) {
        list << QString::fromLatin1(kTitles[statement % std::size(kTitles)]);
        for (int row = 0; row < 9; ++row)
            list << QStringLiteral("   ~ Axis X 100.5, Y 200.25, segment %1.").arg(row);
    }
    list << QString(Rows::MainEnd);
    return list;
}

void BM_Rebuild(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    ProgramList list;
    KindRegistry kinds;
    ProgramModel model(*state, list, kinds);
    list.setRows(program(int(bench.range(0))));
    for (auto _ : bench) {
        model.seleEdit();
        benchmark::DoNotOptimize(state->StatementCount);
    }
    bench.counters["statements"] = state->StatementCount;
    bench.counters["rows"] = list.count();
}

}  // namespace

BENCHMARK(BM_Rebuild)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
