#pragma once
// What the scope window and manual tuning share around their graph: the
// plot data and its chart, the legend rows "dataLabel" and "dataBox", the
// upload of every listed channel, REDRAW, and SAVE of the last recording
// drawn.
#include "tools/scope/PlotData.h"
#include "tools/scope/ScopeLink.h"
#include "tools/scope/ScopeTables.h"

#include <QStringList>
#include <QWidget>

#include <functional>

#include <array>

class QFrame;
class QLabel;
class ScopeChart;

class ScopePanel : public QWidget {
    Q_OBJECT
public:
    // The legend's frame gets the caption; the chart is named "DAQgraph".
    ScopePanel(ScopeFlavour flavour, QWidget* parent);

    PlotData& Graph() { return graph_; }
    ScopeChart* Chart() const { return chart_; }
    ScopeFlavour Flavour() const { return flavour_; }

    // DrawMode 2: the chart shows the plot data anew.
    void DrawGraph();
    // The graph's size for the set-up's channels and sample count.
    void SizeGraph(int sets, int samples);
    // Rows 0 to count - 1 show their channel's legend and pen colour, the
    // others are emptied.
    void ShowLegend();
    void HideLegendBoxes();

    // The legend boxes and the graph's size, as a SETUP found them.
    struct Look {
        int sets = 1;
        int points = 2;
        std::array<bool, MaxPlotSets> boxes{};
    };
    Look SavedLook() const;
    void RestoreLook(const Look& look);

    // REDRAW: the colour of each listed channel, then DrawMode 2.
    void ColourAndDraw();
    // Uploads every listed channel into the graph sized to the set-up and
    // draws it; a channel that fails shows the message under the title and
    // keeps no values. Once `stopped` holds the uploads end at once, without
    // a message, and the graph and the recording SAVE writes stay as they
    // were before.
    enum class UploadsEnd { WithData, NoData, Stopped };
    UploadsEnd UploadAll(UploadCopy copy, const QString& failure, const QString& title,
                         const std::function<bool()>& stopped = {});

    // SAVE: before any upload, and when no channel of the last upload holds
    // data, "Please first collect data !!!"; otherwise the save dialog and
    // the data file of the channels of the last upload that hold data.
    // Messages carry the title.
    void SaveRecording(const QString& title);

private:
    QLabel* legendLabel(int row) const { return dataLabel_[row]; }

    ScopeFlavour flavour_;
    PlotData graph_;
    ScopeChart* chart_ = nullptr;
    std::array<QLabel*, MaxPlotSets> dataLabel_{};
    std::array<QFrame*, MaxPlotSets> dataBox_{};
    // The last recording drawn: what SAVE writes.
    bool recorded_ = false;
    PlotData recording_;
    QStringList recordingLabels_;
};
