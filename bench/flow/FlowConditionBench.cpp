// Cost of what the equation builder reads at its load (the declared names of
// a program of 10,000 rows holding 1,000 declaration rows; target under 20 ms)
// and of the rebuild of 1,000 wait statements, half of them of two rows
// (within the rebuild's budget of 50 ms for 1000 statements).
#include "instructions/flow/FlowConditionUpdaters.h"
#include "instructions/flow/MathEquation.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"
#include "program/model/RowGrammar.h"
#include "setup/AxisSetup.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The header and end rows count towards the total: 10,000 rows leave 9,998 between them, of which
// 499 declare variables and 500 declare arrays.
QStringList declarations(int rows)
{
    QStringList list{QString(Rows::MainHeader)};
    for (int row = 1; row < rows - 1; ++row) {
        // Row 20 declares V20, W20 and X20, row 10 declares P10 and Q10, and row 7 becomes
        // C7=C7*2; the row number keeps the declared names distinct.
        if (row % 10 == 0 && row % 20 == 0)
            list << QStringLiteral("   ~ Declare variable(s) - V%1,W%1,X%1.").arg(row);
        else if (row % 10 == 0)
            list << QStringLiteral("   ~ Declare array(s) - P%1[10],Q%1[5].").arg(row);
        else
            list << QStringLiteral("   ~C%1=C%1*2.").arg(row);
    }
    list << QString(Rows::MainEnd);
    return list;
}

void BM_DeclaredNames(benchmark::State& bench)
{
    const QStringList rows = declarations(int(bench.range(0)));
    for (auto _ : bench)
        benchmark::DoNotOptimize(MathEquation::DeclaredNames(rows));
    bench.counters["rows"] = double(rows.size());
}

// Even statements take two rows and odd ones a single row, so 1,000 statements make 1,500 rows
// plus the header and the end.
QStringList waits(int statements)
{
    QStringList list{QString(Rows::MainHeader)};
    for (int statement = 0; statement < statements; ++statement) {
        if (statement % 2 == 0) {
            list << QStringLiteral("#At time - reference time is %1 ms.").arg(statement)
                 << QStringLiteral("   ~ Wait 500 ms after reference time.");
        } else {
            list << QStringLiteral("#Hold execution until relative distance, %1.5 in, of axis X has reached.")
                        .arg(statement);
        }
    }
    list << QString(Rows::MainEnd);
    return list;
}

void BM_WaitRebuild(benchmark::State& bench)
{
    // These scales live in the shared setup, not in the model, so they are set before the first
    // rebuild; the distance rows give inches on axis X.
    AxisSetup().CntlrScale[0] = 1000;
    AxisSetup().CntlrScale[1] = 1000;
    auto state = std::make_unique<ProgramState>();
    ProgramList list;
    KindRegistry kinds;
    // The updater has to be registered before the rebuild that is to use it.
    kinds.registerUpdater(UpdaterId::UpdateProgFlowTpt, &UpdateProgFlowTpt);
    ProgramModel model(*state, list, kinds);
    list.setRows(waits(int(bench.range(0))));
    // The rows stay the same, so each pass rebuilds the same statements.
    for (auto _ : bench) {
        model.seleEdit();
        benchmark::DoNotOptimize(state->StatementCount);
    }
    bench.counters["statements"] = state->StatementCount;
}

}  // namespace

BENCHMARK(BM_DeclaredNames)->Arg(10000)->Unit(benchmark::kMillisecond);
// The argument counts statements here, but rows in the line above.
BENCHMARK(BM_WaitRebuild)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
