// Feeds arbitrary bytes to the scope's upload parse as a channel's values,
// writes them into a graph of up to four sets and makes the data file's text
// from it: one value per CR (and one for a last number without it), and one
// line per point.
#include "tools/scope/ScopeDataFile.h"
#include "tools/scope/UploadParse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<float> values = ParseUpload(bytes);
    const qsizetype crs = bytes.count('\r');
    if (qsizetype(values.size()) != crs && qsizetype(values.size()) != crs + 1)
        std::abort();

    PlotData graph;
    graph.NumSets = size > 0 ? 1 + data[0] % 4 : 1;
    graph.NumPoints = int(values.size() % 600) + 1;
    graph.AutoInc = 1;
    for (int set = 1; set <= graph.NumSets; ++set) {
        graph.ThisSet = set;
        graph.ThisPoint = 1;
        for (const float value : values)
            graph.setGraphData(value);
    }
    const QString text = ScopeDataFileText({"Position X", "Torque Y", "Stop Code Z", "Position Error W"}, graph);
    if (text.count(QStringLiteral("\r\n")) != graph.NumPoints + 2)
        std::abort();
    return 0;
}
