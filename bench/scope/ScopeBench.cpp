// The scope's costs: the parse of a full upload (3800 values, under 5 ms), the
// data file of 4 × 950 points (under 5 ms), and an offscreen redraw of
// 4 × 950 points (under 50 ms).
#include "scope/ScopeChart.h"
#include "tools/scope/PlotData.h"
#include "tools/scope/ScopeDataFile.h"
#include "tools/scope/UploadParse.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Each set gets a sine of its own frequency on a slow ramp, so the four curves differ. ThisPoint
// is set once per set and the inner loop relies on AutoInc to move it on.
PlotData fullGraph()
{
    PlotData graph;
    graph.NumSets = 4;
    graph.NumPoints = 950;
    graph.AutoInc = 1;
    graph.TickEvery = 95;
    for (int set = 1; set <= 4; ++set) {
        graph.ThisSet = set;
        graph.ThisPoint = 1;
        for (int point = 0; point < 950; ++point)
            graph.setGraphData(float(std::sin(point * 0.01 * set) * 1000.0 + point * 0.25));
    }
    return graph;
}

void BM_UploadParse3800(benchmark::State& state)
{
    // The reply is built outside the timed loop, so only the parse is measured. Its values run
    // from -12000.2500 to 14593.2500, each ended by CR LF.
    QByteArray reply;
    for (int value = 0; value < 3800; ++value)
        reply += QByteArray::number(value * 7 - 12000) + ".2500\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseUpload(reply));
}

void BM_DataFile4x950(benchmark::State& state)
{
    // The folder and the file in it are removed when this object goes, so it must outlive the
    // loop.
    QTemporaryDir folder;
    const PlotData graph = fullGraph();
    const QStringList labels{"Position X", "Torque Y", "Position Error Z", "Command POS W"};
    const QString path = folder.filePath("bench.DAQ");
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveScopeDataFile(path, labels, graph));
}

void BM_Redraw4x950(benchmark::State& state)
{
    const PlotData graph = fullGraph();
    ScopeChart chart;
    chart.resize(640, 360);
    // The pixmap takes the chart's size, so the resize has to come first.
    QPixmap target(chart.size());
    for (auto _ : state) {
        chart.draw(graph);
        static_cast<QWidget&>(chart).render(&target);
    }
}

} // namespace

BENCHMARK(BM_UploadParse3800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataFile4x950)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw4x950)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. The chart and pixmap in turn need the application to exist, which is why the
    // benchmarks run from this main.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
