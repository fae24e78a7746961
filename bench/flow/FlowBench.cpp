// Cost of what the flow statements add to the editor's work: the Jump
// dialog's two name lists read from a 10,000-row program (target: under
// 20 ms), and a rebuild of 500 loop pairs nested at most 100 deep among 1000
// statements over 10,000 rows (target: the rebuild's 50 ms budget).
#include "instructions/flow/FlowUpdaters.h"
#include "instructions/flow/LabelJump.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"
#include "program/model/RowGrammar.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

QStringList namedProgram(int rows)
{
    QStringList list{QString(Rows::MainHeader)};
    for (int row = 1; row < rows - 1; ++row) {
        switch (row % 4) {
        case 0:
            list << QStringLiteral("#Label #L%1.").arg(row);
            break;
        case 1:
            list << QStringLiteral("#Subroutine [S%1].").arg(row);
            break;
        default:
            list << QStringLiteral("   ~ Axis X 100.5, Y 200.25, segment %1.").arg(row);
            break;
        }
    }
    list << QString(Rows::MainEnd);
    return list;
}

void BM_JumpNameLists(benchmark::State& bench)
{
    const QStringList rows = namedProgram(10000);
    for (auto _ : bench) {
        const LabelJump::TargetNames names = LabelJump::ReadTargetNames(rows);
        benchmark::DoNotOptimize(names.labels.size());
    }
}

// 500 loops in five nests of 100, each loop head and end with eight rows of
// a wait between them: 1000 loop statements and the rows of 10,000.
QStringList loopProgram()
{
    QStringList list{QString(Rows::MainHeader)};
    const QString filler = QStringLiteral("   ~ Axis X 100.5, Y 200.25.");
    for (int nest = 0; nest < 5; ++nest) {
        for (int depth = 0; depth < 100; ++depth) {
            list << QStringLiteral("#Repeat(%1) 3 times.").arg(nest * 100 + depth);
            for (int row = 0; row < 9; ++row)
                list << filler;
        }
        for (int depth = 99; depth >= 0; --depth) {
            list << QStringLiteral("#End Repeat(%1).").arg(nest * 100 + depth);
            for (int row = 0; row < 9; ++row)
                list << filler;
        }
    }
    list << QString(Rows::MainEnd);
    return list;
}

void BM_RebuildLoops(benchmark::State& bench)
{
    auto state = std::make_unique<ProgramState>();
    ProgramList list;
    KindRegistry kinds;
    RegisterFlowUpdaters(kinds);
    ProgramModel model(*state, list, kinds);
    list.setRows(loopProgram());
    for (auto _ : bench) {
        model.seleEdit();
        benchmark::DoNotOptimize(state->StatementCount);
    }
    bench.counters["statements"] = state->StatementCount;
    bench.counters["rows"] = list.count();
}

}  // namespace

BENCHMARK(BM_JumpNameLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildLoops)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
