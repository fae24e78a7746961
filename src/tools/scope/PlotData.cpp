/*
 * Stores the points of a graph's sets and moves through them with a shared cursor, ThisSet and
 * ThisPoint. Callers place the cursor before reading or writing; only writing can advance it.
 */
#include "tools/scope/PlotData.h"

namespace {

bool inside(int set, int point, int sets, int points)
{
    return set >= 1 && set <= sets && set <= MaxPlotSets && point >= 1 && point <= points;
}

} // namespace

void PlotData::setGraphData(float value)
{
    if (inside(ThisSet, ThisPoint, NumSets, NumPoints)) {
        std::vector<float>& set = values_[ThisSet - 1];
        // A set grows as far as it is written: point 3 of an empty set stores 0, 0 and the value.
        if (int(set.size()) < ThisPoint)
            set.resize(ThisPoint, 0.0f);
        set[ThisPoint - 1] = value;
    }
    // The cursor moves even when the value was dropped.
    if (AutoInc == 1)
        ++ThisPoint;
}

float PlotData::graphData() const
{
    if (!inside(ThisSet, ThisPoint, NumSets, NumPoints))
        return 0.0f;
    const std::vector<float>& set = values_[ThisSet - 1];
    return ThisPoint <= int(set.size()) ? set[ThisPoint - 1] : 0.0f;
}

std::vector<float> PlotData::points(int set) const
{
    if (set < 1 || set > MaxPlotSets || NumPoints < 1)
        return {};
    // Resizing a copy keeps holdsValues true to what was written.
    std::vector<float> result = values_[set - 1];
    result.resize(NumPoints, 0.0f);
    return result;
}

bool PlotData::holdsValues(int set) const
{
    return set >= 1 && set <= MaxPlotSets && !values_[set - 1].empty();
}

void PlotData::emptySet(int set)
{
    if (set >= 1 && set <= MaxPlotSets)
        values_[set - 1].clear();
}

void PlotData::resetColors()
{
    ColorIndex.fill(0);
}
