/*
 * Lays out the sets of a plot as text columns and saves them as a Latin-1 file. The numbers of the
 * sets that hold values are gathered first, and the label line and the value lines both follow
 * that one list, so a label stays with its column. The last column of a line gets no padding.
 */
#include "tools/scope/ScopeDataFile.h"

#include "core/text/Latin1.h"
#include "core/text/NumberText.h"

#include <vector>

namespace {

const int LabelWidth = 20;
const int ValueWidth = 24;

QString padded(const QString& text, int width)
{
    return text + QString(qMax(0, width - int(text.size())), ' ');
}

} // namespace

QString ScopeDataFileText(const QStringList& labels, const PlotData& graph)
{
    std::vector<int> kept;
    for (int set = 1; set <= qBound(0, graph.NumSets, MaxPlotSets); ++set)
        if (graph.holdsValues(set))
            kept.push_back(set);
    const int sets = int(kept.size());
    QString text = "@DAQ: Kestrane VXL, data Acquisition - scope1\r\n";
    for (int column = 0; column < sets; ++column) {
        // Set numbers start at 1 and labels at 0: with sets 1 and 3 kept, the second column takes
        // labels[2]. A label list that is too short gives an empty label.
        const int index = kept[column] - 1;
        const QString label = index < labels.size() ? labels[index] : QString();
        text += column + 1 < sets ? padded(label, LabelWidth) : label;
    }
    text += "\r\n";
    std::vector<std::vector<float>> columns;
    for (const int set : kept)
        columns.push_back(graph.points(set));
    for (int point = 0; point < graph.NumPoints; ++point) {
        for (int set = 0; set < sets; ++set) {
            // The index is unchecked, so points() must give at least NumPoints values for each
            // kept set.
            const float value = columns[set][point];
            const QString plain = Basic::SingleText(value);
            text += (plain.startsWith('-') ? "" : " ") + plain + " ";
            if (set + 1 < sets)
                text += QString(qMax(0, ValueWidth - int(plain.size())), ' ');
        }
        text += "\r\n";
    }
    return text;
}

QString CompletedDataFileName(const QString& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    const QString last = slash < 0 ? name : name.mid(slash + 1);
    // Only the part after the last slash counts: "dir.v2/run" becomes "dir.v2/run.DAQ", while
    // "run.txt" stays as it is.
    return last.contains('.') ? name : name + ".DAQ";
}

bool SaveScopeDataFile(const QString& name, const QStringList& labels, const PlotData& graph)
{
    return SaveLatin1File(name, ScopeDataFileText(labels, graph));
}
