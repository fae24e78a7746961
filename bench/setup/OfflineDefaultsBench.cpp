// Cost of loading the offline defaults, as the offline chooser does on its
// first showing, from a profile file of 100 MB (the entries at its end, behind
// a long section of other keys): the file must be read once, not once an entry.
#include "core/platform/ConfigFolder.h"
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "setup/AxisSetup.h"
#include "setup/OfflineDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_LoadOfflineDefaultsFrom100MB(benchmark::State& bench)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QFile file(ProfileFilePath());
    if (!file.open(QIODevice::WriteOnly))
        bench.SkipWithError("the profile file cannot be written");
    file.write("[Other]\r\n");
    const QByteArray line = "Key" + QByteArray(90, 'k') + "=value\r\n";
    for (qint64 written = 0; written < 100 * 1024 * 1024; written += line.size())
        file.write(line);
    file.write("[Number of Axis]\r\nDefault Number of Axis=3\r\n[Y Axis Scale Index]\r\n"
               "Default Y Axis Scale Index=2000\r\n");
    file.close();
    for (auto _ : bench) {
        App().MaxAxisIndex = 0;
        LoadOfflineDefaults();
    }
    if (App().MaxAxisIndex != 3 || AxisSetup().CntlrScale[1] != 2000.0f)
        bench.SkipWithError("the defaults were not read");
}

}  // namespace

BENCHMARK(BM_LoadOfflineDefaultsFrom100MB)->Unit(benchmark::kMillisecond)->Iterations(3);
