// Cost of a fresh connect to a four-axis servo controller (the simulator),
// set against the time its bytes need on the wire at 9600 baud. The
// pseudo-terminal carries them at once, so the rest is the sequence's own
// waiting: the version query's pause, the pauses between the axis settings
// and the waits for each reply.
#include "core/ConnectSequence.h"
#include "core/link/MainPort.h"
#include "core/link/QtSerialLine.h"
#include "core/platform/ConfigFolder.h"
#include "core/platform/IniFile.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "sim/Simulator.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int Baud = 9600;

// The main port as the sequence sees it, counting the bytes both ways.
class CountingLine : public SerialLine {
public:
    bool open(int portNumber, const QString& settings, int handshake) override
    {
        return line_.open(portNumber, settings, handshake);
    }
    void close() override { line_.close(); }
    bool isOpen() const override { return line_.isOpen(); }
    bool write(const QByteArray& bytes) override
    {
        bytes_ += bytes.size();
        return line_.write(bytes);
    }
    qint64 bytesWaiting() override { return line_.bytesWaiting(); }
    QByteArray readAll() override
    {
        const QByteArray bytes = line_.readAll();
        bytes_ += bytes.size();
        return bytes;
    }
    void clearInput() override
    {
        bytes_ += line_.bytesWaiting();
        line_.clearInput();
    }
    void clearOutput() override { line_.clearOutput(); }
    bool waitForInput(int ms) override { return line_.waitForInput(ms); }
    QString errorText() const override { return line_.errorText(); }

    qint64 bytes() const { return bytes_; }

private:
    QtSerialLine line_;
    qint64 bytes_ = 0;
};

class SilentView : public ConnectView {
public:
    void ShowProgress(const QString&) override {}
    void SetButtonsVisible(bool) override {}
    void ShowMainForm() override {}
    void SetTitleLine(const QString&) override {}
    void HideStartup() override {}
};

void BM_FreshConnectFourAxes(benchmark::State& state)
{
    double totalMs = 0;
    double wireMs = 0;
    for (auto _ : state) {
        vxlsim::ControllerState controller = vxlsim::DefaultControllerState();
        controller.version = "VXL1540 Rev 2.2";
        vxlsim::Simulator sim(controller);
        WriteIniString(ConfigFilePath("ports.ini"), "Ports", "COM1", QString::fromStdString(sim.devicePath()));
        CountingLine line;
        if (!line.open(1, QString::number(Baud) + ",N,8,1", 0)) {
            state.SkipWithError(line.errorText().toStdString().c_str());
            return;
        }
        SetMainPortProvider([&line] { return &line; });
        App() = AppState{};
        App().FreshConnect = 99;
        AxisSetup() = AxisSetupTable{};
        SilentView view;
        ConnectSequence sequence(view);

        const auto start = std::chrono::steady_clock::now();
        const bool ran = sequence.Run();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        SetMainPortProvider({});
        if (!ran || App().MaxAxisIndex != 3) {
            state.SkipWithError("the sequence did not connect four axes");
            return;
        }
        // Start, eight data and one stop bit for each byte.
        wireMs += line.bytes() * 10 * 1000.0 / Baud;
    }
    state.counters["connect_ms"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
    state.counters["wire_ms"] = benchmark::Counter(wireMs, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_FreshConnectFourAxes)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The port map goes into a folder of its own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
