#pragma once
// What a scope graph holds and how it is drawn: its sets of points, the
// current set and point that reading and writing use, the colour of each set,
// the tick interval and the bottom title. The uploads write it, the chart
// draws it, the data file reads it.
#include <QString>

#include <array>
#include <vector>

inline constexpr int MaxPlotSets = 4;

class PlotData {
public:
    int NumSets = 1;
    int NumPoints = 2;
    int ThisSet = 1;          // 1-based
    int ThisPoint = 1;        // 1-based
    int AutoInc = 0;          // 1: each GraphData write moves to the next point
    int TickEvery = 1;        // 0 counts as 1
    int DrawMode = 0;         // 2: redraw (the owner of the chart acts on it)
    QString BottomTitle;
    std::array<int, MaxPlotSets> ColorIndex{};  // pen colour row of each set

    // Writes the value at the current set and point; a point outside the
    // graph's size is dropped. With AutoInc the graph moves on to the next point.
    void setGraphData(float value);
    // The value at the current set and point, 0 where none was written.
    float graphData() const;
    // The points of set s (1-based), NumPoints of them.
    std::vector<float> points(int set) const;
    // Whether a value was written into set s since it was last emptied; a
    // set without values (a channel whose upload failed) is neither drawn
    // nor saved.
    bool holdsValues(int set) const;
    void emptySet(int set);
    // The data reset code 2: every set back to colour 0.
    void resetColors();
    // The tick interval the chart uses.
    int tickInterval() const { return TickEvery > 0 ? TickEvery : 1; }

private:
    std::array<std::vector<float>, MaxPlotSets> values_{};
};
