// The program benchmarks' main: a Qt application for the model's signals and
// the file reading, and message boxes answered Yes.
#include "core/platform/MessageBox.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    setMessageBoxHandler([](const MessageRequest&) { return MsgResult::Yes; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
