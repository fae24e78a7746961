// Cost of one SendCmd round trip against the simulator, set against the time
// the bytes of the exchange need on a real line. The pseudo-terminal itself
// carries them at once, so the measured time is all overhead beyond the
// wire: the flush, the write, the wait that ends on the prompt and the
// simulator's answer. The promise is under 5 ms of it.
#include "core/link/LinkRoutines.h"
#include "core/link/MainPort.h"
#include "core/link/QtSerialLine.h"
#include "core/platform/ConfigFolder.h"
#include "core/platform/IniFile.h"
#include "sim/Simulator.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const QString kCommand = "SFX=?";
const QString kReply = " 1000.0000\r\n";

// Start, eight data and one stop bit for each byte: the command with CR LF
// out, the reply with its prompt back.
double wireMilliseconds(int baud)
{
    const int bytes = (kCommand.size() + 2) + (kReply.size() + 1);
    return bytes * 10 * 1000.0 / baud;
}

void BM_SendCmdRoundTrip(benchmark::State& state)
{
    const int baud = static_cast<int>(state.range(0));
    vxlsim::ControllerState controller = vxlsim::DefaultControllerState();
    controller.echo = false;
    vxlsim::Simulator sim(controller);
    WriteIniString(ConfigFilePath("ports.ini"), "Ports", "COM1",
                   QString::fromStdString(sim.devicePath()));
    QtSerialLine line;
    if (!line.open(1, QString::number(baud) + ",N,8,1", 0)) {
        state.SkipWithError(line.errorText().toStdString().c_str());
        return;
    }
    SetMainPortProvider([&line] { return &line; });

    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const QString reply = SendCmd(kCommand);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                       .count();
        if (reply != kReply) {
            state.SkipWithError("wrong reply");
            break;
        }
    }
    SetMainPortProvider({});
    state.counters["wire_ms"] = wireMilliseconds(baud);
    state.counters["beyond_wire_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_SendCmdRoundTrip)->Arg(9600)->Arg(38400)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The port map goes into a folder of its own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
