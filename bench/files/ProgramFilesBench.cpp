// Cost of saving a program of 1000 statements (both files, with the source
// generated from the list view) and of opening it again (reading, the list
// built from the records and the program view); and of opening a damaged file
// whose fourth statement is one 50 MB row, which must end with the message
// within a few seconds.
#include "ProgramDoubles.h"
#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "program/files/ProgramFiles.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"
#include "program/model/ProgramState.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A statement of each of a few shapes in turn: multi-row motion, a print with
// quotes, an operator input with prompts, a comment, a subroutine block.
ProgStatement statement(int i)
{
    // A thousand statements hold 200 of each shape, and the row counts of five in turn add up to
    // 4+1+3+1+1 = 10.
    switch (i % 5) {
    case 0:
        // The third number matches the sections of the text: the heading and three parts that
        // begin with "   ~ " make 4 here, and the input statement's two prompts make 3.
        return {0, 207, 4,
                QStringLiteral("#Linear Interpolation, Incremental Displacement XY.   ~ Linear, Axis X 10, Y 20 "
                               "continuous.   ~ Linear, Axis X 30, Y 40 continuous.   ~ Linear, Axis X 50, Y 60."),
                QStringLiteral("%LM XY\r\n\\LI 400,8000\r\n\\LI 1200,16000\r\n\\LI 2000,24000\r\nLE\r\nBGS\r\n")};
    case 1:
        return {0, 306, 1, QStringLiteral("#PRINT {Position reached}."), QStringLiteral("%MG \"Position reached\"\r\n")};
    case 2:
        return {0, 309, 3, QStringLiteral("#User Interface.   ~ Prompt {Speed} to V1.   ~ Prompt {Count} to V2."),
                QStringLiteral("%\\IN \"Speed->\",V1\r\n\\IN \"Count->\",V2\r\n")};
    case 3:
        // A comment statement has a description but no source text.
        return {0, 1001, 1, QStringLiteral("#/ next block."), QString()};
    default:
        return {0, 310, 1, QStringLiteral("#Wait 100 ms."), QStringLiteral("%WT 100\r\n")};
    }
}

// Each benchmark builds its own program before its timed loop, so neither this setup nor the state
// of another run enters the measurement.
struct Program {
    Program()
    {
        // Answering at once keeps a question or message from holding up a timed pass.
        setMessageBoxHandler([](const MessageRequest&) { return MsgResult::Yes; });
        for (int i = 0; i < 1000; ++i)
            state->ProgStatements[i] = statement(i);
        state->StatementCount = 1000;
        // The records and their count must be in place first, since the list is built from them
        // and a save generates its source from the list view.
        model.LoadToList();
        model.viewProg();
        chooser.name = dir.filePath(QStringLiteral("bench.SRC"));
    }

    // The order of the members matters: model, window and commands are initialized from the ones
    // above them, and the folder, declared first, is removed last.
    QTemporaryDir dir;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
    ProgramList list;
    KindRegistry kinds;
    ProgramModel model{*state, list, kinds};
    BenchWindow window{model, QStringLiteral("Bench \"app\""), QStringLiteral("1000 statements")};
    BenchChooser chooser;
    ProgramFilesState files;
    AppState app;
    ProgramFiles commands{model, window, chooser, files, app};
};

void BM_SaveAs1000(benchmark::State& bench)
{
    Program program;
    bool written = true;
    for (auto _ : bench) {
        // A fresh copy for each pass, so that every save starts from the chooser's name even if
        // the call changes its argument.
        QString name = program.chooser.name;
        // The call stands before the &&, so it still runs after a failed pass, and a single
        // failure keeps the result false.
        written = program.commands.btnOK_Click1(name) && written;
    }
    if (!written)
        bench.SkipWithError("the program files were not written");
    bench.counters["statements"] = program.state->StatementCount;
}

void BM_Open1000(benchmark::State& bench)
{
    Program program;
    QString name = program.chooser.name;
    // One save outside the loop gives the timed passes a file to read.
    program.commands.btnOK_Click1(name);
    bool read = true;
    for (auto _ : bench)
        read = program.commands.Openfile(program.chooser.name) && read;
    if (!read || program.state->StatementCount != 1000)
        bench.SkipWithError("the program file was not read back whole");
    bench.counters["statements"] = program.state->StatementCount;
    bench.counters["rows"] = program.list.count();
}

void BM_OpenOneHugeStatement(benchmark::State& bench)
{
    Program program;
    QString saved = program.chooser.name;
    // With the count lowered before the save, the row appended below becomes the fourth statement.
    program.state->StatementCount = 3;
    program.commands.btnOK_Click1(saved);
    const QString name = program.chooser.name;
    QFile file(name);
    if (!file.open(QIODevice::Append))
        bench.SkipWithError("the program file cannot be extended");
    // The same numbers as the print statement above, with 52,428,800 letters in its text; a quote
    // inside a quoted field is written twice.
    file.write("0,306,1,\"#PRINT {" + QByteArray(50 * 1024 * 1024, 'x') + "}.\",\"%MG \"\"\r\n\"\r\n");
    // Closing writes out what is still buffered, so the timed open sees the whole row.
    file.close();
    for (auto _ : bench)
        program.commands.Openfile(name);
    // A count of 3 means that the huge row was not taken in as a statement.
    if (program.state->StatementCount != 3)
        bench.SkipWithError("the statements before the damaged one were not read");
    bench.counters["statements"] = program.state->StatementCount;
}

}  // namespace

BENCHMARK(BM_SaveAs1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOneHugeStatement)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt and the benchmark library each take their own options out of argc and argv, so both get
    // the same pair in turn.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
